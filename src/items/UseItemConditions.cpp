/*
 * Decides whether a peace shield may be used by counting what the player has out, then looking at
 * the player's titles. Any other item passes at once. The first reason found ends the check with
 * its own dialog, so the player never sees two refusals for one attempt.
 */
#include "items/UseItemConditions.h"

#include "alliance/WonderTitleKind.h"
#include "comms/ReportTargetType.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "items/ItemBoost.h"
#include "marches/March.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>

namespace zolt {

namespace {

// The march types that keep a shield off.
bool Blocks(March::Type type) {
    // A march type missing from this list does not block, so a new hostile type has to be added
    // here.
    switch (type) {
        case March::Type::Attack:
        case March::Type::Scout:
        case March::Type::ScoutReturn:
        case March::Type::ReturningAttack:
        case March::Type::Reinforce:
        case March::Type::ReturningReinforce:
            return true;
        default:
            return false;
    }
}

// A rally whose target is not known still blocks; only a target known to be a fort lifts it. A
// null rally does not block.
bool BlocksAsRally(const Rally* rally) {
    return rally && rally->CountsAsMarch &&
           !(rally->Target && rally->Target->Type == ReportTargetType::Fort);
}

constexpr std::int32_t kKingTitle = static_cast<std::int32_t>(WonderTitleKind::King);

}  // namespace

bool UseItemConditions::CanUseBoost(const Item& item) {
    const auto* boost = dynamic_cast<const ItemBoost*>(&item);
    if (!boost || !boost->IsPeaceShield()) return true;
    GameManager* hub = GameManager::Instance();
    const Game& game = Game::Instance();
    // Four sources add to one count. Two scouts, a gathering march and a rally on a fort give 2,
    // and the shield is refused.
    std::size_t out = 0;
    // Without a hub the marches are not counted, but the sources held by `Game` still are, and a
    // refusal then shows no dialog.
    if (hub)
        for (const auto& march : hub->PlayerMarchesInfo())
            if (march && Blocks(march->MarchType())) ++out;
    for (const auto& [id, rally] : game.Rallies)
        if (BlocksAsRally(rally.get())) ++out;
    out += game.ActiveReinforcements.size();
    for (const auto& start : game.StartRallyTimers)
        if (start && BlocksAsRally(start->ActiveRally.get())) ++out;
    if (out > 0) {
        if (hub)
            hub->ShowGeneralModal(ScriptLocalization::ItemPeaceShield(), {},
                                  ScriptLocalization::ItemPeaceShieldMarchesActive(),
                                  /*hideExisting=*/true);
        return false;
    }
    const auto& user = game.User;
    // The title kind is the value of each entry, not its key; one King title among several is
    // enough.
    if (user && std::any_of(user->MyWonderTitles().begin(), user->MyWonderTitles().end(),
                            [](const auto& title) { return title.second == kKingTitle; })) {
        if (hub)
            hub->ShowGeneralModal(ScriptLocalization::ItemPeaceShield(), {},
                                  ScriptLocalization::ErrorWonderKingCannotShield(),
                                  /*hideExisting=*/true);
        return false;
    }
    return true;
}

}  // namespace zolt
