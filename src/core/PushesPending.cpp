// The general routes whose records belong to subsystems still being built: registered with the
// others, so the order of registration is final, and for now only noted in the debug log. Each
// comment names the record the handler waits for.
#include "core/GameManager.h"
#include "engine/Log.h"

namespace zolt {

namespace {

void NotYetHandled(std::string_view route) {
    engine::Log::Debug("Push {} received; its handler is not built yet", route);
}

}  // namespace

// FBGoldReceived (account), the collect-gold button
void GameManager::OnFbGoldReceived(const engine::Json& /*message*/) {
    NotYetHandled("onFbGoldReceived");
}

// ItemsHandler.RefreshOwnedItem (items)
void GameManager::OnRefreshItems(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshItems");
}

// HeroStamina, HeroHandler.Stamina (heroes)
void GameManager::OnRefreshStamina(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshStamina");
}

// EmbassyBuildingDetails (city)
void GameManager::OnReinforcementsReceived(const engine::Json& /*message*/) {
    NotYetHandled("onReinforcementsReceived");
}

// EmbassyBuildingDetails (city)
void GameManager::OnReinforcementsReleased(const engine::Json& /*message*/) {
    NotYetHandled("onReinforcementsReleased");
}

// EmbassyBuildingDetails (city)
void GameManager::OnRefreshEmbassy(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshEmbassy");
}

// ActiveReinforcement (marches)
void GameManager::OnRefreshReinforcementsSent(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshReinforcementsSent");
}

// ActiveReinforcement (marches)
void GameManager::OnReinforcementsSent(const engine::Json& /*message*/) {
    NotYetHandled("onReinforcementsSent");
}

// Research (city)
void GameManager::OnRefreshResearches(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshResearches");
}

// the game events (quests)
void GameManager::OnRefreshEvent(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshEvent");
}

// the game events (quests)
void GameManager::OnRefreshAllianceEventPoints(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshAllianceEventPoints");
}

// AllianceGameEvent (quests)
void GameManager::OnRefreshAllianceEvent(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshAllianceEvent");
}

// GameManager.RefreshRally (marches)
void GameManager::OnRefreshRally(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshRally");
}

// GameManager.RefreshRallyMember (marches)
void GameManager::OnRefreshRallyMember(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshRallyMember");
}

// Knight (heroes)
void GameManager::OnRefreshKnight(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshKnight");
}

// Knight (heroes)
void GameManager::OnRemoveKnight(const engine::Json& /*message*/) {
    NotYetHandled("onRemoveKnight");
}

// AllianceGift (alliance)
void GameManager::OnRefreshAllianceGift(const engine::Json& /*message*/) {
    NotYetHandled("onRefreshAllianceGift");
}

// Subscription (store)
void GameManager::OnSubscriptionUpdated(const engine::Json& /*message*/) {
    NotYetHandled("onSubscriptionUpdated");
}

}  // namespace zolt
