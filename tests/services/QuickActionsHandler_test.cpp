// The home-screen shortcuts: taken once at creation and at every resume, cleared in the facility;
// the hub's end of loading runs the shortcut check last among its after-login checks.
#include "services/QuickActionsHandler.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "engine/GameObject.h"
#include "engine/sdk/HomeShortcuts.h"
#include "services/support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::sdk::HomeShortcut;
using engine::sdk::HomeShortcuts;

class QuickActionsHandlerTest : public ServicesTest {
protected:
    QuickActionsHandlerTest() { HomeShortcuts::Reset(); }
    ~QuickActionsHandlerTest() override {
        HomeShortcuts::Reset();
        HubHooks::Reset();
    }
};

TEST_F(QuickActionsHandlerTest, TheLaunchShortcutIsTakenOnceAndAgainAtEachResume) {
    const std::vector<HomeShortcut> list = {{"2", "Go To Map", "", "GoToMap", ""}};
    HomeShortcuts::SetShortcuts(list);
    HomeShortcuts::ScriptLaunch("2");
    auto* handler = MakeObject("QuickActionsHandler").AddComponent<QuickActionsHandler>();
    EXPECT_EQ(QuickActionsHandler::Instance, handler);
    ASSERT_TRUE(handler->Shortcut.has_value());
    EXPECT_EQ(handler->Shortcut->type, "2");
    EXPECT_EQ(handler->Shortcuts, list);
    EXPECT_FALSE(HomeShortcuts::LaunchShortcut().has_value());  // handled once

    // A pause takes nothing; a resume without a shortcut leaves none.
    HomeShortcuts::ScriptLaunch("4");
    app.SendApplicationPause(true);
    EXPECT_EQ(handler->Shortcut->type, "2");
    app.SendApplicationPause(false);
    ASSERT_TRUE(handler->Shortcut.has_value());
    EXPECT_EQ(handler->Shortcut->type, "4");
    app.SendApplicationPause(false);
    EXPECT_FALSE(handler->Shortcut.has_value());

    engine::Object::DestroyImmediate(&handler->gameObject());
    EXPECT_EQ(QuickActionsHandler::Instance, nullptr);
}

TEST_F(QuickActionsHandlerTest, TheAfterLoginChecksRunInTheirFixedOrder) {
    std::vector<std::string> ran;
    using Button = HubHooks::AfterLoginButton;
    // Filled in another order than they run.
    HubHooks::AfterLoginSlot(Button::Shortcut) = [&] { ran.push_back("shortcut"); };
    HubHooks::AfterLoginSlot(Button::BlackMarketIcon) = [&] { ran.push_back("black market"); };
    HubHooks::AfterLoginSlot(Button::PromotionalPack) = [&] { ran.push_back("promotion"); };
    HubHooks::AfterLoginSlot(Button::EventsButton) = [&] { ran.push_back("events"); };
    auto* hub = MakeObject("_Game Manager").AddComponent<GameManager>();
    hub->FinishedLoadingGameRoutine();
    EXPECT_EQ(ran, (std::vector<std::string>{"promotion", "events", "black market", "shortcut"}));
}

}  // namespace
}  // namespace zolt::test
