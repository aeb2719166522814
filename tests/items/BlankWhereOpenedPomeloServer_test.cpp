// The item windows that another window opens for one kind of item, opened in each of their modes
// as their openers do, in the logged-in game scene against the real Pomelo test server: the
// show-items window for a boost, a scroll that a construction asks for, VIP points and time and a
// quest refresh; the single-kind amount chooser for lord experience, bookmarks, stamina and the
// side change. None shows a visible label without text or a button without a caption or picture.
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Panel.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemsHandler.h"
#include "items/UIResourcesItemsAmountSpecific.h"
#include "items/UIShowItems.h"
#include "support/BlankWhereOpened.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class ItemsBlankWindowsPomeloServer : public GameServerTest {};

TEST_F(ItemsBlankWindowsPomeloServer, EachModeShowsItsTextsAndCaptions) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    PushResources();
    ASSERT_FALSE(HasFatalFailure());
    UIScripts& scripts = *UIHooks::Hub()->uiScripts;
    UIShowItems& show = *scripts.uiShowItems;
    UIResourcesItemsAmountSpecific& chooser = *scripts.uiResourcesItemsAmountSpecific;
    w::Panel* showPanel = UIHooks::Hub()->uiWindows->showItems.get();
    w::Panel* chooserPanel = chooser.gameObject().GetComponent<w::Panel>();
    // The canned catalogue's single golden and upgrade scrolls, and the daily quests' refresh.
    const auto goldenScroll = game.Items->GetItem("1600");
    const auto upgradeScroll = game.Items->GetItem("1650");
    const auto refresh = game.Items->GetRefreshQuestsStoreItem(RefreshQuestsType::Daily);
    ASSERT_TRUE(goldenScroll && upgradeScroll && refresh);
    struct Case {
        const char* how;
        std::function<void()> open;
        w::Panel* window;
    };
    // The VIP points first: the window's first opening, with nothing left from another mode.
    const std::vector<Case> cases = {
        {"the VIP window's points", [&] { show.ShowVipItems("vipPoints"); }, showPanel},
        {"a boost of the boosts menu", [&] { show.ShowBoostItems("lordXpBooster"); }, showPanel},
        {"the golden scrolls a construction asks for",
         [&] { show.ShowSpecialItems(3, goldenScroll); }, showPanel},
        {"the upgrade scrolls a construction asks for",
         [&] { show.ShowSpecialItems(2, upgradeScroll); }, showPanel},
        {"the VIP window's time", [&] { show.ShowVipItems("vipTime"); }, showPanel},
        {"the daily quests' refresh", [&] { show.ShowRefreshQuestsItems(0, refresh); }, showPanel},
        {"lord experience", [&] { chooser.ShowItemsAmountLordXp(); }, chooserPanel},
        {"bookmark slots", [&] { chooser.ShowItemsAmountBookmarks(); }, chooserPanel},
        {"stamina", [&] { chooser.ShowItemsAmountStamina(); }, chooserPanel},
        {"the side change", [&] { chooser.ShowChangePlayerSideItems(); }, chooserPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BackToTheCity(app->app());
        c.open();
        StepUntil(
            app->app(), [&] { return UIWindow::current() == c.window; }, 3);
        ASSERT_EQ(UIWindow::current(), c.window);
        const std::string blank = BlankPlacesOnceFilled(app->app(), c.window->gameObject());
        EXPECT_TRUE(blank.empty()) << blank;
    }
}

}  // namespace
}  // namespace zolt::test
