// `EventPrizesScene`: what the event prizes add to the game scene: the ranking prizes window
// (`uiWindows.eventPrizes`, "EventPrizes", with `uiScripts.uiGameEventLeaderboardPrizes`), which
// fills the event history's two prize slots. The row and list templates are public, for every
// window that lists prizes: a point tier's prize row, a ranking prize row and the titled list of
// ranking prize rows. Main thread only.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;

class EventPrizesScene {
public:
    static void Build(GameManager& hub);

    // A `UIGameEventPrizeListing` row, 600 wide and 60 high, as the last child of `parent`.
    static engine::GameObject* PrizeRow(engine::GameObject& parent);
    // A `UIGameEventLeaderboardsPrizeDisplay` row, 600 wide and 60 high.
    static engine::GameObject* RankingPrizeRow(engine::GameObject& parent);
    // A `UIGameEventRewardDisplay`: its title over a grid of 60-high rows.
    static engine::GameObject* RankingPrizeList(engine::GameObject& parent);
};

}  // namespace zolt
