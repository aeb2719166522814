// `AllianceStoreScene`: the alliance store in the game scene: the window `uiWindows.allianceStore`
// with its points label, its list of `UIAllianceStoreItem` rows (each with its four scheme
// sprites, name, icon, price, time holder and buy button) and the shared buy overlay; and the
// store's own buy overlay (`UIAllianceStoreBuyOverlay`), hidden, which nothing opens yet. Main
// thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;

class AllianceStoreScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
