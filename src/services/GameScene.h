// `GameScene`: the game scene "Main" as the client builds it: the interface's scene
// (`MainScene::Build`: windows, modals, toasts, blocker, top bar and the hub), then the parts the
// later subsystems add to it and the slots of the earlier ones they fill: the city (its tiles,
// the timer bars and the city windows' panels, `CityScene`), the quest guide's scrolling and
// highlighting of city tiles, the map's cell subscription on the 2D map view and the map's slots,
// the onboarding holder with its tutorials and quest guides (`OnboardingScene`), the building
// lookup of the more menu, the quests button's tick and the events badge, the alliance help
// window, the heroes' portrait, level-up modal and
// knights (with their slots), the game-services link modal and the value-player count of the
// chat's sent messages. `zolt-client` and the tests that need the whole scene build it here. Main
// thread only.
#pragma once

namespace zolt {

class GameManager;

class GameScene {
public:
    // Builds the scene into the scene being loaded; returns the hub.
    static GameManager* Build();
};

}  // namespace zolt
