// The alliance management's sub-windows, whose title is the caption of the button that opens
// them, opened the player's way against the real test server: each button of the management
// window shows its sub-window with every text and caption.
#include "alliance/UIManageAllianceWindow.h"
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "support/BlankWhereOpened.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class AllianceWindowsPomeloServer : public GameServerTest {};

TEST_F(AllianceWindowsPomeloServer, EachManagementButtonOpensItsSubWindowTitledAndFilled) {
    Connect();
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
        ASSERT_TRUE(Step([&] { return subWindows->gameObject().activeInHierarchy(); }));
        EXPECT_FALSE(manage->subWindowTitle->text().empty());
        EXPECT_EQ(BlankPlacesOnceFilled(app->app(), subWindows->gameObject()), "");
        UIWindow::CloseAll();
        app->Step();
    }
}

}  // namespace
}  // namespace zolt::test
