// `MarchesScene`: the marches' part of the game scene "Main", built by the game scene
// (services/GameScene) after the map: the march manager on an object of its own (so that it
// counts and redraws the marches-menu button in the city view too), its 2D marches put under the
// map's scrolling container (`UIComponents.kindomScrollView`), the troop selection window, the
// scout modal's panel and the marches menu with the march windows (MarchMenuScene). `InstallSlots` fills the map's march slots (MapHooks): the manager's
// `AddMarch`, `CleanMarchesNotInView`, `ClearMarches` and free march slots, the four march
// pushes, and the tile actions of `MilitaryManager`; and the troop selection's opening
// (MarchHooks). Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MarchesScene {
public:
    static void Build(GameManager& hub);
    static void InstallSlots();
};

}  // namespace zolt
