// The speed-up items window against the real Pomelo test server: the construction of the canned
// player, and a research it starts, sped up from their queue bars. The use names the timer's
// type, the pushed counts refill the rows in place and the shortened timer reaches the bar, the
// row offers the multi speed-up, and once a speed-up finishes the timer the window goes back.
#include "city/ResearchTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/support/GameServerFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Label.h"
#include "items/Item.h"
#include "items/UIItem.h"
#include "items/UISpeedUpItems.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;

class SpeedUpItemsPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        UISpeedUpItems::timerPressed = nullptr;
        UIItem::lastUsedItem.clear();
        GameServerTest::TearDown();
    }

    // The queue's bar of `timer`; null when the queue shows none.
    UIQueueTimer* BarOf(const std::shared_ptr<QueueTimer>& timer) {
        UIQueue* queue = hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
        if (!queue) return nullptr;
        for (UIQueueTimer* bar :
             queue->gameObject().root().GetComponentsInChildren<UIQueueTimer>(engine::Inactive::Include))
            if (bar->QueueTimer() == timer) return bar;
        return nullptr;
    }
    // The window's row of item `id`; null when it lists none.
    UIItem* RowOf(std::string_view id) {
        UISpeedUpItems* window = UISpeedUpItems::instance.get();
        if (!window) return nullptr;
        for (UIItem* row : window->grid->gameObject().GetComponentsInChildren<UIItem>())
            if (row->Item && row->Item->Id == id) return row;
        return nullptr;
    }
    bool WindowShown() const {
        return UIWindow::current() == hub->uiWindows->speedUpItems.get();
    }
};

TEST_F(SpeedUpItemsPomeloServer, AConstructionSpedUpFromItsBarRefillsTheRowsAndEndsTheWindow) {
    Connect();
    const auto timer = game.BuildingTimers[1];
    ASSERT_NE(timer, nullptr);
    // The city's queue shows the running construction.
    hub->uiScripts->uiQueue->DisplayTimer(timer);
    ASSERT_TRUE(Step([&] { return BarOf(timer) != nullptr; }));
    UIQueueTimer* bar = BarOf(timer);
    ASSERT_NE(bar->speedUpButton.get(), nullptr);
    // The bar's speed-up button: its own action hands the timer over, its window button opens
    // the window (the queue panel is folded here, so the tap is made for it).
    bar->speedUpButton->Click();
    UIWindow::Show(hub->uiWindows->speedUpItems.get(), true);
    ASSERT_TRUE(Step([&] { return WindowShown() && RowOf("3101") != nullptr; }));
    EXPECT_EQ(UISpeedUpItems::timerPressed, timer);

    UIItem* row = RowOf("3101");  // 300 s, 26 owned
    const std::string before = row->amount->text();
    const int left = timer->TimeLeft();
    row->useButton->Click();
    ASSERT_TRUE(Step([&] { return game.Items->GetItemsNoOwned("3101") == 25; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"3101","amount":1,"speedUpType":"upgrade"})");
    ASSERT_TRUE(Step([&] { return RowOf("3101") && RowOf("3101")->amount->text() != before; }));
    EXPECT_EQ(RowOf("3101"), row);  // refilled in place
    ASSERT_TRUE(Step([&] { return timer->TimeLeft() <= left - 300; }));
    EXPECT_TRUE(row->multiSpeedUpButton->gameObject().activeSelf());
    EXPECT_NE(row->multiSpeedUpLabel->text().find('x'), std::string::npos);

    // A day's speed-up finishes it: the window goes back by itself.
    UIItem* day = RowOf("3110");
    ASSERT_NE(day, nullptr);
    day->useButton->Click();
    ASSERT_TRUE(Step([&] { return timer->TimeLeft() <= 0; }));
    ASSERT_TRUE(Step([&] { return !WindowShown(); }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"3110","amount":1,"speedUpType":"upgrade"})");
}

TEST_F(SpeedUpItemsPomeloServer, AResearchSpedUpFromItsBarSendsResearchAndEndsTheWindow) {
    Connect();
    hub->StartResearch(1, 1);  // 90 s on the test server
    ASSERT_TRUE(Step([&] { return game.ResearchTimer && game.ResearchTimer->TimeLeft() > 0; }));
    // The start's refresh returns to the root window in a task of its own: let it run first.
    int frames = 0;
    Step([&] { return ++frames > 5; });
    const std::shared_ptr<QueueTimer> timer = game.ResearchTimer;
    hub->uiScripts->uiQueue->DisplayTimer(timer);
    ASSERT_TRUE(Step([&] { return BarOf(timer) != nullptr; }));
    BarOf(timer)->speedUpButton->Click();
    UIWindow::Show(hub->uiWindows->speedUpItems.get(), true);
    ASSERT_TRUE(Step([&] { return WindowShown() && RowOf("3000") != nullptr; }));
    EXPECT_EQ(UISpeedUpItems::timerPressed, timer);

    // 60 s of the 90: the pushed timer is shortened in place.
    const int left = timer->TimeLeft();
    RowOf("3000")->useButton->Click();
    ASSERT_TRUE(Step([&] { return timer->TimeLeft() <= left - 60; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"3000","amount":1,"speedUpType":"research"})");
    EXPECT_EQ(game.ResearchTimer, timer);

    // 300 s finish it: the window goes back by itself.
    ASSERT_NE(RowOf("3001"), nullptr);
    RowOf("3001")->useButton->Click();
    ASSERT_TRUE(Step([&] { return !WindowShown(); }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              R"({"id":"3001","amount":1,"speedUpType":"research"})");
    EXPECT_TRUE(Step([&] { return !GameManager::isResearchInProgress; }));
}

}  // namespace
}  // namespace zolt::test
