// `UIQuestHelper`: the quest guide's scene component (the hub's `uiScripts.uiQuestHelper`). What
// the city needs of it so far: scrolling the city to a tile and highlighting a tile, which the
// hub's building guidance reaches through `CityHooks` (`Install` fills them).
//
// `ScrollView(tile)` centres the city's scroll view on the tile root at once through the city's
// centre-on-child component, enabled for the move and disabled again; the view is kept within its
// bounds. `HighlightTile(tile, scaleBuilding)` shows the tile's child "Highlight", grown to full
// size in 0.2 s on a bounce-in curve, its alpha pulse started from the beginning; it shrinks away
// in 0.2 s after 5 s. With `scaleBuilding`, while no other pulse runs, the tile itself pulses
// instead (its scale grown by 0.1 over 0.5 s and back, four times, after 0.5 s); when the pulse
// ends the tile's scale is 1 again and the highlight shrinks away. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollView.h"

namespace zolt {

class GameManager;

class UIQuestHelper : public engine::Component {
public:
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kShownSeconds = 5.0f;
    static constexpr float kPulseDelay = 0.5f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr int kPulseLoops = 4;

    engine::Ref<engine::widgets::CenterOnChild> centerOnChild;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    bool canAnimateTile = true;
    engine::Ref<engine::GameObject> currentHighlight;

    void ScrollView(engine::GameObject& tile);
    void HighlightTile(engine::GameObject& tile) { HighlightTile(tile, false); }
    void HighlightTile(engine::GameObject& tile, bool scaleBuilding);
    void HideCurrentHighlight();

    // Makes the helper on `holder` the hub's quest helper and fills the city's slots with it.
    static UIQuestHelper* Install(GameManager& hub, engine::GameObject& holder);

protected:
    void Start() override;

private:
    void TakeViews();
};

}  // namespace zolt
