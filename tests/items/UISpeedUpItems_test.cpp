// The speed-up items window: which speed-ups a timer's class lists and in which order, the free
// speed-up row of a construction and its countdown, the video row's cut of the time left, the
// bar at the top, a march's window without a video row, and the return once the timer ends.
#include "city/ResearchTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/VIPState.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "items/Item.h"
#include "items/UIItem.h"
#include "items/UISpeedUpItems.h"
#include "items/UIVideoAdItem.h"
#include "marches/MarchTimer.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

// The catalogue: research speed-ups of 1 hour and 5 minutes, general ones of 1 hour and
// 5 minutes, a construction speed-up, two march speed-ups; some owned, some only in the store.
constexpr std::string_view kCatalogue = R"({
    "31": {"category": "speedUp", "seconds": 3600, "type": "research"},
    "32": {"category": "speedUp", "seconds": 300, "type": "research"},
    "33": {"category": "speedUp", "seconds": 3600},
    "34": {"category": "speedUp", "seconds": 300},
    "35": {"category": "speedUp", "seconds": 600, "type": "upgrade"},
    "36": {"category": "speedUp", "seconds": 60, "type": "train"},
    "50": {"category": "marchSpeedUp", "multiplier": 0.5},
    "51": {"category": "marchSpeedUp", "multiplier": 0.25}})";

// Opens the real window on timers built from JSON and reads its rows back as a list of names. The
// item catalogue, the video limits and the pressed timer are global state, so the constructor sets
// what the window reads and the destructor clears what would reach the next test.
class UISpeedUpItemsTest : public PushTest {
protected:
    UISpeedUpItemsTest() {
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(kCatalogue));
        game.Items->StoreItems(SharedJson(
            R"({"31": 100, "32": 20, "33": 100, "34": 20, "35": 40, "50": 50, "51": 30})"));
        // Item 31 is both owned and sold, 32 is only sold, and 36 is neither, so the lists below
        // can tell these cases apart.
        game.Items->PlayerItems = ParseJson(R"({"31": 2, "34": 1, "35": 3, "51": 1})");
        // A video cuts a tenth of the time left, held between 300 and 1800 seconds. With no
        // interval and no earlier viewing, a video may be shown at once, which the extra rows
        // depend on.
        game.VideoAdsSpeedupPercent = 0.1f;
        game.VideoAdsMinTimer = 300;
        game.VideoAdsMaxTimer = 1800;
        game.VideoAdsInterval = TimeSpan(0);
        game.LastViewedVideoAd = kZeroDateTime;
    }
    // These statics and the Game singleton outlive the fixture; a timer or flag left behind would
    // change what a later window shows.
    ~UISpeedUpItemsTest() override {
        UISpeedUpItems::timerPressed = nullptr;
        Game::Instance().VipState = nullptr;
        Game::Instance().BuildingTimers.clear();
        GameManager::isResearchInProgress = false;
    }

    UISpeedUpItems& Window() { return *UISpeedUpItems::instance; }
    // The pressed timer has to be set before the window is shown, because the window takes from it
    // what to list. The frames after that let the rows be built.
    void Open(std::shared_ptr<QueueTimer> timer) {
        UISpeedUpItems::timerPressed = std::move(timer);
        UIWindow::Show(UIHooks::Hub()->uiWindows->speedUpItems.get(), true);
        Step(3);
    }
    // The grid's rows in order: an item's id, or the extra row's name.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        GameObject& grid = Window().grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            GameObject* row = grid.GetChild(i);
            UIItem* item = row->GetComponent<UIItem>();
            // The free and video rows carry no item, so they are listed by object name and their
            // place in the order can be checked too.
            rows.push_back(item && item->Item ? item->Item->Id : row->name());
        }
        return rows;
    }
    // Makes a timer that the game does not know about, which is enough for EntriesFor. The doubled
    // braces are literal ones for fmt; only the single pair takes the seconds.
    static std::shared_ptr<UpgradeBuildingTimer> Construction(int left) {
        return std::make_shared<UpgradeBuildingTimer>(
            ParseJson(fmt::format(R"({{"time_left": {}, "tile_id": 0, "type_id": 1, "level": 2}})",
                                  left)),
            1);
    }
    // A construction the model runs: the bar at the top shows and ticks.
    static std::shared_ptr<UpgradeBuildingTimer> Building(int left) {
        auto timer = Construction(left);
        // A second call replaces the construction under the same key, so one runs at a time.
        Game::Instance().BuildingTimers[1] = timer;
        return timer;
    }
};

TEST_F(UISpeedUpItemsTest, EachTimerClassListsItsOwnSpeedUpsBeforeTheGeneralOnesFewestSecondsFirst) {
    const auto ids = [](const QueueTimer* timer) {
        std::vector<std::string> out;
        // EntriesFor works from the timer alone, so no window is opened here. The suffix shows
        // whether an entry came from the player's items or from the store.
        for (const auto& item : UISpeedUpItems::EntriesFor(timer))
            out.push_back(item->Id + (item->ItemKind == ItemKind::MyItem ? " owned" : " store"));
        return out;
    };
    const ResearchTimer research(ParseJson(R"({"time_left": 900})"));
    // Research items come first (300 s, then 3600 s), then the general ones in the same order.
    // Seconds outrank ownership: 32 from the store stands before the owned 31. Item 31 is also on
    // sale but appears once, as owned.
    EXPECT_EQ(ids(&research), (std::vector<std::string>{"32 store", "31 owned", "34 owned",
                                                         "33 store"}));
    EXPECT_EQ(ids(Construction(60).get()),
              (std::vector<std::string>{"35 owned", "34 owned", "33 store"}));
    const MarchTimer march(ParseJson(R"({"id": 5, "type": 1, "time_left": 60})"));
    EXPECT_EQ(ids(&march), (std::vector<std::string>{"51 owned", "50 store"}));
    EXPECT_TRUE(ids(nullptr).empty());
    // A timer of the base class has no speed-ups of its own and does not get the general ones
    // either.
    const QueueTimer plain;
    EXPECT_TRUE(ids(&plain).empty());
}

TEST_F(UISpeedUpItemsTest, TheExtraRowsStandFirstAndTheFreeRowCountsDownToTheFreeMinutes) {
    Open(Building(600));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"_item_free_speed_up", "_item_video", "35", "34",
                                                "33"}));
    UIItem& free = *Window().goFreeSpeedUpItem;
    ASSERT_NE(Window().freeSpeedUpButton.get(), nullptr);
    // Of the 600 s, the last 300 are free, so 300 remain to wait. After 1.1 s that is just under
    // 299, shown as 04:5 and one more digit; rfind from position 0 checks only the start of the
    // text, so the last digit may vary.
    RunFor(1.1);
    // About five minutes to go beyond the free five.
    EXPECT_EQ(free.description->text().rfind(
                  ScriptLocalization::FreeSpeedUpAvailableSpeedUpWindow() + " [b]04:5", 0),
              0u)
        << free.description->text();
    EXPECT_FALSE(Window().freeSpeedUpButton->isEnabled());
    // About 301 s have now passed, leaving just under 299, which is inside the free five minutes.
    RunFor(300);
    EXPECT_EQ(free.description->text(), ScriptLocalization::UseFREESpeedUpWindow());
    EXPECT_TRUE(Window().freeSpeedUpButton->isEnabled());
    UIWindow::GoBack();
    Step(2);

    // A VIP level of ten free minutes frees ten minutes at once.
    Game::VIPLevels[3] = VipLevel(ParseJson(R"({"benefits": {"freeSpeedUp": 10}})"));
    // Ten free minutes are 600 s, as long as the whole construction, so the button is ready
    // without waiting. The level counts through a VIP state that is set to active.
    Game& game = Game::Instance();
    game.VipState = std::make_shared<VIPState>();
    game.VipState->Level = 3;
    game.VipState->IsActive = true;
    Open(Building(600));
    RunFor(1.1);
    EXPECT_EQ(Window().goFreeSpeedUpItem->description->text(),
              ScriptLocalization::UseFREESpeedUpWindow());
    EXPECT_TRUE(Window().freeSpeedUpButton->isEnabled());
}

TEST_F(UISpeedUpItemsTest, TheVideoRowAnnouncesItsCutOrTheFreeVariant) {
    // A tenth of 10000 is 1000 and stands. A tenth of 60000 is 6000, lowered to the maximum of
    // 1800. A tenth of 2000 is 200, raised to 300. For 250 the minimum of 300 would exceed the
    // time left, so the cut is 250.
    const std::tuple<int, int> cuts[] = {{10000, 1000}, {60000, 1800}, {2000, 300}, {250, 250}};
    for (const auto& [left, cut] : cuts)
        EXPECT_EQ(UIVideoAdItem::VideoSeconds(left, 0.1f, 300, 1800), cut) << left;

    GameManager::isResearchInProgress = true;
    Open(std::make_shared<ResearchTimer>(ParseJson(R"({"time_left": 60000})")));
    RunFor(1.1);
    UIVideoAdItem& video = *Window().goVideoItem;
    EXPECT_TRUE(video.normalButton->gameObject().activeSelf());
    EXPECT_FALSE(video.freeButton->gameObject().activeSelf());
    // A tenth of the 60000 s would be about 6000, so the text has to announce the capped 1800.
    EXPECT_NE(video.description->text().find("[b]" + Utils::FormatTime(1800) + "[/b]"),
              std::string::npos);
    UIWindow::GoBack();
    Step(2);

    // A tenth of 201 s is raised to the minimum of 300, more than is left, so one video would
    // finish the research and the free variant is shown.
    Open(std::make_shared<ResearchTimer>(ParseJson(R"({"time_left": 201})")));
    RunFor(1.1);
    // The row is fetched again because closing the window removed the earlier rows; the reference
    // taken before GoBack must not be used here.
    UIVideoAdItem& free = *Window().goVideoItem;
    EXPECT_FALSE(free.normalButton->gameObject().activeSelf());
    EXPECT_TRUE(free.freeButton->gameObject().activeSelf());
    EXPECT_EQ(free.title->text(), ScriptLocalization::WatchAdFreeTitle());
}

TEST_F(UISpeedUpItemsTest, AMarchHasNoVideoRowAndNoTimerShowsAnEmptyWindow) {
    // The video limits would allow a video here, so the missing row is due to the timer being a
    // march.
    Open(std::make_shared<MarchTimer>(ParseJson(R"({"id": 5, "type": 1, "time_left": 600})")));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"51", "50"}));
    UIWindow::GoBack();
    Step(2);
    EXPECT_TRUE(Rows().empty());  // a closed window keeps no rows

    // A null timer is accepted: the window opens and lists nothing.
    Open(nullptr);
    EXPECT_TRUE(Rows().empty());
    // A video may not be shown yet: no video row for a research either.
    Game::Instance().VideoAdsInterval = std::chrono::duration_cast<TimeSpan>(std::chrono::hours(1));
    // With an interval of one hour and the last viewing set to now, the next video is an hour
    // away.
    Game::Instance().LastViewedVideoAd = Utils::ServerNow();
    UIWindow::GoBack();
    Step(2);
    Open(std::make_shared<ResearchTimer>(ParseJson(R"({"time_left": 900})")));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"32", "31", "34", "33"}));
}

TEST_F(UISpeedUpItemsTest, TheBarShowsTheTimerAndTheWindowGoesBackWhenItEnds) {
    GameManager::isResearchInProgress = true;
    const auto research = std::make_shared<ResearchTimer>(ParseJson(R"({"time_left": 3})"));
    Open(research);
    GameManager::isResearchInProgress = false;
    // Makes sure the window is up before time runs, so that the check after it proves a return and
    // not a window that never opened.
    ASSERT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->speedUpItems.get());
    EXPECT_EQ(Window().timeDisplayHolder->height(), UISpeedUpItems::kTimerHolderHeight);
    EXPECT_EQ(Window().timerDisplay->QueueTimer(), research);
    // Every row speeds up the window's timer.
    for (UIItem* row : Window().grid->gameObject().GetComponentsInChildren<UIItem>())
        if (row->Item) EXPECT_EQ(row->Timer, research);
    // Four seconds carry the 3 s timer past its end; nothing else in the test closes the window.
    RunFor(4);
    EXPECT_NE(UIWindow::current(), UIHooks::Hub()->uiWindows->speedUpItems.get());
    // The bar lets go of the timer when the window goes, while the static timerPressed still holds
    // it until the fixture clears it.
    EXPECT_EQ(Window().timerDisplay->QueueTimer(), nullptr);
    EXPECT_EQ(UISpeedUpItems::timerPressed, research);  // kept after the window closed
}

}  // namespace
}  // namespace zolt::test
