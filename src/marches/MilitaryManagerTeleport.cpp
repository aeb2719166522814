// The teleport-here action of the empty and forest tiles: the kingdom rule, the question while
// marches are coming, the refusal while the player's own are out, the item (owned, or the
// store's advanced teleport bought with gold) and the beginner teleport's resource limit. Each
// refusal ends the flow with its modal; nothing is sent before the hub's teleport.
#include "marches/MilitaryManager.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "items/ItemTeleport.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "marches/Rally.h"
#include "marches/UIModalOutOfTeleports.h"
#include "quests/KvKGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <memory>
#include <utility>

namespace zolt {

using engine::Vector2;

namespace {

// The first kingdom-versus-kingdom event in which the kingdom takes part, or null.
const KvKGameEvent* KvKOf(std::int32_t realKingdom) {
    // The list's order decides: a kingdom that takes part in two such events is judged by the
    // earlier one. Either side matches, so an event between 12 and 30 is found for both. Null
    // entries are skipped.
    for (const auto& event : Game::Instance().GameEvents) {
        if (!event || event->GameEventType != GameEvent::EventType::KVKEvent) continue;
        const auto* kvk = dynamic_cast<const KvKGameEvent*>(event.get());
        if (kvk && (kvk->MyKingdom == realKingdom || kvk->OtherKingdom == realKingdom)) return kvk;
    }
    return nullptr;
}

// Whether the rule of the running events lets the castle cross into `destination`.
bool CrossingAllowed(const User& user, std::int32_t destination) {
    // The event is looked up by the player's own kingdom, not by the one the castle stands in now.
    const std::int32_t origin = user.MyOrOriginalRealKingdom();
    const KvKGameEvent* event = KvKOf(origin);
    // Without an event only the way home is open. With origin 12 and the castle in 30, destination
    // 12 passes and 45 does not; with the castle already in 12, every crossing is refused.
    if (!event) return origin != user.KingdomId() && destination == origin;
    // In a kill event between 12 and 30 both kingdoms are open and 45 is not. An event of another
    // kind refuses every destination, the way home included.
    if (event->IsKillEvent())
        return destination == event->MyKingdom || destination == event->OtherKingdom;
    return false;
}

// One resource above the limit is enough. The comparison is strict, so an amount equal to the
// limit passes, and a resource that is not found is skipped.
bool OverResourceLimit() {
    const Game& game = Game::Instance();
    for (std::int32_t type = 1; type <= 5; ++type) {
        const auto resource = game.getResource(type);
        if (resource && resource->Amount() > game.LimitJumpersResources) return true;
    }
    return false;
}

void ShowTeleportModal(GameManager& hub, const std::string& text) {
    hub.ShowGeneralModal(ScriptLocalization::Teleport(), {}, text, true);
}

}  // namespace

// Without a hub the marches and gatherings add nothing and only the reinforcements and rallies
// count. ConfirmStartTeleport needs to know only whether the sum is above 0.
std::size_t MilitaryManager::MarchesOut() {
    const GameManager* hub = GameManager::Instance();
    const Game& game = Game::Instance();
    std::size_t count = game.ActiveReinforcements.size() +
                        static_cast<std::size_t>(Rally::OffensiveRalliesInvolved(game.Rallies));
    if (hub) count += hub->PlayerMarchesInfo().size() + hub->PlayerGatheringsInfo().size();
    return count;
}

void MilitaryManager::StartTeleport() {
    GameManager* hub = GameManager::Instance();
    const Game& game = Game::Instance();
    const User* user = game.User.get();
    if (!hub || !user) return;
    const std::shared_ptr<MapCacheResource> record = hub->GetActiveTileCacheResource();
    // A tile without a record, such as an empty one, still has a position: the hub's active grid
    // position stands in for it.
    const Vector2 destination = record ? record->GridPosition() : hub->GetActiveTileGridPosition();
    const std::int32_t myKingdom = KingdomsHandler::GetRealKingdomId(user->GridPosition());
    const std::int32_t destinationKingdom = KingdomsHandler::GetRealKingdomId(destination);
    const bool beginner = game.Items && game.Items->AreBeginnerTeleportsAvailable();
    // Stays null when there is no items handler or it returns no teleport; ConfirmStartTeleport
    // then takes the purchase path.
    std::shared_ptr<ItemTeleport> item = game.Items ? game.Items->GetTeleportItem() : nullptr;

    // The crossing rule is asked only when the kingdoms differ and no beginner teleport is
    // available; a move within the kingdom goes straight on.
    if (!beginner && myKingdom != destinationKingdom && !CrossingAllowed(*user, destinationKingdom))
        return ShowTeleportModal(
            *hub, ScriptLocalization::CantTeleportToOtherKingdomsWithoutBeginnerTeleport());
    // Moving the item is fine here because this branch returns; the question below still needs it
    // and copies it into its callback.
    if (hub->PlayerIncomingMarches().empty())
        return ConfirmStartTeleport(std::move(item), myKingdom, destinationKingdom, false);

    UIGeneralModalWithConfirmation* dialog =
        hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) return;
    engine::Ref<UIGeneralModalWithConfirmation> asked(dialog);
    // The callback keeps the item and both kingdom ids as they were when the question was asked;
    // the answer does not work them out again.
    dialog->SetValues(
        [item, myKingdom, destinationKingdom] {
            ConfirmStartTeleport(item, myKingdom, destinationKingdom, false);
        },
        [asked] {
            if (asked) asked->CloseModal();
        },
        ScriptLocalization::Teleport(), ScriptLocalization::Translate("AreYouSureTeleportPopUp"));
    UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
}

void MilitaryManager::ConfirmStartTeleport(std::shared_ptr<ItemTeleport> itemTeleport,
                                           std::int32_t myKingdom,
                                           std::int32_t destinationKingdom, bool isSuperWonder) {
    (void)isSuperWonder;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // Tested here and not in StartTeleport, so it also runs after the question is answered: a
    // march sent out in the meantime still stops the teleport.
    if (MarchesOut() > 0)
        return ShowTeleportModal(*hub, ScriptLocalization::ActiveMarchesTeleportPopUp());
    // The item is already owned, so buyAndUse is false.
    if (itemTeleport)
        return ConfirmLimitTeleport(myKingdom, destinationKingdom, std::move(itemTeleport), false);

    const Game& game = Game::Instance();
    std::shared_ptr<ItemTeleport> advanced =
        game.Items ? game.Items->GetTeleportItemDefinition() : nullptr;
    UIModalOutOfTeleports* modal = hub->uiModals ? hub->uiModals->outOfTeleports.get() : nullptr;
    if (!modal) return;
    // Comes after the null test, so a missing modal leaves the open windows alone.
    UIModal::HideAll();
    // The purchase joins the owned item's path at ConfirmLimitTeleport with buyAndUse true, so it
    // meets the same resource limit.
    modal->SetValues(
        [advanced, myKingdom, destinationKingdom] {
            ConfirmLimitTeleport(myKingdom, destinationKingdom, advanced, true);
        },
        ScriptLocalization::Teleport(), ScriptLocalization::YouDoNotHaveATeleportItem(), advanced);
    UIModal::Show(&modal->gameObject(), 0);
}

void MilitaryManager::ConfirmLimitTeleport(std::int32_t myKingdom,
                                           std::int32_t destinationKingdom,
                                           std::shared_ptr<ItemTeleport> itemTeleport,
                                           bool buyAndUse) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const Game& game = Game::Instance();
    // All the conditions must hold before the player is asked: a change of kingdom, a resource
    // over the limit and a beginner teleport available. A move within the kingdom skips the limit
    // however much is stored.
    if (myKingdom != destinationKingdom && OverResourceLimit() && game.Items &&
        game.Items->AreBeginnerTeleportsAvailable())
        return hub->ShowLimitResourcesConfirmationPopup(std::move(itemTeleport));
    hub->StartTeleport(std::move(itemTeleport), buyAndUse);
}

}  // namespace zolt
