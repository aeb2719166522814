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
// ends the tile's scale is 1 again and the highlight shrinks away.
//
// The searches read the guided quest's requirement ("what": a building type, a troop kind or a
// research; "level") and keep the tile they found in `tile` (null when none): `FindEmptyTile`
// the first free tile of the building's area (an empty search recentres the city view),
// `FindBuilding` the kind's first building or, for an upgrade, the one to raise (a kind the city
// does not hold finds nothing); a found tile is scrolled to and highlighted, a building pulsed.
//
// `QuestGuide(quest)` takes the player to the quest's task: from the quest details window back to
// the base window, from the world map to the city (half a second for the switch), then by the
// requirement's "type": a build quest points the build guide at a free tile of its area (or, when
// the first builder is already raising that kind, the speed-up guide at its construction tile);
// an upgrade quest of level 2 or more points the upgrade guide at the building to raise; research
// and training quests point their guides at the university and the barracks, or the build guide
// at a free urban tile for the missing building; a busy builder, research or training queue
// shows a toast and starts nothing. Miscellaneous quest 910 opens the account overlay's
// new-account view, any other the alliance window (or the join window). Started on the hub.
// Main thread only.
#pragma once

#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class CityQuest;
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
    std::shared_ptr<CityQuest> quest;
    engine::Ref<engine::GameObject> tile;       // found by the last search
    engine::Ref<engine::GameObject> emptyTile;  // found by the last empty-tile search

    static constexpr std::int32_t kNewAccountQuest = 910;
    static constexpr double kSwitchViewSeconds = 0.5;

    // Starts `QuestGuideIE(quest)` on the hub.
    void QuestGuide(std::shared_ptr<CityQuest> quest);
    engine::Routine QuestGuideIE(std::shared_ptr<CityQuest> quest);

    void ScrollView(engine::GameObject& tile);
    void HighlightTile(engine::GameObject& tile) { HighlightTile(tile, false); }
    void HighlightTile(engine::GameObject& tile, bool scaleBuilding);
    void HideCurrentHighlight();

    // The tile of that index scrolled to and highlighted; none: the view recentres.
    void HighLightTile(int tileId);
    void FindEmptyTile();
    void FindEmptyTile(std::string_view area);
    void FindBuilding(bool lookForUpgrade = false, std::int32_t type = -1);

    // The requirement of `quest`; 0 or empty when it lacks the key.
    std::int32_t GetBuildingType() const;
    std::int32_t GetLevel() const;
    std::string GetTrainTroopType() const;
    ResearchTypes::Type GetResearchType() const;
    bool IsUrbanBuilding() const;
    bool IsRuralBuilding() const;

    // Makes the helper on `holder` the hub's quest helper and fills the city's slots with it.
    static UIQuestHelper* Install(GameManager& hub, engine::GameObject& holder);

protected:
    void Start() override;

private:
    void TakeViews();
    void Recenter();
    void ShowFound(bool pulse);
    // The building step of build and upgrade quests.
    void GuideBuilding();
};

}  // namespace zolt
