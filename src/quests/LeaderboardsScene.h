// `LeaderboardsScene`: what the rankings add to the game scene: the overview window
// (`UILeaderboards` on "Leaderboards", `uiWindows.leaderboards`) with the four players' boards
// and the four alliances' boards, each a `UILeaderboardButton` that opens the detail window
// (`UILeaderboardDetails` on "LeaderboardDetails", `uiWindows.leaderboardDetails`, its rows the
// members' stats rows). Built after the alliance's windows. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class LeaderboardsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
