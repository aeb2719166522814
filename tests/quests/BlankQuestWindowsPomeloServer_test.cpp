// The quest, event and leaderboard windows opened as the player opens them, against the real
// Pomelo test server while the login data's events run: each page of the quests window, a
// quest's details from its row, each kind's event window as the events list opens it with its
// prizes, how-it-works and members windows, and a ranking from its board's button; none leaves a
// label without text or a button without a caption or a picture (a ranked row's tap area is the
// row itself, which its labels show); last, the daily-reward calendar as it shows a watched
// video's double reward.
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "quests/EventWindowHooks.h"
#include "quests/QuestDisplay.h"
#include "quests/UICityQuests.h"
#include "quests/UIDailyReward.h"
#include "quests/UIDailyRewardsModal.h"
#include "quests/UIEmpireQuests.h"
#include "quests/UIGameEventAllianceMembers.h"
#include "quests/UIGameEventDescription.h"
#include "quests/UIGameEventEventLeaders.h"
#include "quests/UIGameEventHowItWorks.h"
#include "quests/UIGameEventWindow.h"
#include "quests/UILeaderboardButton.h"
#include "quests/support/QuestFixture.h"
#include "support/BlankWidgets.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using Type = UIEmpireQuests::QuestsType;
using Kind = GameEvent::EventType;
namespace w = engine::widgets;

class BlankQuestWindowsPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        ClearQuestState(hub, /*slots=*/true);
        EventWindowHooks::Reset();
        GameManager::UpdateEventPoints.RemoveAll();
        GameManager::UpdateLeaderboardDetails.RemoveAll();
        GameManager::UpdateLeaderboardsLeaders.RemoveAll();
        game.AllianceEventMembers = nullptr;
        engine::Preferences::DeleteKey(UIDailyRewardsModal::kVideoKey);
    }
    UIWindows& Windows() { return *hub->uiWindows; }
    UIGameEventWindow& EventWindow() { return *hub->uiScripts->uiGameEvent; }

    void ShowQuestsPage(Type type) {
        UIWindow::ShowClean(Windows().empireQuests.get(), true);
        hub->uiScripts->uiEmpireQuests->PickQuestsTypes(type);
    }
    // A tap on the city quests page's first row that is (or is not) completed.
    void TapCityQuest(bool completed) {
        ShowQuestsPage(Type::CityQuests);
        auto* page = Windows().cityQuests->gameObject().GetComponent<UICityQuests>();
        ASSERT_TRUE(Step([&] { return !page->questRows.empty(); }));
        for (const auto& row : page->questRows)
            if (row && (row->collectButton != nullptr) == completed) {
                row->gameObject().GetComponent<w::Button>()->Click();
                return;
            }
        FAIL() << "no such city quest row";
    }
    // The event window of that kind, as the events list's button opens it: the pick, then the
    // window.
    void OpenEvent(Kind kind) {
        UIWindow::ShowClean(nullptr, true);
        EventWindow().PickEventType(kind);
        UIWindow::Show(Windows().eventWindow.get(), true);
    }
};

TEST_F(BlankQuestWindowsPomeloServer, EachWindowShowsItsTextsWhereThePlayerOpensIt) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    app->clock().SetUtcNow(*Utils::GetDateValue("2027-01-15T09:30:00.000Z"));
    ASSERT_TRUE(
        Step([&] { return !hub->cityQuests.empty() && GameManager::TaskQueue().Count() == 0; }));

    // A button of an event window's block, once the events list has opened that kind.
    const auto tapBlock = [&](Kind event, auto block) {
        OpenEvent(event);
        auto* shown = block(EventWindow());
        ASSERT_NE(shown, nullptr);
        shown->button->Click();
    };
    const auto leaders = [](UIGameEventWindow& window) {
        return window.eventLeadersPrizesComponentSingle.get();
    };
    struct Opening {
        const char* what;
        std::function<void()> open;
        engine::Ref<w::Panel> window;
        std::function<bool(std::string_view)> meantToBeEmpty = {};
    };
    const std::vector<Opening> openings{
        {"the city quests", [&] { ShowQuestsPage(Type::CityQuests); }, Windows().empireQuests},
        {"the daily quests", [&] { ShowQuestsPage(Type::DailyQuests); }, Windows().empireQuests},
        {"the alliance quests", [&] { ShowQuestsPage(Type::AllianceQuests); },
         Windows().empireQuests},
        {"the VIP quests", [&] { ShowQuestsPage(Type::VipQuests); }, Windows().empireQuests},
        {"the daily tasks", [&] { ShowQuestsPage(Type::DailyTasks); }, Windows().empireQuests},
        {"a completed quest's details", [&] { TapCityQuest(true); }, Windows().questDetails},
        {"an open quest's details", [&] { TapCityQuest(false); }, Windows().questDetails},
        {"the lord event", [&] { OpenEvent(Kind::UserEvent); }, Windows().eventWindow},
        {"the alliance event", [&] { OpenEvent(Kind::AllianceEvent); }, Windows().eventWindow},
        {"the kingdom event", [&] { OpenEvent(Kind::KVKEvent); }, Windows().eventWindow},
        {"the lord event's ranking prizes", [&] { tapBlock(Kind::UserEvent, leaders); },
         Windows().eventPrizes},
        {"the alliance event's ranking prizes", [&] { tapBlock(Kind::AllianceEvent, leaders); },
         Windows().eventPrizes},
        {"the alliance event's members",
         [&] {
             tapBlock(Kind::AllianceEvent, [](UIGameEventWindow& window) {
                 return window.membersParticipationComponent.get();
             });
         },
         engine::Ref<w::Panel>(EventWindow().eventAllianceMembers->GetComponent<w::Panel>())},
        {"the kingdom event's how it works",
         [&] {
             tapBlock(Kind::KVKEvent,
                      [](UIGameEventWindow& window) { return window.howItWorksComponent.get(); });
         },
         engine::Ref<w::Panel>(EventWindow().eventHowItWorks->GetComponent<w::Panel>())},
        {"a ranking from its board",
         [&] {
             UIWindow::ShowClean(Windows().leaderboards.get(), true);
             auto* board =
                 Windows().leaderboards->gameObject().GetComponentInChildren<UILeaderboardButton>();
             ASSERT_NE(board, nullptr);
             board->OnClick();
         },
         Windows().leaderboardDetails,
         [](std::string_view place) { return place.ends_with("/Member/Tap Area"); }},
        {"the calendar's double reward",
         [&] {
             UIWindow::ShowClean(nullptr, true);
             engine::Preferences::SetString(UIDailyRewardsModal::kVideoKey, "");
             UIWindow::Show(Windows().dailyRewardsModal.get(), false);
             UIDailyRewardsModal& calendar = *hub->uiScripts->uiDailyRewardsModal;
             ASSERT_TRUE(Step([&] {
                 return calendar.rewardToCollect &&
                        calendar.rewardToCollect->rewardCollectedDoubleText->activeSelf();
             }));
         },
         Windows().dailyRewardsModal},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        opening.open();
        ASSERT_FALSE(HasFatalFailure());
        engine::GameObject& window = opening.window->gameObject();
        ASSERT_TRUE(Step([&] { return window.activeInHierarchy() && !GameManager::isUIBlocked; }));
        EXPECT_EQ(BlankWidgetsOnceFilled(app->app(), window, opening.meantToBeEmpty),
                  std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace zolt::test
