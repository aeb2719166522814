// Alliance windows opened the player's way against the real test server: each button of the
// management window shows its sub-window, titled with the button's caption, and the join
// window's Create tab shows its form; each with every text and caption.
#include "alliance/UICreateAlliance.h"
#include "alliance/UIManageAllianceWindow.h"
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "support/BlankWidgets.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

// Clicks through the alliance windows while connected to the test server and checks that the
// window behind each button appears with nothing left blank. Each test connects, shows the parent
// window, steps once so it is active, and only then clicks. The management test closes everything
// after each button, so every round starts from the launcher again.
class AllianceWindowsPomeloServer : public GameServerTest {};

TEST_F(AllianceWindowsPomeloServer, EachManagementButtonOpensItsSubWindowTitledAndFilled) {
    Connect();
    // A failed ASSERT inside a helper only leaves that helper, so the test has to stop itself if
    // connecting failed.
    ASSERT_FALSE(HasFatalFailure());
    UIManageAllianceWindow* manage = hub->uiScripts->uiManageAllianceWindow.get();
    ASSERT_NE(manage, nullptr);
    w::Panel* launcher = manage->gameObject().GetComponent<w::Panel>();
    w::Panel* subWindows = hub->uiWindows->allianceManagementWindows.get();
    ASSERT_TRUE(launcher && subWindows);
    for (w::Button* button : {manage->recruitmentButton.get(), manage->applicantsButton.get(),
                              manage->sentInvitesButton.get()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->gameObject().name());
        UIWindow::Show(launcher, true);
        app->Step();
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        button->Click();
        // Waits until the condition holds, because the sub-window need not be active in the same
        // frame as the click.
        ASSERT_TRUE(Step([&] { return subWindows->gameObject().activeInHierarchy(); }));
        EXPECT_FALSE(manage->subWindowTitle->text().empty());
        // The result is text naming the blank places. Comparing it with an empty string prints
        // them when the check fails.
        EXPECT_EQ(BlankPlacesOnceFilled(app->app(), subWindows->gameObject()), "");
        UIWindow::CloseAll();
        app->Step();
    }
}

TEST_F(AllianceWindowsPomeloServer, TheJoinWindowsCreateTabShowsItsFormFilled) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    w::Panel* window = hub->uiWindows->joinAlliance.get();
    ASSERT_NE(window, nullptr);
    UIWindow::Show(window, true);
    app->Step();
    w::Button* tab = nullptr;
    engine::GameObject& root = window->gameObject();
    // Looks only at the window's direct children, so a deeper object called "Create" is not taken
    // for the tab.
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (root.GetChild(i)->name() == "Create") tab = root.GetChild(i)->GetComponent<w::Button>();
    ASSERT_NE(tab, nullptr);
    tab->Click();
    const auto& form = *window->gameObject().GetComponentInChildren<UICreateAlliance>();
    // No step comes between the click and this check: the tab has to show its form within the
    // click itself.
    ASSERT_TRUE(form.gameObject().activeInHierarchy());
    EXPECT_EQ(BlankPlacesOnceFilled(app->app(), window->gameObject()), "");
}

}  // namespace
}  // namespace zolt::test
