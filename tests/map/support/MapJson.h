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

}  // namespace zolt::test
