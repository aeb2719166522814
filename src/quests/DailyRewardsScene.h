// The daily reward calendar of the game scene: its texts, its two button bars, its grid of day
// tiles and the tile template, on the window `UIWindows.dailyRewardsModal`; the window's close
// button collects today's reward before it closes. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class DailyRewardsScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
