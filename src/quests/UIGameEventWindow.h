// `UIGameEventWindow`: the game events window's current-event tab (`uiScripts.uiGameEvent`): one
// running event of the kind last picked (the player's, the alliance's or the kingdom-against-
// kingdom event), the first record of that kind in `Game.GameEvents`, as a vertical stack of
// blocks in one scroll view. Which blocks there are depends on the kind and, for a kingdom event,
// on the scoring parts the server sent (solo, alliance); `PickEventType` builds the stack anew,
// `UpdateEventDisplay` fills it from the record and lays it out again.
//
// Shown, it fills the blocks, redraws them on every `GameManager::UpdateEventPoints` and counts
// down once a second (server-corrected now: UTC plus `Game.TimeOffset`) to the start of an
// upcoming event, then to its finish; at the finish it zeroes the record's points and returns to
// the root window. For the alliance's scoring it asks the server for the members' points, keeps
// them in `Game.AllianceEventMembers` and lists the best three. Hidden, it stops counting and
// redrawing.
//
// A record with fewer than three point tiers shows the missing tiers without points or rows,
// never reached, and an empty bar; a tier of 0 points counts as full. Fields are set where the
// scene is built; main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "quests/GameEvent.h"
#include "quests/GameEventComponent.h"
#include "quests/UIGameEventDescription.h"
#include "quests/UIGameEventEventLeaders.h"
#include "quests/UIGameEventHeader.h"
#include "quests/UIGameEventPoints.h"
#include "quests/UIGameEventPrizes.h"
#include "quests/UIGameEventScorePoints.h"
#include "quests/UIGameEventTimer.h"

#include <memory>
#include <vector>

namespace zolt {

class Response;
class UIGameEventAllianceMembers;
class UIGameEventHowItWorks;

class UIGameEventWindow : public engine::Component {
public:
    // The rows' insets from the scroll view's sides: action rows, prize and member rows.
    static constexpr float kScoreRowInset = 50;
    static constexpr float kPrizeRowInset = 70;
    // The best members listed in the participation block.
    static constexpr std::size_t kTopMembers = 3;

    GameEvent::EventType eventType = GameEvent::EventType::None;
    std::shared_ptr<GameEvent> activeEvent;
    DateTime currentTime = kZeroDateTime;

    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<UIGameEventAllianceMembers> eventAllianceMembers;
    engine::Ref<UIGameEventHowItWorks> eventHowItWorks;
    engine::Ref<engine::widgets::Toggle> currentEventToggle;
    engine::Ref<engine::widgets::Toggle> eventHistoryToggle;

    // One template per block kind.
    engine::ObjectTemplate titleTemplate;          // a `UIGameEventDescription`
    engine::ObjectTemplate difficultyTemplate;     // a `UIGameEventDescription`
    engine::ObjectTemplate headerTemplate;         // a `UIGameEventHeader`
    engine::ObjectTemplate howItWorksTemplate;     // a `UIGameEventDescription`
    engine::ObjectTemplate pointsTemplate;         // a `UIGameEventPoints`
    engine::ObjectTemplate timerTemplate;          // a `UIGameEventTimer`
    engine::ObjectTemplate scorePointsTemplate;    // a `UIGameEventScorePoints`
    engine::ObjectTemplate prizesTemplate;         // a `UIGameEventPrizes`
    engine::ObjectTemplate leadersTemplate;        // a `UIGameEventEventLeaders`
    engine::ObjectTemplate participationTemplate;  // a `UIGameEventEventLeaders` of members

    // The blocks of the current layout; null when the layout has none of that kind.
    engine::Ref<UIGameEventDescription> eventTitleComponent;
    engine::Ref<UIGameEventDescription> eventDifficultyComponent;
    engine::Ref<UIGameEventDescription> howItWorksComponent;
    engine::Ref<UIGameEventHeader> eventHeaderComponent;
    engine::Ref<UIGameEventTimer> eventTimerComponent;
    engine::Ref<UIGameEventTimer> eventTimerMyKVKComponent;
    engine::Ref<UIGameEventTimer> eventTimerAllianceKVKComponent;
    engine::Ref<UIGameEventScorePoints> scorePointsComponent;
    engine::Ref<UIGameEventPoints> eventPointsComponentSingle;
    engine::Ref<UIGameEventPrizes> eventPrizesComponentSingle;
    engine::Ref<UIGameEventEventLeaders> eventLeadersPrizesComponentSingle;
    engine::Ref<UIGameEventPoints> eventPointsComponentAdditional;
    engine::Ref<UIGameEventPrizes> eventPrizesComponentAdditional;
    engine::Ref<UIGameEventEventLeaders> eventLeadersPrizesComponentAdditional;
    engine::Ref<UIGameEventEventLeaders> membersParticipationComponent;

    // Keeps the kind and, for the three event kinds, its first record (none when there is no
    // such record; another kind keeps the record as it was); titles the window and builds the
    // stack.
    void PickEventType(GameEvent::EventType type);
    void SetupVisuals();
    void UpdateEventDisplay();
    void UpdateTimer();

    void OnOpenLeaderboardPrizesUserKind();
    void OnOpenLeaderboardPrizesAllianceKind();
    void OnOpenAllianceMembersAllianceKind();
    void OnOpenHowItWorks();
    void OnGoToOtherKingdom();

    // Every block of the layout placed again top-down, in the order of the layout.
    void AfterRearrange();
    // One scoring part into its set of blocks (points, prizes, leaders); `isUserKind` for the
    // player's own ranking, else the alliance's.
    void UpdateEventDisplaySelected(const GameEventComponent& currentEventDetails,
                                    UIGameEventPoints* eventPoints, UIGameEventPrizes* eventPrizes,
                                    UIGameEventEventLeaders* eventLeadersPrizes, bool isUserKind);
    // The bar over the three tiers: a third per tier, not clamped (the bar clamps); 0 with fewer
    // than three tiers.
    static float GetEventProgressBarValue(const GameEventComponent& currentEventDetails);
    static void CheckPrizeStatus(UIGameEventPrizes* prizesComponent,
                                 const GameEventComponent& currentEventDetails);
    engine::Routine IGetEventsMembers();
    // What the members routine does with its reply: the block emptied and titled; on 200 the
    // reply's "members" kept in `Game.AllianceEventMembers` and the first three listed (nothing
    // kept without such a list, logged); on 500 the toast and the error line.
    void ShowMembers(const Response& response);

    // A block from `child` under the scroll view, laid out below `lastHeight`.
    engine::GameObject* AddAnchoredChild(const engine::ObjectTemplate& child, float& lastHeight);
    // A row from `rowTemplate` under `parent`, its sides held to the scroll view's, inset by
    // `anchorsValue`.
    engine::GameObject* AddRow(engine::GameObject& parent,
                               const engine::ObjectTemplate& rowTemplate, float anchorsValue);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename Block>
    Block* AddBlock(const engine::ObjectTemplate& child, float& lastHeight);
    void ClearLayout();
    float TopEdge() const;
    std::vector<UIGameEventTimer*> Timers() const;
    void ShowTimeTitles(bool upcoming);
    void FillTopPrize(const GameEventComponent& details, UIGameEventEventLeaders* leaders,
                      bool isUserKind);
    void FillScorePoints();
    void OpenLeaderboardPrizes(bool isUserKind);
    void ShowSubWindow(engine::Component* window);

    // The blocks in the order of the layout.
    std::vector<engine::Ref<UIGameEventBlock>> layout_;
};

}  // namespace zolt
