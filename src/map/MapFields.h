// Readers shared by the world map's records and tables: a member name read as a number (the
// configuration and the tile objects key kingdoms, fort types, levels and titles by decimal text)
// and a node kept as it came. For the records of the map and the marches; pure, any thread.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string_view>

namespace zolt::map {

// The member name read like a number value: rounded, 0 when it is not a number, clamped to the
// 32-bit range with one line naming `what`.
std::int32_t ReadKey(std::string_view key, std::string_view what);

// A deep copy of `record[key]`, shared; null when absent.
engine::JsonPtr KeepNode(const engine::Json& record, std::string_view key);

}  // namespace zolt::map
