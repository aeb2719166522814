// The daily reward calendar on the game scene, from the login data: the looks and day labels of
// the tiles before, at and after today's reward, collected or not; the calendars it cannot show
// whole; a collect that never reached the server; closing a calendar with nothing to collect.
#include "core/Game.h"
#include "core/HubHooks.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "quests/UIDailyReward.h"
#include "quests/UIDailyRewardsModal.h"
#include "quests/support/QuestFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Preferences;
constexpr std::string_view kVideo = UIDailyRewardsModal::kVideoKey;

class DailyRewards : public QuestTest {
protected:
    DailyRewards() {
        Game::Instance().Items->ItemDetails(SharedJson(
            R"({"2402": {"category": "teleport", "type": "beginner"},
                "3001": {"category": "teleport", "type": "beginner"}})"));
        Preferences::DeleteKey(kVideo);
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
    }
    ~DailyRewards() override {
        Game& game = Game::Instance();
        game.Items->ItemDetails(nullptr);
        game.DailyRewards = nullptr;
        game.isDailyBonusAvailable = false;
        Preferences::DeleteKey(kVideo);
    }

    // A calendar of days 1 to `days`, the items taking turns; today's reward is `today`.
    static void Login(int days, int today, int inARow, bool available) {
        std::string rewards;
        for (int day = 1; day <= days; ++day)
            rewards += fmt::format(R"({}{{"day": {}, "itemId": "{}"}})", day > 1 ? "," : "", day,
                                   day % 2 ? "2402" : "3001");
        Calendar("[" + rewards + "]", today, inARow, available);
    }
    static void Calendar(const std::string& rewards, int today, int inARow, bool available) {
        Game& game = Game::Instance();
        game.DailyRewards = SharedJson(rewards);
        game.CurrentRewardToBeCollectedForDailyReward = today;
        game.CurrentDayInARow = inARow;
        game.CurrentDayInARowForDailyReward = inARow;
        game.isDailyBonusAvailable = available;
    }
    UIDailyRewardsModal& Modal() { return *hub->uiScripts->uiDailyRewardsModal; }
    engine::widgets::Panel* Window() { return hub->uiWindows->dailyRewardsModal.get(); }
    void Open() {
        UIWindow::Show(Window(), false);
        Step(2);
    }
    // Each tile: "collect", "collected" or "locked", and its day label's number.
    std::vector<std::string> Tiles() {
        std::vector<std::string> out;
        for (const auto& held : Modal().rewards) {
            UIDailyReward* tile = held.get();
            if (!tile) continue;
            std::string look = tile->rewardLock->activeSelf() ? "locked"
                               : tile->rewardCollected->gameObject().activeSelf() ? "collected"
                                                                                  : "collect";
            const std::string& day = tile->dayLabel->text();
            out.push_back(look + " " + day.substr(day.rfind(' ') + 1));
        }
        return out;
    }
    bool ButtonsEnabled() {
        return Modal().collectButton->isEnabled() && Modal().videoAdButton->isEnabled();
    }

    std::vector<std::string> dialogs;
};

TEST_F(DailyRewards, TheTilesFollowTodaysRewardAndTheDaysInARow) {
    const std::string inARow = ScriptLocalization::Replace(
        ScriptLocalization::DailyRewardsDaysInARow(), "{DAYS}", "3 " + ScriptLocalization::Days());
    struct Case {
        int today;
        bool available;
        std::string text;
        std::vector<std::string> tiles;
    };
    const Case cases[] = {
        // Today first: the labels start at the days in a row.
        {1, true, ScriptLocalization::DailyRewardsInfoText(),
         {"collect 3", "locked 4", "locked 5", "locked 6", "locked 7"}},
        // In the middle: one lower.
        {3, true, inARow, {"collected 2", "collected 3", "collect 4", "locked 5", "locked 6"}},
        // Collected already: today's tile takes the days in a row, the later ones count on.
        {3, false, inARow, {"collected 2", "collected 3", "collected 3", "locked 4", "locked 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("today {}, available {}", c.today, c.available));
        Login(5, c.today, 3, c.available);
        Open();
        EXPECT_EQ(Modal().daysInARowText->text(), c.text);
        EXPECT_EQ(Tiles(), c.tiles);
        EXPECT_EQ(ButtonsEnabled(), c.available);
        EXPECT_EQ(Modal().isCollected, !c.available);
        ASSERT_NE(Modal().rewardToCollect.get(), nullptr);
        EXPECT_EQ(Modal().rewardToCollect->gameObject().name(),
                  "Day: " + std::to_string(c.today));
        EXPECT_EQ(Modal().rewardToCollect->activeButton.get() != nullptr, c.available);
        // The two-button bar: no like button.
        EXPECT_EQ(Modal().likeButton.get(), nullptr);
        EXPECT_TRUE(Modal().twoButtons->activeSelf());
        UIWindow::Hide(Window());
        Step(2);
        ASSERT_FALSE(Modal().isActive);
        EXPECT_EQ(Modal().grid->gameObject().childCount(), 0u);
    }
    // The reward items by day.
    const auto item = Game::Instance().Items->GetItem("2402");
    Login(5, 1, 3, true);
    Open();
    EXPECT_EQ(Modal().GetRewardForDay(3)->Id, "2402");
    EXPECT_EQ(Modal().GetRewardForDay(9), nullptr);
    EXPECT_EQ(Modal().rewards[0]->rewardIconSprite->spriteName(), item->GetIconSpriteName());
    EXPECT_EQ(Modal().rewards[0]->rewardLabel->text(), item->GetTitle());
}

// A streak at the 32-bit limit once overflowed the calendar's day counters (an abort under
// UBSan): the login keeps it within the calendar's reach, and the rest of the bonus lands.
TEST_F(DailyRewards, TheLoginKeepsTheStreakWithinTheCalendar) {
    constexpr std::int64_t kMost = 2147483647 - 30;
    struct Case {
        const char* days;     // the JSON text of "daysInARow"
        std::int64_t streak;  // what the login keeps
        bool logged;
    };
    const Case cases[] = {
        {"-2147483648", 0, true},
        {"-1", 0, true},
        {"0", 0, false},
        {"1", 1, false},
        {"2147483617", kMost, false},
        {"2147483618", kMost, true},
        {"2147483647", kMost, true},
        {"9999999999", kMost, true},
        {R"("abc")", 0, false},
        {"null", 0, false},
    };
    std::string rewards;
    for (int day = 1; day <= 30; ++day)
        rewards += fmt::format(R"({}{{"day": {}, "itemId": "2402"}})", day > 1 ? "," : "", day);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        for (const bool available : {true, false}) {
            engine::LogCapture log;
            Game& game = Game::Instance();
            game.CurrentDayInARow = game.CurrentDayInARowForDailyReward = 77;
            hub->LoadInitCity(ParseJson(fmt::format(
                R"({{"dailyBonus": {{"daysInARow": {}, "available": {}, "rewardId": 15,
                    "rewards": [{}]}}}})",
                c.days, available, rewards)));
            EXPECT_EQ(game.CurrentDayInARow, c.streak);
            EXPECT_EQ(game.CurrentDayInARowForDailyReward, c.streak);
            EXPECT_EQ(log.Count("\"daysInARow\""), c.logged ? 1u : 0u);
            EXPECT_EQ(game.isDailyBonusAvailable, available);
            EXPECT_EQ(game.CurrentRewardToBeCollectedForDailyReward, 15);
            // Every tile counts on from the streak, today's in the middle of the 30.
            Open();
            const auto tiles = Tiles();
            ASSERT_EQ(tiles.size(), 30u);
            const std::int64_t last = available ? c.streak - 1 + 29 : c.streak + 15;
            EXPECT_EQ(tiles.back(), "locked " + std::to_string(last));
            UIWindow::Hide(Window());
            Step(2);
        }
    }
}

TEST_F(DailyRewards, CalendarsThatCannotBeShownWholeShowWhatTheyCan) {
    Login(31, 1, 1, true);
    Open();
    EXPECT_EQ(Tiles().size(), 30u);
    EXPECT_EQ(Modal().grid->gameObject().childCount(), 30u);
    EXPECT_EQ(log.Count("daily rewards: the calendar holds 1 days more than the 30 shown"), 1u);
    UIWindow::Hide(Window());
    Step(2);

    // A repeated day keeps its first item; an unknown item gives a tile without icon or title.
    Calendar(R"([{"day": 1, "itemId": "2402"}, {"day": 1, "itemId": "3001"},
                 {"day": 2, "itemId": "9999"}, 7, {"day": 3}])",
             1, 1, true);
    Open();
    EXPECT_EQ(Modal().rewardItems.size(), 3u);
    EXPECT_EQ(Modal().GetRewardForDay(1)->Id, "2402");
    EXPECT_EQ(log.Count("daily rewards: day 1 comes again; its first reward is kept"), 1u);
    EXPECT_EQ(log.Count("daily rewards: day 2 gives item \"9999\", which the catalogue lacks"), 1u);
    EXPECT_EQ(log.Count("daily rewards: a calendar entry is 7, not a day; skipped"), 1u);
    UIDailyReward& unknown = *Modal().rewards[1];
    EXPECT_EQ(unknown.rewardIconSprite->spriteName(), "");
    EXPECT_EQ(unknown.rewardLabel->text(), "");
    UIWindow::Hide(Window());
    Step(2);

    for (const char* empty : {"[]", "{}"}) {
        Calendar(empty, 1, 1, true);
        Open();
        EXPECT_TRUE(Tiles().empty());
        EXPECT_EQ(Modal().rewardToCollect.get(), nullptr);
        UIWindow::Hide(Window());
        Step(2);
    }
    EXPECT_EQ(log.Count("daily rewards: the calendar is empty; no day is shown"), 2u);
}

TEST_F(DailyRewards, ACollectThatIsNeverSentKeepsTheWatchedVideo) {
    using Action = void (UIDailyRewardsModal::*)();
    const Action actions[] = {&UIDailyRewardsModal::CollectDailyReward,
                              &UIDailyRewardsModal::CloseAndCollectDailyReward};
    for (const Action action : actions) {
        Login(5, 3, 3, true);
        Open();
        // Watched while the calendar is open (the check at the end of the login comes later).
        Preferences::SetString(kVideo, "");
        dialogs.clear();
        (Modal().*action)();
        EXPECT_FALSE(ButtonsEnabled());
        Step(3);
        // No connection: the dialog, the calendar hidden, nothing collected, the video kept.
        EXPECT_EQ(dialogs, std::vector<std::string>{ScriptLocalization::ActionNotCompleted() +
                                                    " / " +
                                                    ScriptLocalization::PleaseTryAgainLater()});
        EXPECT_FALSE(Modal().isActive);
        EXPECT_TRUE(Game::Instance().isDailyBonusAvailable);
        EXPECT_TRUE(Preferences::HasKey(kVideo));
    }
    // Opened with the video watched: collected at once, and kept when it is not sent.
    dialogs.clear();
    Open();
    Step(3);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(Modal().isActive);
    EXPECT_FALSE(Modal().isRunningDailyReward);
    EXPECT_TRUE(Preferences::HasKey(kVideo));
}

TEST_F(DailyRewards, ClosingWithNothingToCollectOnlyCloses) {
    Login(5, 3, 3, false);
    Open();
    ASSERT_TRUE(Modal().isActive);
    Modal().CollectDailyReward();
    Step(3);
    EXPECT_TRUE(Modal().isActive);
    Modal().CloseAndCollectDailyReward();
    Step(3);
    EXPECT_FALSE(Modal().isActive);
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
}  // namespace zolt::test
