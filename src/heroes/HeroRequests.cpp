// The heroes' requests. Every value travels as a JSON number, except the skill points' texts.
#include "session/RequestManager.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace zolt {

namespace {

// Builds a flat object from signed 32-bit values: {{"id", 7}, {"slot", 2}} becomes an object with
// the numbers 7 and 2 under those names. The keys are views, so they are copied into strings for
// the object.
engine::Json Body(std::initializer_list<std::pair<std::string_view, std::int32_t>> values) {
    engine::Json body = engine::Json::Object();
    for (const auto& [key, value] : values) body.Set(std::string(key), engine::Json::Number(value));
    return body;
}

}  // namespace

engine::Routine RequestManager::HireKnight(std::uint32_t knightID, Response& response) {
    // The id is unsigned, so the body is made by hand: through `Body`, which holds signed values,
    // an id of 3000000000 would turn into -1294967296.
    engine::Json body = engine::Json::Object();
    body.Set("knightId", engine::Json::Number(knightID));
    return Send("city.cityHandler.hireKnight", std::move(body), response);
}

// The response is passed on by reference and the call returns a routine, so the caller should keep
// the response alive until that routine has ended. The same goes for the other requests here.
engine::Routine RequestManager::UpgradeEquipment(Response& response, std::int32_t equipmentId) {
    return Send("city.heroHandler.upgradeEquipment", Body({{"equipmentId", equipmentId}}),
                response);
}

engine::Routine RequestManager::EquipEquipment(Response& response, std::int32_t equipmentId,
                                               std::int32_t slotId) {
    // The slot goes along with the id because the id alone does not tell which of two accessory
    // places is meant.
    return Send("city.heroHandler.equip", Body({{"equipmentId", equipmentId}, {"slot", slotId}}),
                response);
}

engine::Routine RequestManager::UnequipEquipment(Response& response, std::int32_t equipmentId,
                                                 std::int32_t slotId) {
    // Takes the same two members as equipping, so the piece and its place are both named again.
    return Send("city.heroHandler.unequip", Body({{"equipmentId", equipmentId}, {"slot", slotId}}),
                response);
}

engine::Routine RequestManager::EquipSupplyIEnum(Response& response, std::int32_t supplyId,
                                                 std::int32_t supplyLevel,
                                                 std::int32_t supplySlot) {
    // Supplies are named by "id" and "level" together, unlike equipment, which is sent by
    // "equipmentId" alone.
    return Send("city.heroHandler.equipSupply",
                Body({{"id", supplyId}, {"level", supplyLevel}, {"slot", supplySlot}}), response);
}

engine::Routine RequestManager::UnequipSupplyIEnum(Response& response, std::int32_t supplySlot) {
    // The slot is enough here; neither the supply's id nor its level is sent.
    return Send("city.heroHandler.unequipSupply", Body({{"slot", supplySlot}}), response);
}

engine::Routine RequestManager::UpgradeSupply(Response& response, std::int32_t supplyId,
                                              std::int32_t nextLevel) {
    // "level" carries the caller's `nextLevel` unchanged; nothing is added to it here, so passing
    // the current level would ask for the wrong step.
    return Send("city.heroHandler.upgradeSupply", Body({{"id", supplyId}, {"level", nextLevel}}),
                response);
}

engine::Routine RequestManager::AddSkillPoints(const engine::Json& skillPoints,
                                               Response& response) {
    engine::Json body = engine::Json::Object();
    // The caller's node is const and stays the caller's, so the body gets a copy of its own.
    // Unlike most hero requests here, this one goes to the city handler.
    body.Set("skills", skillPoints.Clone());
    return Send("city.cityHandler.useHeroSkillPoints", std::move(body), response);
}

engine::Routine RequestManager::SaveHeroPreset(Response& response, std::string presetType,
                                               std::string presetName, std::int32_t presetSlot,
                                               const engine::Json& skillPreses,
                                               const engine::Json& equipmentPreset) {
    // The two parts are nested under "preset", beside "type", "name" and "slot". The inner object
    // must be complete before it is moved into the body below, as it can't be filled through this
    // variable afterwards.
    engine::Json preset = engine::Json::Object();
    preset.Set("equipment", equipmentPreset.Clone());
    preset.Set("skills", skillPreses.Clone());
    engine::Json body = engine::Json::Object();
    body.Set("type", engine::Json::String(std::move(presetType)));
    body.Set("name", engine::Json::String(std::move(presetName)));
    body.Set("slot", engine::Json::Number(presetSlot));
    body.Set("preset", std::move(preset));
    return Send("city.presetsHandler.save", std::move(body), response);
}

}  // namespace zolt
