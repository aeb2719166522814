// `MapToolsScene`: what the map's touch and coordinate tools add to the game scene, called by
// `MapScene::Build`: the kingdom camera (with `Cameras` and the two-finger flag of
// `CameraZoomPinch`), the touch router with the 2D handler, `UIKingdomView` on the 2D view, the
// jump notice on the view, the go-to modal, the coordinates options modal, the bookmark modal,
// the empty march details modal and the bookmarks window.
// Each part is added only when the layout has none. Main thread only.
#pragma once

namespace zolt {

class GameManager;
class UIModalGoToCoordinates;

class MapToolsScene {
public:
    static void Build(GameManager& hub);
    // The go-to modal the scene holds (the map's top menu opens it), or null.
    static UIModalGoToCoordinates* GoToCoordinatesModal();
};

}  // namespace zolt
