// The game scene with the start scene's account overlay beside it, without a server: the hub,
// its modals (the two link modals among them) and the overlay as the sign-in overlay. The hub has
// started (its model reset) when a test begins. Each test starts and ends with the account state,
// the hooks, the social-network stand-in and the hub's flags at their defaults.
#pragma once

#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "account/UIAccountOverlay.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/ModelFixture.h"
#include "data/TestAutomationControl.h"
#include "engine/GameObject.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Panel.h"
#include "services/GameScene.h"
#include "ui/UIHooks.h"

namespace zolt::test {

class AccountSceneTest : public ModelTest {
protected:
    AccountSceneTest() {
        ResetAccountState();
        hub = GameScene::Build();
        engine::GameObject& object = MakeObject("AccountOverlay");
        overlay = UIAccountOverlay::Build(object, nullptr);
        panel = object.GetComponent<engine::widgets::Panel>();
        UIHooks::SetSignInOverlay([this] { return panel; });
        Step();
    }
    ~AccountSceneTest() override {
        ResetAccountState();
        Game::Instance().User = nullptr;
    }

    static void ResetAccountState() {
        HubHooks::Reset();
        UIHooks::Reset();
        AccountHooks::Reset();
        engine::sdk::SocialNetwork::Reset();
        AccountManager::ResetData();
        GameManager::isUIBlocked = false;
        TestAutomationControl::IsTestVersion = false;
    }

    GameManager* hub = nullptr;
    UIAccountOverlay* overlay = nullptr;
    engine::widgets::Panel* panel = nullptr;
};

}  // namespace zolt::test
