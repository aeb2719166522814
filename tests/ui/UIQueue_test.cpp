// The city's queue of timer bars in the game scene: the group of bars and its button, each bar's
// state by its timer's kind, time and the player, the bars' names and order, the video offer's
// choice, the onboarding's bar, the end of a bar, the idle rows through a full task queue, and
// the bars' actions. Read through the queue's `Dump`.
#include "ui/UIQueue.h"
#include "city/BuildingFactory.h"
#include "city/HealTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/VIPState.h"
#include "core/VipLevel.h"
#include "core/support/PushFixture.h"
#include "data/StringExtensions.h"
#include "data/Utils.h"
#include "engine/Audio.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "marches/GatheringTimer.h"
#include "marches/MarchTimer.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "quests/DailyQuestTimer.h"
#include "ui/QueueBarParts.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

// The text of a dump line between `open` and the next `close`; empty when it has none.
std::string Between(std::string_view text, std::string_view open, char close) {
    const std::size_t at = text.find(open);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + open.size();
    return std::string(text.substr(from, text.find(close, from) - from));
}

class QueueTest : public PushTest {
protected:
    QueueTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        queue = UIHooks::Hub()->uiScripts->uiQueue.get();
        // The scene's start offered idle rows; each test starts from an empty queue, once the
        // blocker has faded away.
        queue->ClearQueue();
        RunFor(0.3);
        VideosAvailable(false);
        engine::Audio::ClearPlayed();
    }
    ~QueueTest() override {
        Game& game = Game::Instance();
        game.VideoAdsMinTimer = 0;
        game.VipState = nullptr;
        Game::VIPLevels.clear();
        game.MarchTimers.clear();
        game.GatheringTimers.clear();
        game.StartRallyTimers.clear();
        game.User = nullptr;
        QueueHooks::Reset();
        UIQueue::OnChildAdd = nullptr;
        GameManager::isOnboardingActive = false;
    }

    template <typename T>
    static std::shared_ptr<T> Timer(int left, int full = 1200, std::string_view extra = "") {
        auto timer = std::make_shared<T>(
            ParseJson(fmt::format(R"({{"time_left": {}, "real_time": {}{}}})", left, full, extra)));
        return timer;
    }
    static std::shared_ptr<UpgradeBuildingTimer> Construction(int left, int helps = 0) {
        return std::make_shared<UpgradeBuildingTimer>(
            ParseJson(fmt::format(R"({{"time_left": {}, "real_time": 1200, "tile_id": 5,
                "type_id": 5, "level": 3, "helps_requested": {}}})",
                                  left, helps)),
            1);
    }
    std::shared_ptr<QueueTimer> Show(std::shared_ptr<QueueTimer> timer) {
        queue->DisplayTimer(timer);
        return timer;
    }

    // The rows in the grid's order, each as its dump reads: the name, the state (with "video"
    // while chosen for the offer), the fill's colour, the time and the buttons shown ("-off"
    // when disabled).
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (GameObject* child : queue->queueGrid->GetChildList()) {
            const std::string dump = engine::widgets::Dump(*child, {.includeInactive = false});
            std::string row = child->name() + " " + Between(dump, "[queue timer ", ']');
            std::string fill = Between(dump, "Fill [sprite \"", '"');
            if (fill.starts_with("progress_bar_")) fill = fill.substr(13);
            row += " " + fill + " " + Between(dump, "Time [label \"", '"');
            std::size_t start = 0;
            while (start < dump.size()) {
                std::size_t end = dump.find('\n', start);
                std::string_view line(dump.data() + start, end - start);
                start = end + 1;
                if (line.find("[button") == std::string_view::npos) continue;
                while (line.front() == ' ') line.remove_prefix(1);
                row += " [" + std::string(line.substr(0, line.find(" ["))) +
                       (line.find("[button disabled]") != std::string_view::npos ? "-off]" : "]");
            }
            rows.push_back(row);
        }
        return rows;
    }
    GameObject* GroupButton() const { return queue->progressBarGroupButton.get(); }
    std::string GroupText() const { return queue->uiProgressBarGroupButton->buttonLabel->text(); }
    int PanelHeight() const { return queue->heightModifier->height(); }
    static void InAlliance(bool inAlliance) { GiveUser(1, inAlliance ? 7 : 0); }
    // Whether the player may watch a rewarded video now (the last one watched long ago, or just
    // now with an hour's interval).
    static void VideosAvailable(bool available) {
        Game& game = Game::Instance();
        game.LastViewedVideoAd = available ? kZeroDateTime : Utils::ServerNow();
        game.VideoAdsInterval = available ? TimeSpan(0) : std::chrono::hours(1);
    }

    UIQueue* queue = nullptr;
};

TEST_F(QueueTest, ThreeBarsWithTheGroupClosedShowTwoAndTheGroupButton) {
    for (int left : {100, 200, 300}) Show(Timer<DailyQuestTimer>(left));
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "100 Default blue 01:39 [Speed Up]",
                          "200 Default blue 03:19 [Speed Up]",
                          "300 Default blue 04:59 [Speed Up]",
                      }));
    RunFor(0.3);
    EXPECT_EQ(PanelHeight(), 60 * 2 + 12);  // the third bar left the height as it was
    EXPECT_FALSE(GroupButton()->activeSelf());
    RunFor(0.3);
    ASSERT_TRUE(GroupButton()->activeSelf());
    EXPECT_EQ(GroupText(),
              "1 " + StringExtensions::ToLowerInvariant(ScriptLocalization::MoreButton()));

    engine::widgets::Click(*GroupButton());
    RunFor(0.2);
    EXPECT_EQ(PanelHeight(), 60 * 3 + 12);
    EXPECT_EQ(GroupText(), ScriptLocalization::Close());
    engine::widgets::Click(*GroupButton());
    RunFor(0.2);
    EXPECT_EQ(PanelHeight(), 60 * 2 + 12);
    EXPECT_EQ(GroupText(),
              "1 " + StringExtensions::ToLowerInvariant(ScriptLocalization::MoreButton()));
}

TEST_F(QueueTest, AConstructionEntersTheFreeStateWithinTheFreeMinutes) {
    struct Case {
        const char* what;
        int left;
        std::optional<std::uint32_t> vipMinutes;  // an active VIP level's free minutes
        std::string first;                        // the first row after the first update
    };
    const Case cases[] = {
        {"4:59 without VIP", 299, std::nullopt, "1 FreeSpeedUp purple 04:58 [Free Speed Up]"},
        {"5:01 without VIP", 302, std::nullopt, "100 Default blue 01:39 [Speed Up]"},
        {"4:59 with VIP of 0 minutes", 299, 0, "100 Default blue 01:39 [Speed Up]"},
        {"9:59 with VIP of 10 minutes", 599, 10, "1 FreeSpeedUp purple 09:58 [Free Speed Up]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        queue->ClearQueue();
        Game& game = Game::Instance();
        game.VipState = nullptr;
        if (c.vipMinutes) {
            Game::VIPLevels[3] = VipLevel(
                ParseJson(fmt::format(R"({{"benefits": {{"freeSpeedUp": {}}}}})", *c.vipMinutes)));
            game.VipState = std::make_shared<VIPState>();
            game.VipState->Level = 3;
            game.VipState->IsActive = true;
        }
        Show(Timer<DailyQuestTimer>(100));
        Show(Construction(c.left));
        Step();
        EXPECT_EQ(Rows().front(), c.first);
    }
}

TEST_F(QueueTest, HelpIsOfferedToMembersOfAnAllianceUntilTheTimerWasHelped) {
    struct Case {
        const char* what;
        bool inAlliance;
        std::function<std::shared_ptr<QueueTimer>()> timer;  // made when the case runs
        std::string row;
    };
    const Case cases[] = {
        {"healing outside an alliance", false, [] { return Timer<HealTroopsTimer>(900); },
         "900 Default blue 14:59 [Speed Up]"},
        {"healing in an alliance", true, [] { return Timer<HealTroopsTimer>(900); },
         "2 Help orange 14:59 [Help]"},
        {"healing already helped", true,
         [] { return Timer<HealTroopsTimer>(900, 1200, R"(, "helps_requested": 2)"); },
         "900 Default blue 14:59 [Speed Up]"},
        {"a healing of 4:59 has no free state", false, [] { return Timer<HealTroopsTimer>(299); },
         "299 Default blue 04:58 [Speed Up]"},
        {"a construction in an alliance", true, [] { return Construction(900); },
         "2 Help orange 14:59 [Help]"},
        {"a quest never asks", true, [] { return Timer<DailyQuestTimer>(900); },
         "900 Default blue 14:59 [Speed Up]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        queue->ClearQueue();
        InAlliance(c.inAlliance);
        Show(c.timer());
        Step();
        EXPECT_EQ(Rows(), std::vector<std::string>{c.row});
    }
    // Helped meanwhile: back to the default, named by its seconds left.
    queue->ClearQueue();
    InAlliance(true);
    auto helped = Construction(900);
    Show(helped);
    Step();
    helped->SetHelpsRequested(1);
    RunFor(1.0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"898 Default blue 14:58 [Speed Up]"});
}

TEST_F(QueueTest, MarchesGatheringsAndRallyStartsTheirIconsAndButtons) {
    auto rally = std::make_shared<Rally>(ParseJson(R"({"owner": {"id": 40}, "minutes": 15})"));
    const auto start = [rally] {
        auto timer = std::make_shared<StartRallyTimer>(rally);
        timer->SetTimeLeft(600);
        timer->SetRealTime(900);
        return timer;
    };
    const auto march = [](int type) {
        return [type] { return Timer<MarchTimer>(90, 120, fmt::format(R"(, "type": {})", type)); };
    };
    struct Case {
        std::function<std::shared_ptr<QueueTimer>()> timer;  // made when the case runs
        std::string icon;
        std::string row;
    };
    const Case cases[] = {
        {march(1), "attack_icon", "90 Default blue 01:29 [Speed Up]"},
        {march(5), "scout_icon", "90 Default blue 01:29 [Speed Up]"},
        {march(8), "gather_icon", "90 Default blue 01:29 [Speed Up]"},
        {march(12), "queue_reinforce_icon", "90 Default blue 01:29 [Speed Up]"},
        {march(14), "queue_rally_icon", "90 Default blue 01:29 [Speed Up-off]"},
        {[] { return Timer<GatheringTimer>(90); }, "gather_icon",
         "90 Default blue 01:29 [Speed Up-off]"},
        {start, "queue_rally_icon", "600 Default blue 09:59 [Details]"},
    };
    InAlliance(true);  // none of them asks for help
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        queue->ClearQueue();
        Show(c.timer());
        Step();
        EXPECT_EQ(Rows(), std::vector<std::string>{c.row});
        const auto* bar = queue->m_QueueTimer->GetComponent<UIQueueTimer>();
        EXPECT_EQ(bar->iconSprite->spriteName(), c.icon);
    }

    // The details button opens the rally window on the rally the bar counts down to.
    std::vector<std::uint32_t> opened;
    QueueHooks::OpenRallyDetailsByID = [&](std::uint32_t id, const std::shared_ptr<Rally>& r) {
        EXPECT_EQ(r, rally);
        opened.push_back(id);
    };
    engine::widgets::Click(
        queue->m_QueueTimer->GetComponent<UIQueueTimer>()->detailsButton->gameObject());
    EXPECT_EQ(opened, std::vector<std::uint32_t>{40});
}

TEST_F(QueueTest, TheVideoOfferGoesToOneBarChosenWhenABarIsAdded) {
    Game::Instance().VideoAdsMinTimer = 300;
    VideosAvailable(true);
    struct Case {
        std::vector<int> lefts;
        std::vector<std::string> rows;  // after the first update
    };
    const Case cases[] = {
        // The first eligible bar is above the threshold: the most time left, and no offer yet.
        {{900, 100, 200},
         {"100 Default blue 01:39 [Speed Up]", "200 Default blue 03:19 [Speed Up]",
          "900 Default video blue 14:59 [Speed Up]"}},
        // Under it: the bar under the threshold with the most time left offers it at once.
        {{100, 900, 200},
         {"3 Default video cool_blue 03:19 [Video]", "100 Default blue 01:39 [Speed Up]",
          "900 Default blue 14:59 [Speed Up]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lefts[0]);
        queue->ClearQueue();
        for (int left : c.lefts) Show(Timer<DailyQuestTimer>(left));
        Step();
        EXPECT_EQ(Rows(), c.rows);
    }
    // The 900 s bar of the first case offers it once under the threshold.
    queue->ClearQueue();
    Show(Timer<DailyQuestTimer>(301));
    Step();
    EXPECT_EQ(Rows(), std::vector<std::string>{"301 Default video blue 05:00 [Speed Up]"});
    RunFor(2.0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"3 Default video cool_blue 04:58 [Video]"});

    // Videos become unavailable: the bar takes its seconds left as its name again.
    VideosAvailable(false);
    RunFor(1.0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"297 Default video blue 04:57 [Speed Up]"});
}

TEST_F(QueueTest, ABarLeavingTheFreeStateKeepsItsName) {
    SetTestClock(clock, TestClock::Frozen);  // the bar's tick on the dot of a second
    auto timer = Construction(200);
    Show(timer);
    Step();
    EXPECT_EQ(Rows(), std::vector<std::string>{"1 FreeSpeedUp purple 03:19 [Free Speed Up]"});
    timer->SetTimeLeft(900);  // a refresh push moved it
    RunFor(1.0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"1 Default blue 14:59 [Speed Up]"});
}

TEST_F(QueueTest, TheOnboardingsBarIsNamedZeroAndHandedOverBeforeItIsBound) {
    std::vector<std::string> handed;
    UIQueue::OnChildAdd = [&](UIQueueTimer& bar) {
        handed.push_back(bar.QueueTimer() ? "bound" : "unbound");
    };
    Show(Timer<DailyQuestTimer>(100));  // not during the onboarding
    GameManager::isOnboardingActive = true;
    Show(Construction(250));
    Step();
    EXPECT_EQ(handed, std::vector<std::string>{"unbound"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"0 FreeSpeedUp purple 04:09 [Free Speed Up]",
                                                "100 Default blue 01:39 [Speed Up]"}));
}

TEST_F(QueueTest, AnEndedBarLeavesTheQueueAndItsTimerItsList) {
    Game& game = Game::Instance();
    auto march = Timer<MarchTimer>(2, 10, R"(, "type": 1)");
    auto gathering = Timer<GatheringTimer>(2, 10);
    auto rally = std::make_shared<StartRallyTimer>(nullptr);
    rally->SetTimeLeft(2);
    auto quest = Timer<DailyQuestTimer>(2, 10);
    game.MarchTimers = {march};
    game.GatheringTimers = {gathering};
    game.StartRallyTimers = {rally};
    for (const auto& timer :
         std::initializer_list<std::shared_ptr<QueueTimer>>{march, gathering, rally, quest})
        Show(timer);
    Step();
    ASSERT_EQ(Rows().size(), 4u);
    RunFor(2.5);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(game.MarchTimers.empty());
    EXPECT_TRUE(game.GatheringTimers.empty());
    EXPECT_TRUE(game.StartRallyTimers.empty());
    EXPECT_EQ(engine::Audio::CountPlayed("taskCompletionSound"), 4);
    RunFor(0.6);
    EXPECT_FALSE(queue->progressBarPanel->gameObject().activeSelf());
    EXPECT_FALSE(GroupButton()->activeSelf());
}

TEST_F(QueueTest, AWindowsBarThatEndsHidesItsHolderAndLeavesTheQueueAlone) {
    Show(Timer<DailyQuestTimer>(500));
    GameObject& holder = GameObject::Create("Window Timer");
    auto* bar = sceneparts::MakeQueueBar(holder)->GetComponent<UIQueueTimer>();
    bar->isDisplayOnly = true;
    std::vector<std::shared_ptr<QueueTimer>> ticks;
    bar->QueueTick.Add([&](const std::shared_ptr<QueueTimer>& t) { ticks.push_back(t); });
    auto timer = Timer<HealTroopsTimer>(2, 0);  // of no length: an empty fill
    bar->DisplayTimer(timer);
    Step();
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 0);
    RunFor(1.5);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_EQ(bar->gameObject().name(), "Bar");
    EXPECT_EQ(engine::Audio::CountPlayed("taskCompletionSound"), 1);
    ASSERT_EQ(ticks.size(), 2u);  // its one update, then its end
    EXPECT_EQ(ticks.back(), timer);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(QueueTest, BarsUpdateOnceASecondAndActOncePerTapWhenBoundAgain) {
    GameObject& holder = GameObject::Create("Window Timer");
    auto* bar = sceneparts::MakeQueueBar(holder)->GetComponent<UIQueueTimer>();
    bar->isDisplayOnly = true;
    auto timer = Timer<DailyQuestTimer>(300);
    for (int i = 0; i < 3; ++i) bar->DisplayTimer(timer);  // a window shown three times
    Step();
    EXPECT_EQ(bar->progressBarLabel->text(), "04:59");
    RunFor(0.9);
    EXPECT_EQ(bar->progressBarLabel->text(), "04:59");
    RunFor(0.2);
    EXPECT_EQ(bar->progressBarLabel->text(), "04:58");

    std::vector<std::shared_ptr<QueueTimer>> handed;
    QueueHooks::SetSpeedUpTimer = [&](const std::shared_ptr<QueueTimer>& t) {
        handed.push_back(t);
    };
    engine::widgets::Click(bar->speedUpButton->gameObject());
    EXPECT_EQ(handed, std::vector<std::shared_ptr<QueueTimer>>{timer});
    Step(2);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->speedUpItems.get());
}

TEST_F(QueueTest, IdleRowsEndOnTheLatestRequestThroughAFullQueue) {
    Game& game = Game::Instance();
    Show(Timer<DailyQuestTimer>(100));
    // A castle below the highest level, and both builders busy: no building row, but the flag.
    Game::constructionMaxLevel = 5;
    auto castle = BuildingFactory::make(1, 0);
    castle->SetLevel(2);
    GameManager::buildingTiles[0] = castle;
    game.BuildingTimers[1] = Construction(500);
    queue->SetBuildingAvailable();
    Drain();
    EXPECT_TRUE(queue->BuildActionAvailable);
    EXPECT_EQ(queue->Child(UIQueue::kBuildRow), nullptr);
    game.InitUpgradeTimers();
    queue->SetBuildingAvailable();
    Drain();
    ASSERT_NE(queue->Child(UIQueue::kBuildRow), nullptr);

    // Refused by the full queue: each row waits for its latest request.
    FillQueue();
    queue->SetTrainAvailable();
    queue->DestroyTrainAvailable();
    queue->SetTrainAvailable();
    queue->DestroyBuildingAvailable();
    queue->SetBuildingAvailable();
    queue->DestroyBuildingAvailable();
    EXPECT_EQ(queue->Child(UIQueue::kTrainRow), nullptr);
    Drain();
    EXPECT_TRUE(queue->TrainActionAvailable);
    EXPECT_FALSE(queue->BuildActionAvailable);
    EXPECT_EQ(queue->Child(UIQueue::kBuildRow), nullptr);
    ASSERT_NE(queue->Child(UIQueue::kTrainRow), nullptr);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back(), "31557602 Default idle blue  [Idle Button]");  // idle rows sort last

    // Every building at its highest level: the row is withdrawn instead.
    castle->SetLevel(5);
    queue->SetBuildingAvailable();
    Drain();
    EXPECT_FALSE(queue->BuildActionAvailable);
    GameManager::buildingTiles = {};
    Game::constructionMaxLevel = 0;
}

TEST_F(QueueTest, TheResearchAndBarracksRowsOpenTheirBuildingOrSayThereIsNone) {
    queue->SetTrainAvailable();
    Drain();
    GameObject* row = queue->Child(UIQueue::kTrainRow);
    ASSERT_NE(row, nullptr);
    GameObject& button = *row->Find("Idle Button");
    engine::widgets::Click(button);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::NoBuldingTitle());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::NoBuldingDescription());
    EXPECT_EQ(toasts[0].icon, "advisor_circle");

    auto barracks = BuildingFactory::make(10, 8);
    barracks->SetLevel(3);
    GameManager::buildingTiles[8] = barracks;
    engine::widgets::Click(button);
    EXPECT_EQ(GameManager::activeTileId, 8);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->buildingDetails.get());
    EXPECT_EQ(toasts.size(), 1u);
    GameManager::buildingTiles = {};
}

}  // namespace
}  // namespace zolt::test
