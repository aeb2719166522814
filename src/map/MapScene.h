// `MapScene`: the world map's objects in the game scene "Main", added where the game is assembled
// (`GameScene::Build`), since the interface that builds the scene does not know the map: the cell
// subscription on the 2D map view (`UIComponents.kingdomView`), and the view's scroll object when
// the layout has none (`UIComponents.kindomScrollView`, whose negated position is the view
// centre). The map's slots are filled by `MapSlots`. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MapScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
