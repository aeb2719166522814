// Windows of the logged-in game scene opened the player's way against the real Pomelo test
// server: the more menu's host of sub-windows, titled by the sub-window that each entry of the
// menu opens, and the side window's first offer to a player without a side. No visible label
// without text and no button without a caption or picture.
#include "core/User.h"
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "support/BlankWhereOpened.h"
#include "ui/MainScene.h"
#include "ui/UIComponents.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class MoreBlankWindowsPomeloServer : public GameServerTest {};

// The social network's name of a linked account comes from its name query; until that answers
// (the test's social network never does) the name lines stay as they were.
bool MeantToBeEmpty(std::string_view place) {
    return place == "empty label MoreWindows/Connectivity/Facebook/Logged In/User Name" ||
           place == "empty label MoreWindows/My Account/Logged In/Facebook Account";
}

TEST_F(MoreBlankWindowsPomeloServer, EachEntryOfTheMoreMenuOpensItsTitledSubWindow) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    UIWindows& windows = *UIHooks::Hub()->uiWindows;
    for (const char* entry :
         {"Connectivity", "My Account", "Options", "Blocked Users", "Support", "About"}) {
        SCOPED_TRACE(entry);
        BackToTheCity(app->app());
        ASSERT_TRUE(Tap(UIHooks::Hub()->uiComponents->mainUi->Find("More Button")));
        StepUntil(
            app->app(), [&] { return UIWindow::current() == windows.moreMenu.get(); }, 3);
        ASSERT_TRUE(Tap(ShownNamed(windows.moreMenu->gameObject(), entry)));
        StepUntil(
            app->app(), [&] { return UIWindow::current() == windows.moreWindows.get(); }, 3);
        ASSERT_EQ(UIWindow::current(), windows.moreWindows.get());
        const std::string blank =
            BlankPlacesOnceFilled(app->app(), windows.moreWindows->gameObject(), MeantToBeEmpty);
        EXPECT_TRUE(blank.empty()) << blank;
    }
}

class SideBlankWindowPomeloServer : public GameServerTest {};

TEST_F(SideBlankWindowPomeloServer, TheFirstOfferToAPlayerWithoutASideShowsItsTextsAndCaptions) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    game.User->SetPlayerSide(PlayerSide::None);
    BackToTheCity(app->app());
    // As the hub offers it after the login's load.
    w::Panel* window = UIHooks::Hub()->uiWindows->selectPlayerSide.get();
    UIWindow::Show(window, false);
    app->Step(2);
    ASSERT_TRUE(window->gameObject().Find("Initial State/Skip")->activeInHierarchy());
    const std::string blank = BlankPlacesOnceFilled(app->app(), window->gameObject());
    EXPECT_TRUE(blank.empty()) << blank;
}

}  // namespace
}  // namespace zolt::test
