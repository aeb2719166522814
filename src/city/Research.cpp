/*
 * Reads and updates the per-type records held in the game's slot list. Access to a single record
 * goes through one bounds-checked lookup, which gives null for an id it cannot serve. `ResetAll`
 * replaces the record objects themselves, so a maximum level stored before a reset is lost with
 * the old record.
 */
#include "city/Research.h"

#include "core/Game.h"
#include "data/ResearchTypes.h"

namespace zolt {

namespace {

// Null covers two cases: an id outside the list, and a slot inside it that holds no record.
std::shared_ptr<Research> RecordOf(Game& game, std::int32_t researchType) {
    auto& slots = game.Researches();
    if (researchType < 0 || static_cast<std::size_t>(researchType) >= slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(researchType)];
}

}  // namespace

void Research::ResetAll(Game& game) {
    auto& slots = game.Researches();
    for (std::size_t id = 0; id < slots.size(); ++id)
        slots[id] = id < ResearchTypes::Count ? std::make_shared<Research>(0, 0) : nullptr;
}

void Research::SetMaxLevelOf(Game& game, std::int32_t researchType, std::int32_t maxLevel) {
    if (const auto record = RecordOf(game, researchType)) record->SetMaxLevel(maxLevel);
}

std::uint8_t Research::LevelOf(std::int32_t researchType) {
    const auto record = RecordOf(Game::Instance(), researchType);
    return record ? record->CurrentLevel : 0;
}

}  // namespace zolt
