/*
 * Turns the "levels" and "bonuses" nodes of a hero item row into plain lists. Both readers make
 * one pass over the members and return an empty list for a null node. The level objects come back
 * as pointers into the caller's node, so that node has to outlive the list; the bonuses are copied
 * out as values.
 */
#include "heroes/HeroItemLevels.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace zolt {

namespace {

// A key that is exactly the decimal text of a level ("3"; not "03").
bool ParseLevelKey(std::string_view key, std::int32_t& level) {
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
    // The number must use up the whole key: "3x" stops early and fails, and "03" fails on its
    // leading zero. "0" and "-3" do parse and are dropped by the caller's range check.
    return !key.empty() && error == std::errc() && end == key.data() + key.size() &&
           !(key.size() > 1 && key[0] == '0');
}

}  // namespace

std::vector<const engine::Json*> ReadLevelObjects(const engine::Json* levels,
                                                  std::int32_t maxLevel) {
    std::vector<std::pair<std::int32_t, const engine::Json*>> found;
    if (!levels) return {};
    for (const engine::JsonMember& member : levels->Members()) {
        std::int32_t level = 0;
        if (!ParseLevelKey(member.key, level) || level < 1 || level > maxLevel) continue;
        found.emplace_back(level, &member.value);
    }
    // Members can arrive in any order. With "3", "1" and "7" and a maximum of 5, the result holds
    // the objects of levels 1 and 3, at places 0 and 1.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const engine::Json*> objects;
    objects.reserve(found.size());
    for (const auto& [level, object] : found) objects.push_back(object);
    return objects;
}

std::vector<std::pair<std::int32_t, float>> ReadBonusesList(const engine::Json* bonuses) {
    std::vector<std::pair<std::int32_t, float>> list;
    if (!bonuses) return list;
    for (const engine::JsonMember& member : bonuses->Members()) {
        const auto type = ConvertJson::ToInt32(std::string_view(member.key));
        // A refused key is logged with at most its first 64 characters, and the loop goes on with
        // the next member.
        if (!ConvertJson::ParseNumber(member.key) || !type) {
            engine::Log::Warning("Hero item bonuses: \"{}\" is not a bonus type; left out",
                                 std::string_view(member.key).substr(0, 64));
            continue;
        }
        list.emplace_back(type.value, ConvertJson::ToFloat(member.value));
    }
    return list;
}

}  // namespace zolt
