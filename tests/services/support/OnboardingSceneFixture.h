// The whole game scene over a fresh model, for the first screens: the hub's slots and the
// onboarding's class-wide state back at their defaults before and after each test, the daily
// reward's offers counted instead of shown (a bonus is available), and the log captured.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/ModelFixture.h"
#include "engine/Log.h"
#include "services/GameScene.h"
#include "services/SkipOnboarding.h"
#include "services/UIOnboarding.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

#include <memory>

namespace zolt::test {

inline void ResetOnboardingStatics() {
    GameManager::isOnboardingActive = false;
    GameManager::isGuideActive = false;
    GameManager::isShuttingDown = false;
    GameManager::isUIBlocked = false;
    GameManager::activeView = nullptr;
    UIOnboarding::OnboardingType = 1;
    UIOnboarding::onboardingCompletedText.clear();
    UIOnboarding::TutorialType.reset();
    SkipOnboarding::stepNumber = 0;
}

class OnboardingSceneTest : public ModelTest {
protected:
    OnboardingSceneTest() {
        HubHooks::Reset();
        UIHooks::Reset();
        ResetOnboardingStatics();
        UIWindow::ClearHistory();
        hub = GameScene::Build();
        Step();
        HubHooks::ShowDailyRewardsWindow = [this] { ++dailyRewards; };
        Game::Instance().isDailyBonusAvailable = true;
    }
    ~OnboardingSceneTest() override {
        HubHooks::Reset();
        UIHooks::Reset();
        ResetOnboardingStatics();
    }

    // A player record with an id, a power and a side (0 none), offered the side choice.
    static void GiveUser(int id, int power, int side) {
        auto user = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"_id": "u1", "id": {}, "power": {}, "side": {}, "neverBeenInAlliance": true}})",
            id, power, side)));
        user->SetShowSelectPlayerSide(true);
        Game::Instance().User = std::move(user);
    }

    GameManager* hub = nullptr;
    int dailyRewards = 0;
    engine::LogCapture log;
};

}  // namespace zolt::test
