// `MapScene`: the world map's objects in the game scene "Main", added where the game is assembled
// (`GameScene::Build`), since the interface that builds the scene does not know the map. On the
// 2D map view (`UIComponents.kingdomView`): the grid handler (first, so that an opening centres
// the view before the cell subscription reads it), then the cell subscription; the view's scroll
// object when the layout has none (`UIComponents.kindomScrollView`, whose negated position is the
// view centre), the two kingdom border lines on it and the home indicator. It also registers the
// tile template ("UI/worldTile"), gives the tiles their fire and smoke effects, fills the hub's
// animation sets (`GameManager.uiAnimations`) and adds the empty tile windows to the modals. The
// map's slots are filled by `MapSlots`. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MapScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
