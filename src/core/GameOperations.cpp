// The model root's small operations: boosts, supplies expiry, marches capacity, builders, the
// gold mine's limit, resources, help requests and the language chat room.
#include "city/Building.h"
#include "core/Game.h"
#include "core/ModelHooks.h"
#include "core/Resource.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "data/Utils.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemState.h"
#include "items/Booster.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zolt {

namespace {

// Put before a language name to form the stored room name, and taken off again by
// ActiveLanguageChat.
constexpr std::string_view kLanguagePrefix = "language_";

// Removes the element of `array` that is `node` itself; any other node changes nothing.
void RemoveElement(engine::Json& array, const engine::Json& node) {
    // The match is by address, so an equal copy removes nothing; callers must pass a reference to
    // the element inside the array.
    const auto elements = array.Elements();
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [&](const engine::Json& element) { return &element == &node; });
    if (found == elements.end()) return;
    engine::Json rest = engine::Json::Array();
    rest.Reserve(elements.size() - 1);
    // The kept elements are moved over in their old order. Once the array is assigned below,
    // references to its former elements, the caller's node included, must not be used.
    for (auto it = elements.begin(); it != elements.end(); ++it)
        if (it != found) rest.Push(std::move(*it));
    array = std::move(rest);
}

// The sum is formed in 64 bits and then clamped, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

engine::Routine MarchesCapacityRoutine() {
    // The castle in slot 0 may not be loaded yet, and its level is needed below. After this wait
    // there is no further suspension, so the rest runs in one step.
    co_await engine::Until([] { return Game::Instance().m_Buildings[0] != nullptr; });
    Game& game = Game::Instance();
    const std::int32_t castleLevel = game.m_Buildings[0]->Level();
    // A filled slot overrides the tables (tests); otherwise the current tables answer.
    const auto requirements = game.Requirements;
    const auto* construction = requirements ? &requirements->ConstructionRequirements() : nullptr;
    std::int32_t researchSlots = 0;
    std::int32_t castleSlots = 0;
    if (ModelHooks::GetExtraMarchSlot)
        researchSlots = ModelHooks::GetExtraMarchSlot();
    else if (requirements)
        researchSlots = requirements->ResearchRequirements().GetExtraMarchSlot();
    if (ModelHooks::GetActiveMarchesCapacity)
        castleSlots = ModelHooks::GetActiveMarchesCapacity(castleLevel);
    else if (construction)
        castleSlots = construction->GetActiveMarchesCapacity(castleLevel);
    // Research and castle slots are added: 1 from research and 3 from the castle give a capacity
    // of 4. A source with neither a hook nor tables counts as 0.
    game.ActiveMarchesCapacity = SaturatingSum(researchSlots, castleSlots);
}

}  // namespace

// Keeps one boost per BoosterName: a new one drops the earlier one of that name and goes to the
// end of the list.
void Game::AddActiveBoost(std::shared_ptr<Booster> booster) {
    if (!OnMainThread("Game.AddActiveBoost")) return;
    if (!booster) return;
    std::erase_if(ActiveBoosts, [&](const std::shared_ptr<Booster>& active) {
        return active && active->BoosterName == booster->BoosterName;
    });
    ActiveBoosts.push_back(std::move(booster));
}

void Game::ClearExpiredSupplies() {
    if (!OnMainThread("Game.ClearExpiredSupplies")) return;
    if (!HeroCurrentSupplies) return;
    std::erase_if(HeroCurrentSupplies->CurrentSuppliesItems,
                  [](const std::shared_ptr<SuppliesItemState>& stack) {
                      // A FinishAt of zero or less marks a stack that does not expire here.
                      // Otherwise it goes once less than one unit of remaining time is left.
                      return stack && stack->FinishAt > 0 &&
                             Utils::GetRemainingTime(stack->FinishAt) < 1;
                  });
}

// Only starts the routine on the hub. ActiveMarchesCapacity may still hold its old value when this
// returns, until the castle is present.
void Game::UpdateMarchesCapacity() {
    if (!OnMainThread("Game.UpdateMarchesCapacity")) return;
    engine::Component* hub = ModelHooks::Hub ? ModelHooks::Hub() : nullptr;
    if (!hub) {
        engine::Log::Warning("Game.UpdateMarchesCapacity: no hub runs; the capacity is unchanged");
        return;
    }
    hub->StartRoutine(MarchesCapacityRoutine());
}

std::int32_t Game::NrOfBuilders() const {
    return Perks.IsPerkAvailable("secondBuilder") ? 2 : 1;
}

// Answers 0 whenever a step of the lookup fails: no mine, no tile for it, or no building on that
// tile.
std::uint32_t Game::GoldCollectLimit() const {
    if (!hasGoldMineBuilding) return 0;
    const auto tile = ModelHooks::GetBuildingTileId
                          ? ModelHooks::GetBuildingTileId(BuildingsTypes::GOLD_MINE)
                          : std::nullopt;
    if (!tile) return 0;
    const auto mine =
        ModelHooks::CityBuildingOnTile ? ModelHooks::CityBuildingOnTile(*tile) : nullptr;
    if (!mine) return 0;
    // Clamped before narrowing, since a bare cast would turn level 300 into 44; clamped, it
    // becomes 255.
    const auto level = static_cast<std::uint8_t>(std::clamp(mine->Level(), 0, 255));
    if (ModelHooks::GetTotalCollectionLimit) return ModelHooks::GetTotalCollectionLimit(level);
    return Requirements ? Requirements->ConstructionRequirements().GetTotalCollectionLimit(level)
                        : 0;
}

void Game::setResource(std::shared_ptr<Resource> resource) {
    if (!OnMainThread("Game.setResource")) return;
    if (!resource) return;
    const std::int32_t type = resource->Type();
    // Slot 0 is never filled here, though getResource accepts it as a type. The check also keeps
    // the array index below in range.
    if (type < 1 || type > 5) {
        engine::Log::Warning("Game.setResource: no slot for resource type {}; not stored", type);
        return;
    }
    m_Resources[static_cast<std::size_t>(type)] = std::move(resource);
}

std::shared_ptr<Resource> Game::getResource(std::int32_t type) const {
    if (type < 0 || type > 5) return nullptr;
    return m_Resources[static_cast<std::size_t>(type)];
}

void Game::AddUserHelpRequest(engine::Json node) {
    if (!OnMainThread("Game.AddUserHelpRequest")) return;
    UserHelpRequests.Push(std::move(node));
}

// The node must be a reference into UserHelpRequests itself, and it is no longer valid once
// removed.
void Game::RemoveUserHelpRequest(const engine::Json& node) {
    if (!OnMainThread("Game.RemoveUserHelpRequest")) return;
    RemoveElement(UserHelpRequests, node);
}

// Replaces the whole list; anything but an array becomes an empty one, so m_HelpRequests stays an
// array for later pushes and removals.
void Game::setHelpsRequested(engine::Json array) {
    if (!OnMainThread("Game.setHelpsRequested")) return;
    if (!array.IsArray()) {
        engine::Log::Warning("Game.setHelpsRequested: not an array; the list is emptied");
        array = engine::Json::Array();
    }
    m_HelpRequests = std::move(array);
}

void Game::addHelpRequest(engine::Json node) {
    if (!OnMainThread("Game.addHelpRequest")) return;
    m_HelpRequests.Push(std::move(node));
}

void Game::removeHelpRequest(const engine::Json& node) {
    if (!OnMainThread("Game.removeHelpRequest")) return;
    RemoveElement(m_HelpRequests, node);
}

// The first read also writes: without a stored string, the room is derived from the device
// language and saved, so a later change of device language does not move the player. "German"
// gives "language_German", and "Unknown" gives "language_English".
std::string Game::SelectedLanguageChat() const {
    auto& store = engine::Preferences::Store();
    if (store.KindOf(kSelectedLanguageChatKey) == engine::PreferenceKind::String)
        return store.GetString(kSelectedLanguageChatKey);
    // A language outside the rooms' table still names its room; only a device that names none
    // starts in English.
    const std::string system = engine::Device::SystemLanguage();
    const bool none = system.empty() || system == "Unknown";
    std::string room = std::string(kLanguagePrefix) + (none ? std::string("English") : system);
    store.SetString(kSelectedLanguageChatKey, room);
    store.Save();
    return room;
}

// Takes the bare language name, such as "French", and adds the prefix itself.
void Game::SetSelectedLanguageChat(std::string_view room) {
    auto& store = engine::Preferences::Store();
    store.SetString(kSelectedLanguageChatKey, std::string(kLanguagePrefix) + std::string(room));
    store.Save();
}

std::string Game::ActiveLanguageChat() const {
    std::string room = SelectedLanguageChat();
    // Each search resumes where the last cut was made, so repeated prefixes all go:
    // "language_language_French" becomes "French".
    for (auto at = room.find(kLanguagePrefix); at != std::string::npos;
         at = room.find(kLanguagePrefix, at))
        room.erase(at, kLanguagePrefix.size());
    return room;
}

std::shared_ptr<FortsHandler> Game::GetFortsConfig(bool /*isSuperWonder*/) const {
    return Forts;
}

}  // namespace zolt
