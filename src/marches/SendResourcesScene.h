// `SendResourcesScene`: the marches' windows of resource sending and teleports in the game scene:
// the send-resources window (`uiWindows.sendResources`, `uiScripts.uiSendResources`) with its
// five selectors, the marketplace's member list in the building details window, and the
// out-of-teleports modal (`uiModals.outOfTeleports`). `InstallSlots` gives the map's tile windows
// the way to the send-resources window and to the teleport. Main thread.
#pragma once

namespace zolt {

class GameManager;

class SendResourcesScene {
public:
    // Builds what the scene lacks of them (nothing where the hub has no holder for it).
    static void Build(GameManager& hub);
    static void InstallSlots();
};

}  // namespace zolt
