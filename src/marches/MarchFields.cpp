#include "marches/MarchFields.h"

#include "session/RecordField.h"
#include "ui/ScriptLocalization.h"

namespace zolt::marches {

engine::Vector2 ReadPosition(const engine::Json& record, std::string_view xKey,
                             std::string_view yKey, engine::Vector2 fallback) {
    ReadField(record, xKey, fallback.x);
    ReadField(record, yKey, fallback.y);
    return fallback;
}

std::int32_t ReadMapResourceType(const engine::Json& record) {
    const auto type = GetField<std::int32_t>(record, "resource_type");
    return type >= 1 && type <= 6 ? type : 0;
}

std::string ResourceTypeName(std::int32_t resourceType) {
    switch (resourceType) {
        case 1:
            return ScriptLocalization::StoneResource();
        case 2:
            return ScriptLocalization::WoodResource();
        case 3:
            return ScriptLocalization::IronResource();
        case 4:
            return ScriptLocalization::FoodResource();
        case 5:
            return ScriptLocalization::SilverResource();
        case 6:
            return ScriptLocalization::Gold();
        default:
            return ScriptLocalization::Resources();
    }
}

engine::JsonPtr KeepNode(const engine::Json& record, std::string_view key) {
    const engine::Json* node = record.Find(key);
    return node ? engine::Share(node->Clone()) : nullptr;
}

}  // namespace zolt::marches
