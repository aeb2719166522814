// The full-screen blocker and the bottom-left loader, and `FullScreenPreloader`, the marker
// component the blocker object carries.
//
// While a request that changes the player's state is on its way the whole interface is blocked:
// the blocker (the hub's `uiComponents.fullScreenPreloader`, a widget covering the screen with a
// collider, so it takes every touch, transparent or not) lies over everything. The hub's
// `GameManager.BlockUI` and `UnBlockUI` are `BlockUI` and `UnBlockUI` here:
// - BlockUI sets `GameManager::isUIBlocked`; unless the connection-problem overlay already covers
//   the screen, it cancels a running unblock fade and shows the blocker at alpha 1 at once.
// - UnBlockUI clears the flag and fades the blocker's widget (else its panel) out linearly over
//   0.2 s (the tween "UnBlockUITween"), deactivating the blocker when the fade ends; a blocker
//   with neither goes at once.
//   A BlockUI during the fade cancels it and shows the blocker again at full alpha.
// Blocks are not counted: one unblock lifts any number of blocks. Every request routine unblocks
// on every outcome. The fade survives `Tweens::KillAll` (the city's animations kill all their
// tweens when they stop): killed, it would leave the interface blocked for good.
//
// Background requests show the small bottom-left loader (`uiComponents.bottomLeftPreloader`)
// instead, counted: `ManageBottomLoader(true)` for each start, `(false)` for each end; it shows
// while at least one runs. An end without a start is logged and does not count below zero, so a
// later request still shows the loader.
//
// The loader count belongs to the running App. Main thread only; without a hub (or without the
// objects) only the flag and the count change.
#pragma once

#include "engine/Component.h"

namespace zolt {

class FullScreenPreloader : public engine::Component {
public:
    static constexpr const char* kUnblockTween = "UnBlockUITween";

    static void BlockUI();
    static void UnBlockUI();
    static void ManageBottomLoader(bool show);
    // Background requests running now.
    static int BottomLoaderCount();
};

}  // namespace zolt
