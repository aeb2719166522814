// The tried lookup that goes with the value conversions: a member of a JSON object, or none.
#pragma once

#include "engine/Json.h"

#include <string_view>

namespace zolt {

class DictionaryExtensions {
public:
    // The member under `key` when `node` is an object that has it; none otherwise (also when
    // `node` is none).
    static const engine::Json* GetValue(const engine::Json* node, std::string_view key) {
        return node ? node->Find(key) : nullptr;
    }
    static const engine::Json* GetValue(const engine::Json& node, std::string_view key) {
        return node.Find(key);
    }
};

}  // namespace zolt
