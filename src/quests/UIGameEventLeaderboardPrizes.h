// `UIGameEventLeaderboardPrizes`: the ranking prizes window (`uiWindows.eventPrizes`): every
// rank's prizes of one scoring part of a running event, in the order the server listed the
// ranks, or, from the event history, one winner's prizes alone. Each rank is one titled list
// ("#<rank> Place Rewards", a `UIGameEventRewardDisplay` from the block template) of ranking
// prize rows; players win items, alliances gifts.
//
// `PickEvent` readies the window (the kind, the scoring part, player or alliance ranking, and
// the title and description that go with them); `DisplayPrizes` or `DisplaySinglePrize` then
// fills and shows it. Hidden, it destroys its blocks. Fields are set where the scene is built;
// main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "quests/GameEvent.h"
#include "quests/GameEventComponent.h"
#include "quests/GameEventPrize.h"

#include <optional>
#include <string>

namespace zolt {

class UIGameEventLeaderboardPrizes : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<engine::widgets::Label> windowDescription;
    engine::Ref<engine::widgets::Table> table;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::ObjectTemplate prizeBlockTemplate;  // a `UIGameEventRewardDisplay`
    engine::ObjectTemplate prizeRowTemplate;    // a `UIGameEventLeaderboardsPrizeDisplay`

    GameEvent::EventType activeEventType = GameEvent::EventType::None;
    std::optional<GameEventComponent> activeEventDetails;
    bool isUserComponent = false;
    bool isSinglePrize = false;

    // Stores the three values (no scoring part: `eventDetails` null) and, for the three event
    // kinds, sets the title and description.
    void PickEvent(GameEvent::EventType gameEventType, const GameEventComponent* eventDetails,
                   bool isUserKind);
    // One block per rank of the picked scoring part (none without one), then shows the window.
    void DisplayPrizes();
    // One block "Prize" of one winner's prizes, then shows the window.
    void DisplaySinglePrize(const std::string& position, const engine::JsonPtr& items);

    // What the ranked win: items for players (of a player event, or the player side of a
    // kingdom event), gifts for alliances.
    GameEventPrize::EventPrizeType PrizeType() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddBlock(const std::string& name, const std::string& rank, const engine::JsonPtr& prizes,
                  bool followEveryFrame);
    void ShowWindow();
};

}  // namespace zolt
