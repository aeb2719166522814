// `IncomingMarchPushes`: the two pushes of the marches heading for the player, which the map's
// push table hands on (MapHooks): "onRefreshIncomingMarch" (one incoming-march object: the record
// of its id read again in place, or appended) and "onFinishIncomingMarch" (only its "id" read:
// every record of it removed). Each runs on the main thread, as the inbox hands it over, and
// changes the hub's list at once; what it queues is window work only (the ongoing-attack sound of
// a refresh, the incoming-marches button, `GameManager.UpdateIncomingMarches`, the marches menu's
// rebuild), and a redraw the queue refuses waits in the hub's refresh slot, so a full queue loses
// no march. A message that is not an object is dropped with one line.
#pragma once

#include "engine/Json.h"

namespace zolt {

class IncomingMarchPushes {
public:
    static void OnRefreshIncomingMarch(const engine::Json& message);
    static void OnFinishIncomingMarch(const engine::Json& message);
};

}  // namespace zolt
