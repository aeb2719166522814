// The onboarding part of the game scene: the holder (`uiScripts.uiOnboardingHolder`) with the
// three tutorial objects ("Onboarding Tutorial", "Train", "Research"), each a state machine with
// its `UIOnboarding` and a triple-tap skip area, and the five quest guides. The tutorials' graphs
// are small: the main one logs its first step, shows the adviser's line and waits for its
// "Continue" button, then completes and hides itself; the training and research ones log their
// first step, then complete and hide. The builder also fills the hub's onboarding slots. Main
// thread only.
#pragma once

namespace zolt {

class GameManager;

class OnboardingScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
