// The march windows whose texts come from what opens them, opened the player's way against the
// real test server: a rally of each side from its list's tap, and the sending of resources from
// a tap on a member of the marketplace's list. Each shows every text and caption.
#include "city/UIBuildingDetails.h"
#include "city/UIMarketplaceWindow.h"
#include "core/support/GameServerFixture.h"
#include "data/BuildingsTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "marches/Rally.h"
#include "marches/UIMembersViewMarketplace.h"
#include "support/BlankWidgets.h"
#include "ui/QueueHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class MarchWindowsPomeloServer : public GameServerTest {
protected:
    // The first rally of a side's table, as its list row's tap opens it.
    static void OpenFirstRally(const std::map<std::uint32_t, std::shared_ptr<Rally>>& table) {
        ASSERT_FALSE(table.empty());
        ASSERT_TRUE(QueueHooks::OpenRallyDetailsByID);
        QueueHooks::OpenRallyDetailsByID(table.begin()->second->ID, table.begin()->second);
    }

    // The marketplace's window, then a tap on the first member of its list.
    void SendToFirstMember() {
        int tile = -1;
        for (std::size_t t = 0; t < GameManager::kCityTiles; ++t)
            if (const auto& b = GameManager::buildingTiles[t];
                b && b->Type() == BuildingsTypes::MARKETPLACE)
                tile = static_cast<int>(t);
        ASSERT_GE(tile, 0);
        GameManager::activeTileId = tile;
        UIWindow::Show(hub->uiWindows->buildingDetails.get(), true);
        auto* market = hub->uiScripts->uiBuildingDetails->contentType.marketplace
                           ->GetComponentInChildren<UIMarketplaceWindow>(engine::Inactive::Include);
        ASSERT_TRUE(market && market->memberList);
        auto* members = market->memberList->GetComponent<UIMembersViewMarketplace>();
        ASSERT_TRUE(members && members->grid);
        engine::GameObject& rows = members->grid->gameObject();
        ASSERT_TRUE(Step([&] { return rows.childCount() > 0; }));
        auto* row = rows.GetChild(0)->GetComponentInChildren<w::Button>();
        ASSERT_TRUE(row);
        row->Click();
    }
};

TEST_F(MarchWindowsPomeloServer, TheRallyAndSendingWindowsShowEveryTextWhereThePlayerOpensThem) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    PushResources();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        const char* what;
        std::function<void()> open;
        w::Panel* window;
    };
    const Case cases[] = {
        {"offensive rally", [&] { OpenFirstRally(game.Rallies); }, hub->uiWindows->rally.get()},
        {"defensive rally", [&] { OpenFirstRally(game.DefensiveRallies); },
         hub->uiWindows->rally.get()},
        {"sending resources", [&] { SendToFirstMember(); }, hub->uiWindows->sendResources.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.window, nullptr);
        c.open();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Step([&] { return c.window->gameObject().activeInHierarchy(); }));
        EXPECT_EQ(BlankPlacesOnceFilled(app->app(), c.window->gameObject()), "");
        UIWindow::CloseAll();
        app->Step();
    }
}

}  // namespace
}  // namespace zolt::test
