// `WonderScene`: the kingdom wonder's windows in the game scene, on the panels the tile windows
// open: the wonder window (`UIWonder` on `uiWindows.uiWonderView`), the title assignment
// (`UIWonderAssignTitles` on `uiWonderAssignTitlesView`), both with their `UIWonderTitleItem` row
// template, and the garrison (`UIWonderReinforcements` on `uiWonderReinforcementsView`) with its
// `UIRowListing` rows. Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;

class WonderScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
