// Toasts: the queue and its timing on the engine clock, the icons and the rewards grid.
#include "support/UIFixture.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/TestAutomationControl.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "ui/UINotificationItem.h"
#include "ui/UINotificationItemWRewards.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::Inactive;
namespace w = zolt::engine::widgets;

namespace {

// Base for the toast suites. It gives the notification keeper two factories in place of its
// templates, so each Show or ShowWithRewards builds a small toast from plain widgets under the
// keeper. The other helpers tell which toasts are visible, what they are titled and how many
// sounds were played.
class ToastTest : public zolt::test::UITest {
public:
    void SetUp() override {
        BuildScene();
        // Called with the parent for the new toast and has to return a new object each time,
        // because every queued toast is destroyed separately.
        notifications->notificationItemGeneralTemplate = [this](GameObject& parent) {
            return &PlainToast(parent);
        };
        notifications->notificationItemWRewardsTemplate = [this](GameObject& parent) {
            return &RewardsToast(parent);
        };
    }

    GameObject& PlainToast(GameObject& parent) {
        auto& toast = WidgetAt<w::Widget>("Toast", &parent, 0, -60, 600, 80, 5);
        toast.SetAlpha(0);  // starts transparent and below its place
        // Needed for the tap test, which clicks the toast by its name.
        toast.gameObject().AddComponent<w::BoxCollider>();
        auto* item = toast.gameObject().AddComponent<UINotificationItem>();
        item->title = &WidgetAt<w::Label>("Title", &toast.gameObject(), 0, 20, 500, 30, 6);
        item->description = &WidgetAt<w::Label>("Text", &toast.gameObject(), 0, -10, 500, 30, 6);
        item->icon = &WidgetAt<w::Sprite>("Icon", &toast.gameObject(), -260, 0, 60, 60, 6);
        return toast.gameObject();
    }
    GameObject& RewardsToast(GameObject& parent) {
        auto& toast = WidgetAt<w::Widget>("RewardsToast", &parent, 0, -60, 600, 120, 5);
        toast.SetAlpha(0);
        auto* item = toast.gameObject().AddComponent<UINotificationItemWRewards>();
        item->title = &WidgetAt<w::Label>("Title", &toast.gameObject(), 0, 40, 500, 30, 6);
        item->icon = &WidgetAt<w::Sprite>("Icon", &toast.gameObject(), -260, 0, 60, 60, 6);
        GameObject& grid = At("Grid", &toast.gameObject());
        item->grid = grid.AddComponent<w::Grid>();
        // The value that stays for more than four rewards; with four or fewer the grid is set to
        // one per line.
        item->grid->SetMaxPerLine(3);
        // The sprite sits on the row itself and the amount label on a child. The reward test looks
        // them up in just these places.
        item->rewardItemTemplate = [this](GameObject& under) {
            auto& row = WidgetAt<w::Sprite>("Reward", &under, 0, 0, 40, 40, 7);
            WidgetAt<w::Label>("Amount", &row.gameObject(), 30, 0, 80, 30, 7);
            return &row.gameObject();
        };
        return toast.gameObject();
    }

    // The toasts under the keeper whose objects are active.
    std::vector<GameObject*> OnScreen() {
        std::vector<GameObject*> out;
        GameObject& keeper = notifications->gameObject();
        // An object marked for destruction can still be among the children, so it is left out here
        // along with the toasts that are inactive while they wait.
        for (std::size_t i = 0; i < keeper.childCount(); ++i)
            if (GameObject* c = keeper.GetChild(i); c && c->activeSelf() && !c->IsPendingDestroy())
                out.push_back(c);
        return out;
    }
    std::string TitleOf(GameObject& toast) {
        return toast.GetComponentInChildren<UINotificationItem>(Inactive::Include)->title->text();
    }
    double Now() { return app.clock().time(); }

    // The toast sounds the sound player made.
    static int Sounds() { return zolt::engine::Audio::CountPlayed("notificationSound"); }
};

struct QueueCase {
    std::string name;
    // Must be in ascending order of time, as the test walks through it with one index. Titles must
    // differ within a case, because they are the keys of shownAt.
    std::vector<std::pair<double, std::string>> queued;  // when (s after the start), title
    std::map<std::string, double> shownAt;               // s after the start
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

class ToastQueueTest : public ToastTest, public ::testing::WithParamInterface<QueueCase> {};

}  // namespace

// Queues each toast when its time comes and samples the screen every frame. At the end the queue
// must be empty, the runner stopped and every toast gone.
TEST_P(ToastQueueTest, ShowsToastsOneAfterAnother) {
    const QueueCase& c = GetParam();
    const double start = Now();
    std::map<std::string, double> shownAt;
    std::size_t next = 0;
    std::size_t mostOnScreen = 0;
    // Ten seconds cover the longest case: its third toast appears at 6 s and its turn ends at
    // about 9.
    while (Now() < start + 10) {
        // The small tolerance keeps a toast from slipping a frame when the summed frame times land
        // just below its moment. The inner loop lets several toasts be queued in the same frame.
        while (next < c.queued.size() && Now() >= start + c.queued[next].first - 1e-9)
            notifications->Show(c.queued[next++].second, "text", "error_icon");
        const auto shown = OnScreen();
        mostOnScreen = std::max(mostOnScreen, shown.size());
        // emplace does not overwrite, so the time stored for a title is that of the first frame in
        // which it was seen.
        for (GameObject* t : shown) shownAt.emplace(TitleOf(*t), Now() - start);
        Step();
    }
    ASSERT_EQ(shownAt.size(), c.shownAt.size());
    for (const auto& [title, at] : c.shownAt) {
        ASSERT_TRUE(shownAt.count(title)) << title;
        EXPECT_NEAR(shownAt[title], at, 0.07) << title;  // within a frame
    }
    // The peak over all frames: two toasts overlapping for even one sampled frame would make it 2.
    EXPECT_EQ(mostOnScreen, 1u);
    EXPECT_EQ(Sounds(), static_cast<int>(c.queued.size()));
    EXPECT_TRUE(notifications->notifications().empty());
    EXPECT_FALSE(notifications->runnerActive());
    EXPECT_TRUE(OnScreen().empty());
}

// Each toast holds its turn for 3 s, which puts three queued together at 0, 3 and 6. One queued at
// 2.5 waits until 3, while the first still has the turn. One queued at 4 finds no runner and shows
// at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToastQueueTest,
    ::testing::Values(
        QueueCase{
            "ThreeInOneFrame", {{0, "A"}, {0, "B"}, {0, "C"}}, {{"A", 0}, {"B", 3}, {"C", 6}}},
        QueueCase{"OneWhileTheFirstFades", {{0, "A"}, {2.5, "B"}}, {{"A", 0}, {"B", 3}}},
        QueueCase{"OneAfterTheRunnerEnded", {{0, "A"}, {4, "B"}}, {{"A", 0}, {"B", 4}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ToastTest, AToastFadesInSlidesStaysAndIsDestroyedAfterItsFade) {
    const double start = Now();
    notifications->Show("Research Complete", "Farming II", "research_icon");
    // No Step has run: with an empty queue, Show puts the toast on screen within the call.
    ASSERT_EQ(OnScreen().size(), 1u);
    engine::Ref<GameObject> toast = OnScreen().front();
    auto* widget = toast->GetComponent<w::Widget>();
    EXPECT_EQ(TitleOf(*toast), "Research Complete");
    EXPECT_EQ(toast->GetComponent<UINotificationItem>()->icon->spriteName(), "research_icon");
    EXPECT_EQ(widget->leftAnchor.absolute, 10);  // 10 units inside the keeper's edges
    EXPECT_EQ(widget->rightAnchor.absolute, -10);
    // The keeper is 1000 units wide, and 10 are taken off at each side, which leaves 980.
    EXPECT_EQ(widget->width(), 1000 - 20);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(widget->alpha(), 1);
    EXPECT_EQ(toast->transform().localPosition(), (engine::Vector3{0, 30, 0}));
    // Measured from the start and not from the last check, so the overshoot of earlier RunFor
    // calls does not add up.
    RunFor(start + 2.35 - Now());
    EXPECT_EQ(notifications->notifications().size(), 1u);
    RunFor(0.1);
    EXPECT_TRUE(notifications->notifications().empty());  // leaves the queue at 2.4 s
    EXPECT_TRUE(toast);
    // The toast's removal must not depend on a tween finishing, or a toast whose animation was
    // stopped would stay forever.
    engine::Tweens::KillAll();  // the city's animations stop: the fade still ends the toast
    RunFor(start + 2.8 - Now());
    EXPECT_FALSE(toast);
}

// A tap only hides the toast early. About 1.3 s after Show its entry is still queued, so the next
// toast would not come forward.
TEST_F(ToastTest, ATapFadesTheToastButItLeavesTheQueueAtItsTime) {
    notifications->Show("Gold received", "500 gold", "gold_l");
    Step();
    ASSERT_EQ(engine::widgets::Click(notifications->gameObject(), "Toast"),
              w::ClickResult::Clicked);
    RunFor(0.25);
    GameObject* toast = notifications->notifications().at(0);
    EXPECT_FLOAT_EQ(toast->GetComponent<w::Widget>()->alpha(), 0);
    RunFor(1);
    EXPECT_EQ(notifications->notifications().size(), 1u);
}

// A destroyed toast keeps its place in the queue and uses up its 3 s without showing anything, so
// C still appears at 6 s.
TEST_F(ToastTest, AToastDestroyedWhileItWaitsIsSkippedSilently) {
    notifications->Show("A", "", "error_icon");
    notifications->Show("B", "", "error_icon");
    notifications->Show("C", "", "error_icon");
    // Index 1 is B: A is first and on screen, and B has not been shown yet.
    engine::Object::Destroy(notifications->notifications().at(1));
    RunFor(3.1);
    EXPECT_TRUE(OnScreen().empty());                       // B's turn: nothing shows
    EXPECT_EQ(notifications->notifications().size(), 2u);  // B still waits for its time
    RunFor(3);
    ASSERT_EQ(OnScreen().size(), 1u);
    EXPECT_EQ(TitleOf(*OnScreen().front()), "C");
    // Only A and C made a sound; the skipped turn is silent.
    EXPECT_EQ(Sounds(), 2);
}

// The icon name is built from the side in the player record. The big variant with its suffix gives
// the same icon as the plain name, a missing record counts as side 0, and a name that is not an
// advisor's passes through unchanged.
TEST_F(ToastTest, TheAdvisorIconIsThePlayerSidesAdvisor) {
    // The side of the model root's player record; none without a record.
    const auto giveSide = [](std::optional<int> side) {
        // In the format string doubled braces stand for single ones, so side 2 is parsed from
        // {"side": 2}. Without a side the record is set to null.
        Game::Instance().User =
            side ? std::make_shared<User>(
                       engine::Json::Parse(fmt::format(R"({{"side": {}}})", *side)).value)
                 : nullptr;
    };
    const std::vector<std::tuple<std::optional<int>, std::string, std::string>> cases = {
        {2, "advisor_circle", "2_advisor_circle"},
        {1, "advisor_circle", "1_advisor_circle"},
        {2, "big_advisor_circle_x", "2_advisor_circle"},
        {0, "advisor_circle", "0_advisor_circle"},
        {std::nullopt, "advisor_circle", "0_advisor_circle"},
        {2, "error_icon", "error_icon"},
    };
    for (const auto& [side, icon, shown] : cases) {
        giveSide(side);
        EXPECT_EQ(UINotificationItem::IconFor(icon), shown) << side.value_or(-1) << " " << icon;
    }
    giveSide(2);
    notifications->Show("Tip", "Build a farm", "advisor_circle");
    EXPECT_EQ(OnScreen().front()->GetComponent<UINotificationItem>()->icon->spriteName(),
              "2_advisor_circle");
    // Game is a shared instance, so the record is removed to keep it from reaching later tests.
    giveSide(std::nullopt);
}

// The first list has five rewards and keeps three per line, the second has two and gets one per
// line. Rows must match the rewards in number and order.
TEST_F(ToastTest, RewardRowsFollowTheRewardsAndFourOrFewerGoOnePerLine) {
    for (const Rewards& rewards : {Rewards{{"gold_s", "500"},
                                           {"food_s", "1,000"},
                                           {"wood_s", "200"},
                                           {"iron_s", "50"},
                                           {"stone_s", "75"}},
                                   Rewards{{"gold_s", "500"}, {"chest_s", "x2"}}}) {
        notifications->ShowWithRewards("Chest opened", rewards, "chest_open");
        // The newest entry. In the second pass this toast is still waiting behind the first, so
        // the checks show that rows are filled in when a toast is queued, not when it appears.
        GameObject* toast = notifications->notifications().back();
        auto* item = toast->GetComponent<UINotificationItemWRewards>();
        GameObject& grid = item->grid->gameObject();
        ASSERT_EQ(grid.childCount(), rewards.size());
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            GameObject* row = grid.GetChild(i);
            EXPECT_EQ(row->GetComponent<w::Sprite>()->spriteName(), rewards[i].first);
            // Inactive objects are included because the label belongs to a toast that may not be
            // on screen yet.
            EXPECT_EQ(row->GetComponentInChildren<w::Label>(Inactive::Include)->text(),
                      rewards[i].second);
        }
        EXPECT_EQ(item->grid->maxPerLine(), rewards.size() <= 4 ? 1 : 3);
        EXPECT_EQ(item->title->text(), "Chest opened");
        EXPECT_EQ(item->icon->spriteName(), "chest_open");
        EXPECT_EQ(item->dict, rewards);
    }
}

TEST_F(ToastTest, InTestAutomationNoToastIsMade) {
    TestAutomationControl::IsTestVersion = true;
    // Comparing the number of children shows that no object was created at all, not merely that
    // none is visible.
    const std::size_t before = notifications->gameObject().childCount();
    notifications->Show("A", "", "error_icon");
    notifications->ShowWithRewards("B", {{"gold_s", "1"}}, "gold_l");
    RunFor(1);
    EXPECT_EQ(notifications->gameObject().childCount(), before);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_FALSE(notifications->runnerActive());
    // The flag is static and would suppress the toasts of every later test in the same process.
    TestAutomationControl::IsTestVersion = false;
}
