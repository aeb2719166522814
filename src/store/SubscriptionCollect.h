// `SubscriptionCollect`: the daily chest collect of a player's subscription, one step for every
// window that offers it (the chest windows, the subscription details): block the UI, send
// "city.cityHandler.collectDailySubscription" for the pack, and when the reply is in unblock the
// UI and tell the outcome. Only code 500 (the server's refusal) and code 0 (not sent, or the
// connection closed before the reply) leave the chest uncollected, with the toast
// ActionNotCompleted / PleaseTryAgainLater; any other code marks the record of that pack in
// `Game.PlayerSubscriptions` collected and shows "Success!" with the term
// SubscriptionPackCollectedNotification (the seasonal chest icon during Halloween). Gold and
// items are not touched here: the server's pushes bring them.
//
// The routine runs on the hub's object, so a window that hides while it waits does not leave the
// UI blocked. Main thread only.
#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <functional>

namespace zolt {

class SubscriptionCollect {
public:
    // Whether a reply code counts as collected.
    static bool IsCollectedCode(int code) { return code != 0 && code != 500; }

    // Starts the collect on the hub; `onDone(collected)` runs after the unblock. Without a hub
    // nothing is sent and `onDone(false)` runs at once (logged).
    static void Start(std::int32_t packId, std::function<void(bool collected)> onDone = {});
    // The routine behind `Start`.
    static engine::Routine ICollect(std::int32_t packId, std::function<void(bool collected)> onDone);
};

}  // namespace zolt
