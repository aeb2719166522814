// `MapPushes`: the world map's server pushes and the marches' routes beside them, registered by
// the hub's `DefineGameEventDelegatesMap` on every login, in this order: "onRefreshGathering"
// (ignored), "onRefreshTile", "onMap", "onRefreshKilledMonster", then "onRefreshMarch",
// "onRefreshIncomingMarch", "onFinishIncomingMarch", "onStartGathering", "onFinishGathering" and
// "onFinishAttack", which go to the march slots of MapHooks.
//
// The handlers run on the main thread (the inbox hands every push over in arrival order) and
// apply each change when they run: the 2D cache and tiles, the marches, the onboarding count, the
// onboarding monster's preferences. So a busy frame or a full task queue loses no map record, and
// the order is the message's: a zone's records, then its "refreshMarch"; the members of one tile
// refresh one after another. The view mode is read once, when the handler runs: in a 3D mode
// the whole message goes to the 3D map controller (dropped while there is none).
//
// A zone arrives complete and replaces what it holds; a tile refresh merges into a cached record
// of the same class at its position, or else replaces whatever is there. Bad input is skipped
// with one log line and the rest of the message lands: a message that is not an object, a zone
// member that is not an array, elements that are not objects, a tile member that is not an
// object. Empty members are skipped silently.
#pragma once

#include "engine/Json.h"

#include <string_view>
#include <vector>

namespace zolt {

class MapPushes {
public:
    using Handler = void (*)(const engine::Json& message);
    struct Route {
        std::string_view route;
        Handler handler;
    };
    // The ten routes in their order of registration.
    static const std::vector<Route>& Routes();

    // "onMap": {"zoneSubscribe"?: {"castles", "marches", "resources", "gatherings", "monsters",
    // "forts", "wonders", "zoneId"}, "refreshMarch"?: march}. While the onboarding runs each one
    // counts in `GameManager.onboardingCellsSubscriptionNr`.
    static void OnMap(const engine::Json& message);
    // "onRefreshTile": any of "castle", "wonder", "resource", "gathering", the onboarding monster
    // ("type": "monster", "onboarding": true, local "x", "y" and real kingdom "k"), "monster",
    // "fort" and "emptyTile" {"x", "y"}, handled in that order.
    static void OnRefreshTile(const engine::Json& message);
    // "onRefreshKilledMonster": {"level"}, the ordinary kingdoms' last defeated monster level.
    static void OnRefreshKilledMonster(const engine::Json& message);
    // "onRefreshGathering": gatherings reach the map through the tile refreshes instead.
    static void OnRefreshGathering(const engine::Json& message);
};

}  // namespace zolt
