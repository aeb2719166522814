// `MapScene`: the world map's part of the game scene "Main", added where the game is assembled
// (after `MainScene::Build`), since the interface that builds the scene does not know the map.
// It puts the cell subscription on the 2D map view (`UIComponents.kingdomView`), gives the view
// its scroll object when the layout has none (`UIComponents.kindomScrollView`, whose negated
// position is the view centre), and fills the hub's map slots: the fresh subscription after every
// loading and the removal of the drawn marches before every login. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MapScene {
public:
    static void Build(GameManager& hub);
    static void InstallHubHooks();
};

}  // namespace zolt
