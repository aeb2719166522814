// `MapSearchScene`: what the quick map search and the map's top menu add to the game scene,
// called where the game is assembled (`GameScene::Build`) after the map's own objects. The
// search lives on the engine-drawn part of the main interface (`UIComponents.mainUI_Canvas`, an
// overlay canvas made here when the layout has none): the button (`quickSearchOnMapButton`) and
// the popup (`quickSearchOnMapPopup`) move under it and get their parts: the elements' scroll
// view with one element per kind, the level popup, the search button and the no-result notice;
// the popups' hide animation fades them out and deactivates them. The top menu
// (`UIKingdomViewTopMenu`) goes on the map view's top menu object with its jump and full-screen
// buttons, and fills the interface's slots for the full screen and the view switch. Each part is
// added only when the layout has none. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MapSearchScene {
public:
    static constexpr float kHideSeconds = 0.2f;

    static void Build(GameManager& hub);
};

}  // namespace zolt
