/*
 * Parses a level table node into a map of records ordered by level. Create walks the members, lets
 * ParseLevel accept or refuse each name, and counts the refused ones for a single warning at the
 * end. Troops are stored as pointers that share ownership of the document, so a record stays
 * usable after the caller lets go of the configuration.
 */
#include "data/MonstersData.h"

#include <charconv>
#include <string_view>

#include "engine/Log.h"
#include "engine/RecordField.h"

namespace zolt {

namespace {

// Only the plain decimal form: the look-ups find a level by that text, so "05" would be a level
// that no look-up reaches.
bool ParseLevel(std::string_view text, std::int32_t& level) {
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, level);
    // The whole name must be consumed: "12x" parses as 12 but stops before the end, so it is
    // refused.
    if (error != std::errc() || at != end) return false;
    char canonical[16];
    const auto written = std::to_chars(canonical, canonical + sizeof canonical, level);
    return std::string_view(canonical, static_cast<std::size_t>(written.ptr - canonical)) == text;
}

}  // namespace

MonstersData MonstersData::Create(const engine::JsonPtr& levels) {
    MonstersData table;
    if (!levels) return table;
    std::size_t skipped = 0;
    for (const auto& member : levels->Members()) {
        Monster monster;
        if (!ParseLevel(member.key, monster.level)) {
            ++skipped;
            continue;
        }
        const auto& record = member.value;
        monster.type = static_cast<MonsterType>(GetField<std::int32_t>(record, "type"));
        if (const auto* troops = record.Find("troops"); troops && !troops->IsNull())
            monster.troopsData = engine::JsonPtr(levels, troops);
        // emplace keeps the first record of a level. Different names cannot meet here, since "5"
        // is the one accepted spelling of 5.
        table.data.emplace(monster.level, std::move(monster));
    }
    if (skipped > 0)
        engine::Log::Warning("Monsters: {} level name(s) are not decimal levels; left out",
                             skipped);
    return table;
}

MonsterType MonstersData::GetMonsterType(std::int32_t level) const {
    // An unknown level gives Dragon here but None in MonsterHandler, so the two are not
    // interchangeable.
    const auto found = data.find(level);
    return found == data.end() ? MonsterType::Dragon : found->second.type;
}

}  // namespace zolt
