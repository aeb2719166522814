/*
 * Fills an embassy record either from a message or, for a given building level, by borrowing the
 * troop figures of the record the model holds at that moment. The configured capacity of the level
 * stands in when no message supplies one. Because the level form reads the model, the new record
 * has to be constructed before it replaces the old one there.
 */
#include "city/EmbassyBuildingDetails.h"

#include "core/Game.h"
#include "data/Requirements.h"
#include "engine/RecordField.h"

namespace zolt {

namespace {

std::uint32_t ConfiguredCapacity(std::uint8_t level) {
    const auto& requirements = Game::Instance().Requirements;
    return requirements
               ? requirements->ConstructionRequirements().GetEmbassyReinforceCapacity(level)
               : 0;
}

engine::JsonPtr TroopsOf(const engine::Json* reinforcements, std::string_view key) {
    const engine::Json* troops = reinforcements ? reinforcements->Find(key) : nullptr;
    if (!troops || !troops->IsObject()) return nullptr;
    // Cloned so that the record does not depend on how long the message lives.
    return engine::Share(troops->Clone());
}

}  // namespace

EmbassyBuildingDetails::EmbassyBuildingDetails(const engine::Json& node) {
    ReadField(node, "level", Level);
    // Level must already be read here: a message with level 5 and no capacity gets the configured
    // figure of level 5.
    if (!ReadField(node, "troopCapacity", TroopCapacity)) TroopCapacity = ConfiguredCapacity(Level);
    const engine::Json* reinforcements = node.Find("reinforcements");
    if (reinforcements && reinforcements->IsObject()) {
        ReinforcementsReceived = TroopsOf(reinforcements, "received");
        ReinforcementsSent = TroopsOf(reinforcements, "sent");
    }
    const engine::Json* totals = node.Find("totalReinforcements");
    if (totals && totals->IsObject()) {
        ReadField(*totals, "received", TotalReinforcementsReceived);
        ReadField(*totals, "sent", TotalReinforcementsSent);
    }
}

EmbassyBuildingDetails::EmbassyBuildingDetails(std::uint8_t level)
    : Level(level), TroopCapacity(ConfiguredCapacity(level)) {
    if (const auto& current = Game::Instance().EmbassyDetails) {
        ReinforcementsReceived = current->ReinforcementsReceived;
        ReinforcementsSent = current->ReinforcementsSent;
        TotalReinforcementsReceived = current->TotalReinforcementsReceived;
        TotalReinforcementsSent = current->TotalReinforcementsSent;
    }
}

void EmbassyBuildingDetails::ReleaseTroops() {
    if (const auto current = Game::Instance().EmbassyDetails) {
        Level = current->Level;
        TroopCapacity = current->TroopCapacity;
        ReinforcementsSent = current->ReinforcementsSent;
        TotalReinforcementsSent = current->TotalReinforcementsSent;
    }
    // Outside the condition, so the received troops go even when the model has no record; the zero
    // total makes AreReinforcementsPresent false.
    ReinforcementsReceived = nullptr;
    TotalReinforcementsReceived = 0;
}

}  // namespace zolt
