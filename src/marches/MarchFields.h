// Readers shared by the march records: a grid position from two keys, the map resource kind of a
// gathering, its localized name and the kept troops node. Internal to the marches.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt::marches {

// (`record[xKey]`, `record[yKey]`); each missing coordinate keeps its value in `fallback`.
engine::Vector2 ReadPosition(const engine::Json& record, std::string_view xKey,
                             std::string_view yKey, engine::Vector2 fallback);

// The map resource kind of "resource_type": Stone 1, Wood 2, Iron 3, Food 4, Silver 5, GoldKvK 6
// taken as they are; any other value Empty 0.
std::int32_t ReadMapResourceType(const engine::Json& record);

// The localized name of a map resource kind; the term Resources for any other value.
std::string ResourceTypeName(std::int32_t resourceType);

// A deep copy of `record[key]`, shared; null when absent.
engine::JsonPtr KeepNode(const engine::Json& record, std::string_view key);

}  // namespace zolt::marches
