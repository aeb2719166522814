// `UICityView`: the holder on the city's window panel (the hub's `uiScripts.uiCityView`): the 53
// tile roots in tile id order (`tiles`), published as `GameManager.cityTiles` when it wakes and
// withdrawn when it goes, and the city's scrolling object.
//
// While enabled it is the base view: it sets `GameManager.activeView` to its panel, and at the
// end of every frame it keeps the city scroll object active and the map's quick-search button and
// popup hidden. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Panel.h"

#include <vector>

namespace zolt {

class UICityView : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tiles;
    engine::Ref<engine::GameObject> cityScrollView;
    engine::Ref<engine::widgets::Panel> cityPanel;

    // `tiles` as the hub's `cityTiles`; the view does it when it wakes, and the scene's builder
    // again once it has placed the tiles.
    void PublishTiles();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine KeepCityShown();
};

}  // namespace zolt
