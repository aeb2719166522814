// Tile objects and configuration tables of the map tests, written as JSON text.
#pragma once

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace zolt::test {

inline engine::Json Parse(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

// The kingdoms of the tile window tests: kingdom 1 (displayed 7) holds the player's castle,
// kingdom 2 (displayed 8, a name with markup) is next to it.
inline constexpr std::string_view kTileWindowKingdoms =
    R"({"1": {"displayedId": 7, "name": "Avalon"}, "2": {"displayedId": 8, "name": "[00ff00]Lyonesse"},
    "3": {"displayedId": 9, "name": "Logres"}})";

}  // namespace zolt::test
