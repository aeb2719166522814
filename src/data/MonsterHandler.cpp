/*
 * Answers stamina cost, level kinds, rewards and names from one monster table node. The
 * constructor settles the table's shape, and SetLevels keeps the level node and builds the parsed
 * copy that yields the highest level. Later look-ups go back to the node through Level, and both
 * name methods take their term from GetMonsterType.
 */
#include "data/MonsterHandler.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "data/SpecialEventHooks.h"
#include "engine/ConvertJson.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

namespace {

// Folds a null node, a missing key and a JSON null into one nullptr, so calls can be nested
// without a check between them.
const engine::Json* Present(const engine::Json* node, std::string_view key) {
    const auto* value = node ? node->Find(key) : nullptr;
    return value && !value->IsNull() ? value : nullptr;
}

// Look-ups run in redraws: a bad number answers 0 without a log line on every frame (the
// configuration's readers log bad values once).
std::int32_t Int32(const engine::Json* value) {
    return value ? ConvertJson::ToInt32(*value).value_or(0) : 0;
}

}  // namespace

// A null "staminaCost" counts as missing, so {"staminaCost": null, "1": {...}} is read as the
// older shape, with the whole node as level table.
MonsterHandler::MonsterHandler(engine::JsonPtr table) {
    const auto* cost = Present(table.get(), "staminaCost");
    staminaCost_ = cost ? GetValue<std::int32_t>(cost, "monsters staminaCost") : DefaultStaminaCost;
    // "levels" wins over the older shape, where the node itself is the level table.
    if (const auto* levels = Present(table.get(), "levels"))
        SetLevels(engine::JsonPtr(table, levels));
    else if (!cost)
        SetLevels(std::move(table));
}

void MonsterHandler::SetLevels(engine::JsonPtr levels) {
    m_Monsters = std::move(levels);
    monstersData_ = MonstersData::Create(m_Monsters);
    maxMonsterLevel_ = 0;
    for (const auto& [level, monster] : monstersData_.data)
        maxMonsterLevel_ = std::max(maxMonsterLevel_, level);
}

const engine::Json* MonsterHandler::Level(std::int32_t level) const {
    if (!m_Monsters) return nullptr;
    char text[16];
    // to_chars writes no terminator, so the length comes from `end`. The longest value,
    // -2147483648, takes 11 of the 16 characters.
    const auto [end, error] = std::to_chars(text, text + sizeof text, level);
    if (error != std::errc()) return nullptr;
    return Present(m_Monsters.get(), std::string_view(text, static_cast<std::size_t>(end - text)));
}

MonsterType MonsterHandler::GetMonsterType(std::int32_t level) const {
    // The cast has no range check: a "type" of 9 stays 9, and MonsterTypeName then gives "9".
    return static_cast<MonsterType>(Int32(Present(Level(level), "type")));
}

std::vector<std::int32_t> MonsterHandler::GetRewardsForLevel(std::int32_t level) const {
    std::vector<std::int32_t> rewards;
    const auto* list = Present(Level(level), "rewards");
    if (!list) return rewards;
    rewards.reserve(list->Elements().size());
    // An item that does not convert is kept as 0, so positions still match the list.
    for (const auto& item : list->Elements()) rewards.push_back(Int32(&item));
    return rewards;
}

std::string MonsterHandler::GetMonsterNameReport(std::int32_t level,
                                                 std::optional<SpecialEventType> reportEvent,
                                                 bool isSuperKingdom) const {
    if (!reportEvent) return {};
    return SpecialEventHooks::MonsterTermTranslation(MonsterTypeName(GetMonsterType(level)),
                                                     *reportEvent, isSuperKingdom);
}

std::string MonsterHandler::GetMonsterName(std::int32_t level,
                                           std::optional<SpecialEventType> reportEvent) const {
    auto event = SpecialEventType::None;
    // A report that carries None falls through to the running event, just like no report.
    if (reportEvent && *reportEvent != SpecialEventType::None)
        event = *reportEvent;
    else
        event = SpecialEventHooks::Running();
    auto term = MonsterTypeName(GetMonsterType(level));
    if (event != SpecialEventType::None) term += SpecialEventName(event);
    return ScriptLocalization::Translate(term);
}

}  // namespace zolt
