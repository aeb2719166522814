// The onboarding part of the game scene: the holder (`uiScripts.uiOnboardingHolder`) with the
// three tutorial objects ("Onboarding Tutorial", "Train", "Research"), each a state machine with
// its `UIOnboarding` and a triple-tap skip area, and the five quest guides. The graphs are the
// scene's content, built here from the tutorial actions: the main one welcomes the player, builds
// a farm on an empty rural tile and finishes it with the free speed-up, trains infantry in the
// barracks, then goes to the world map, waits for its cells, finds the onboarding's monster and
// follows the march that attacks it; each step reports itself once (`GA_Onboarding`), and a farm
// that stands, troops at hand, no barracks or no monster skip their part. Each step that waits
// for a control shows the adviser's line, points at the control and blocks the rest of the
// screen (`PointAtControl`). The training and research tutorials open their building
// (`OpenOnboardingBuilding`), the research one presses the guide's category, and both point at
// the guide's entry (`LocateChild`); their guides show them after the tile was tapped, when the
// server offers them and they were not completed. Each guide points at its tile's control: a tap
// on it ends the guide, a tap anywhere else closes it. The builder also fills the hub's
// onboarding slots; the one that hides the tutorials and guides ends every one of them (pause,
// log-out, a login as another account). It runs after the city's windows are built. Main thread
// only.
#pragma once

namespace zolt {

class GameManager;

class OnboardingScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
