// `DictionaryExtensions`: look-ups on maps with defaults, and the tried member look-up of a JSON
// object that goes with the value conversions. Generic over any map with `find`, `emplace` and
// `operator[]` (std::map, std::unordered_map). Stateless; a map shared between threads needs its
// owner's lock as usual.
#pragma once

#include "engine/Json.h"

#include <string_view>
#include <utility>

namespace zolt {

class DictionaryExtensions {
public:
    // Sets the key's value, adding the key when it is absent; gives the same map.
    template <typename Map, typename Key, typename Value>
    static Map& UpdateOrInsert(Map& dictionary, Key&& key, Value&& value) {
        dictionary.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
        return dictionary;
    }

    // The key's value, or `onMissing` when the key is absent; the map is not changed.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key,
                                                  typename Map::mapped_type onMissing) {
        auto found = dictionary.find(key);
        return found != dictionary.end() ? found->second : std::move(onMissing);
    }

    // The key's value; when the key is absent a value made by its default constructor (zero
    // for numbers) is stored under it first.
    template <typename Map, typename Key>
    static typename Map::mapped_type& GetOrInsertNew(Map& dictionary, Key&& key) {
        auto found = dictionary.find(key);
        if (found != dictionary.end()) return found->second;
        return dictionary.emplace(std::forward<Key>(key), typename Map::mapped_type{})
            .first->second;
    }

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
