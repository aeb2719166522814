/*
 * Reads the fields shared by the report records and provides the null-tolerant lookups their
 * constructors chain. Object returns a pointer into the caller's tree, usable while that tree
 * lives; Keep and KeepArray return clones that outlive it.
 */
#include "comms/Report.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

Report::Report(const Json& report) {
    ReadField(report, "id", Id);
    ReadField(report, "read", IsRead);
    ReadField(report, "timestamp", Timestamp);
    ReadField(report, "type", Type);
}

const Json* Report::Details(const Json& report) {
    return Object(&report, "details");
}

const Json* Report::Object(const Json* node, std::string_view key) {
    const Json* found = node ? node->Find(key) : nullptr;
    return found && found->IsObject() ? found : nullptr;
}

engine::JsonPtr Report::Keep(const Json* node, std::string_view key) {
    const Json* found = node ? node->Find(key) : nullptr;
    // A JSON null is treated like a missing key, so callers have one empty case to test.
    if (!found || found->IsNull()) return nullptr;
    return engine::Share(found->Clone());
}

engine::JsonPtr Report::KeepArray(const Json* node, std::string_view key) {
    const Json* found = node ? node->Find(key) : nullptr;
    if (!found || !found->IsArray()) return nullptr;
    return engine::Share(found->Clone());
}

engine::Vector2 Report::Position(const engine::JsonPtr& node) {
    if (!node) return {0, 0};
    return {static_cast<float>(GetField<std::int32_t>(*node, "x")),
            static_cast<float>(GetField<std::int32_t>(*node, "y"))};
}

}  // namespace zolt
