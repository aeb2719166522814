/*
 * Reads member names as numbers and copies nodes out of records.
 */
#include "map/MapFields.h"

#include "engine/RecordField.h"

#include <string>

namespace zolt::map {

// Wrapping the name as a JSON string gives it the same conversion as a text value.
std::int32_t ReadKey(std::string_view key, std::string_view what) {
    const engine::Json text = engine::Json::String(std::string(key));
    return GetValue<std::int32_t>(&text, what);
}

engine::JsonPtr KeepNode(const engine::Json& record, std::string_view key) {
    const engine::Json* node = record.Find(key);
    return node ? engine::Share(node->Clone()) : nullptr;
}

}  // namespace zolt::map
