// The onboarding part of the game scene: the holder (`uiScripts.uiOnboardingHolder`) with the
// three tutorial objects ("Onboarding Tutorial", "Train", "Research"), each a state machine with
// its `UIOnboarding` and a triple-tap skip area, and the five quest guides. The graphs are the
// scene's content, built here from the tutorial actions: the main one welcomes the player, builds
// a farm on an empty rural tile and finishes it with the free speed-up, trains infantry in the
// barracks, then goes to the world map, waits for its cells, finds the onboarding's monster and
// follows the march that attacks it; each step reports itself once (`GA_Onboarding`), and a farm
// that stands, troops at hand or no monster skip their part. The training and research tutorials
// open their building (`OpenOnboardingBuilding`), the research one presses the guide's category,
// and both point at the guide's entry (`LocateChild`). The builder also fills the hub's
// onboarding slots. It runs after the city's windows are built. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class OnboardingScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
