// The game events window on the manual clock: which blocks each kind of event stacks and where,
// the points bar and the tiers (a tier of 0 points and a record of two tiers included), the
// countdown to the start and then the finish (server-corrected), the end of an event while the
// window is open, the kingdom kill event's look and its jump to the other kingdom, and the clicks
// that open the ranking prizes and the how-it-works windows.
#include "core/User.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Widgets.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UIGameEventHowItWorks.h"
#include "quests/UIGameEventLeaderboardPrizes.h"
#include "quests/UIGameEventPointListing.h"
#include "quests/UIGameEventPrizeDisplay.h"
#include "quests/UIGameEventWindow.h"
#include "quests/UserGameEvent.h"
#include "quests/support/QuestFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using Kind = GameEvent::EventType;
using L = ScriptLocalization;
namespace w = engine::widgets;

// A bare "prizes" member without outer braces, to be put inside a larger object. It goes into fmt
// as an argument, so its own braces need no doubling. The second tier's last item has no amount on
// purpose: it must still get a row.
constexpr const char* kTiers =
    R"("prizes": {"1": {"pointsNeeded": 300, "items": [{"id": 1, "amount": 1}]},
                  "2": {"pointsNeeded": 600, "items": [{"id": 1, "amount": 1}, {"id": 2}]},
                  "3": {"pointsNeeded": 900, "items": [{"id": 3, "amount": 1}]}})";

// Builds one complete object: Part(10, "prizesTop100": {}) gives points 10, then the ranks member,
// then the tiers. The ranks text must be a whole member without a trailing comma, as the format
// puts commas on both sides of it.
std::string Part(int points, const char* ranks) {
    return fmt::format(R"({{"points": {}, {}, {}}})", points, ranks, kTiers);
}

// A test puts events into Game's list with Hold, opens the window on a kind, and reads the widgets
// back. Time moves only as the test runs it, so countdowns can be compared as exact text.
class EventWindow : public QuestTest {
protected:
    UIGameEventWindow& Window() { return *hub->uiScripts->uiGameEvent; }
    w::Panel* Panel() { return hub->uiWindows->eventWindow.get(); }

    // The dates are set after parsing, relative to the current clock, and by default the event
    // runs: it began an hour ago and ends in two. The list shares ownership, so the returned
    // reference is good until GameEvents is cleared. Events are appended and not replaced, so a
    // test that wants another event of the same kind clears the list first.
    template <typename Event>
    Event& Hold(const std::string& json, seconds startsIn = -hours(1), seconds endsIn = hours(2)) {
        auto event = std::make_shared<Event>(ParseJson(json));
        event->StartDate = Utils::UtcNow() + startsIn;
        event->FinishDate = Utils::UtcNow() + endsIn;
        Game::Instance().GameEvents.push_back(event);
        return *event;
    }
    // A player's event with two scoring actions, which become two rows in the score block, and two
    // rank entries. The "2-10" entry has no prizes but still counts as a row in the ranking
    // window.
    UserGameEvent& HoldUser(int points, seconds startsIn = -hours(1), seconds endsIn = hours(2)) {
        return Hold<UserGameEvent>(
            fmt::format(R"({{"type": "gatherResources", "difficulty": "hard", "points": {},
                            "howToEarnPoints": {{"gatherFood": 1, "gatherIron": 3}},
                            "prizesTop100": {{"1": [{{"id": 1, "amount": 2}}], "2-10": []}},
                            {}}})",
                        points, kTiers),
            startsIn, endsIn);
    }

    UIGameEventWindow& Open(Kind kind) {
        Window().PickEventType(kind);
        UIWindow::Show(Panel(), true);
        // Lets the window run a moment before its widgets are read. This also uses up 0.1 s of the
        // clock, which the countdown tests carry along.
        RunFor(0.1);
        return Window();
    }

    // Names in child order, repeats kept, so a list comparison checks both which blocks there are
    // and their order.
    std::vector<std::string> Blocks() {
        std::vector<std::string> names;
        const engine::GameObject& view = Window().scrollView->gameObject();
        for (std::size_t i = 0; i < view.childCount(); ++i)
            names.push_back(view.GetChild(i)->name());
        return names;
    }
    // Each block stands right below the one above it, the first at the view's top edge.
    void ExpectStacked() {
        // Y falls down the view. With a top edge of 300, a block of topOffset 10 and height 200
        // must stand at 290, and the next one measures from 90. An empty view passes without a
        // check.
        const engine::GameObject& view = Window().scrollView->gameObject();
        float bottom = view.GetComponent<w::Panel>()->finalClipRegion().yMax;
        for (std::size_t i = 0; i < view.childCount(); ++i) {
            const auto* block = view.GetChild(i)->GetComponent<UIGameEventBlock>();
            const float y = view.GetChild(i)->transform().localPosition().y;
            EXPECT_FLOAT_EQ(y, bottom - block->topOffset) << view.GetChild(i)->name() << " " << i;
            bottom = y - block->BlockHeight();
        }
    }
    static std::string Text(const engine::Ref<w::Label>& label) { return label->text(); }
    // Counts the reward rows a tier really built, whatever its labels say.
    static std::size_t Rows(const UIGameEventPrizeDisplay& tier) {
        return tier.rewardsGrid->gameObject().childCount();
    }
};

TEST_F(EventWindow, EachKindStacksItsBlocks) {
    using Names = std::vector<std::string>;
    // These two are members with their keys, not whole objects, so a case can join one or both of
    // them into a kingdom record.
    const std::string kvkSolo = R"("solo": )" + Part(10, R"("prizesTop100": {})");
    const std::string kvkAlliance = R"("alliance": )" + Part(20, R"("prizesTop10": {})");
    // The event is made by a function, not stored ready, because each must be created after the
    // list is cleared and dated from the clock at that moment.
    struct Case {
        const char* what;
        std::function<void()> hold;
        Kind kind;
        Names blocks;
    };
    const Case cases[] = {
        {"the player's event, with its difficulty", [&] { HoldUser(10); }, Kind::UserEvent,
         Names{"Description", "Description", "Timer", "Points", "Score Points", "Prizes",
               "Event Leaders"}},
        {"the alliance's event", [&] { Hold<AllianceGameEvent>(Part(10, R"("prizesTop10": {})")); },
         Kind::AllianceEvent,
         Names{"Description", "Timer", "Points", "Score Points", "Prizes", "Event Leaders",
               "Members Participation"}},
        {"a kingdom event of a solo part only",
         [&] { Hold<KvKGameEvent>(R"({"kingdoms": [1, 7], )" + kvkSolo + "}"); }, Kind::KVKEvent,
         Names{"Description", "Header", "Description", "Timer", "Points", "Score Points", "Prizes",
               "Event Leaders"}},
        {"a kingdom event of an alliance part only",
         [&] { Hold<KvKGameEvent>(R"({"kingdoms": [1, 7], )" + kvkAlliance + "}"); },
         Kind::KVKEvent,
         Names{"Description", "Header", "Description", "Timer", "Points", "Prizes", "Event Leaders",
               "Members Participation"}},
        {"a kingdom event of both parts",
         [&] {
             // With both parts the solo blocks come first and the alliance's own timer, points,
             // prizes and leaders follow. The score block appears once, and the members block
             // closes the stack.
             Hold<KvKGameEvent>(R"({"kingdoms": [1, 7], )" + kvkSolo + ", " + kvkAlliance + "}");
         },
         Kind::KVKEvent,
         Names{"Description", "Header", "Description", "Timer", "Points", "Score Points", "Prizes",
               "Event Leaders", "Timer", "Points", "Prizes", "Event Leaders",
               "Members Participation"}},
        {"a kind of which no event is held", [&] { HoldUser(10); }, Kind::AllianceEvent, Names{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closing the window and clearing the events keeps one case's blocks and records out of
        // the next. The last case depends on it: it holds a player's event but opens the alliance
        // kind and expects no blocks at all.
        UIWindow::ShowClean(nullptr, true);
        Game::Instance().GameEvents.clear();
        c.hold();
        Open(c.kind);
        EXPECT_EQ(Blocks(), c.blocks);
        ExpectStacked();
    }
    // The player's event: its two actions and the tiers' rows pushed the blocks below them down.
    UIWindow::ShowClean(nullptr, true);
    // Nothing is held anew here: the player's event left by the last case is still in the list,
    // and now its own kind is opened.
    Open(Kind::UserEvent);
    EXPECT_EQ(Window().scorePointsComponent->grid->gameObject().childCount(), 2u);
    // Two action rows of 60 each and a fixed 140 make 260. ExpectStacked then proves that the
    // blocks below were placed with this grown height.
    EXPECT_EQ(Window().scorePointsComponent->BlockHeight(), 2 * 60 + 140);
    ExpectStacked();
    EXPECT_EQ(Text(Window().windowTitle), L::PlayerEventButton());
}

TEST_F(EventWindow, TheBarAndTheTiersFollowThePoints) {
    // Builds a part without any window, so the bar's formula can be tried on its own. AddRewards
    // is given the key under which the tiers lie.
    const auto part = [](int points, const char* tiers) {
        GameEventComponent details(
            SharedJson(fmt::format(R"({{"points": {}, "prizes": {}}})", points, tiers)));
        details.AddRewards("prizes");
        return details;
    };
    constexpr const char* kThree =
        R"({"1": {"pointsNeeded": 300}, "2": {"pointsNeeded": 600}, "3": {"pointsNeeded": 900}})";
    constexpr const char* kZeroFirst =
        R"({"1": {"pointsNeeded": 0}, "2": {"pointsNeeded": 600}, "3": {"pointsNeeded": 900}})";
    constexpr const char* kAllZero =
        R"({"1": {"pointsNeeded": 0}, "2": {"pointsNeeded": 0}, "3": {"pointsNeeded": 0}})";
    constexpr const char* kTwo = R"({"1": {"pointsNeeded": 300}, "2": {"pointsNeeded": 600}})";
    struct Case {
        int points;
        const char* tiers;
        float value;
    };
    // Each tier owns a third of the bar, and a threshold belongs to the third that ends at it: 600
    // gives 600 / 600 / 3 + 0.3333, not 600 / 900 / 3 + 0.6666. The offsets are the rounded 0.3333
    // and 0.6666, so a full bar is 0.9999. A zero threshold counts as a full third instead of a
    // division by zero, and a record with fewer than three tiers gives 0.
    const Case cases[] = {
        {0, kThree, 0.f},
        {150, kThree, 150.f / 300.f / 3.f},
        {300, kThree, 1.f / 3.f},  // exactly a third
        {600, kThree, 1.f / 3.f + 0.3333f},
        {900, kThree, 1.f / 3.f + 0.6666f},   // 0.9999
        {1800, kThree, 2.f / 3.f + 0.6666f},  // past the end: the bar clamps
        {0, kZeroFirst, 1.f / 3.f},           // a tier of 0 points is full
        {5, kAllZero, 1.f / 3.f + 0.6666f},
        {450, kTwo, 0.f},
        {450, "{}", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " of " << c.tiers);
        // The function itself does not limit its result: 1800 points return about 1.3333.
        EXPECT_FLOAT_EQ(UIGameEventWindow::GetEventProgressBarValue(part(c.points, c.tiers)),
                        c.value);
    }

    // In the window: points equal to the second tier reach it, not the third.
    HoldUser(600);
    auto& window = Open(Kind::UserEvent);
    UIGameEventPoints& points = *window.eventPointsComponentSingle;
    UIGameEventPrizes& prizes = *window.eventPrizesComponentSingle;
    EXPECT_FLOAT_EQ(points.eventProgressBar->value(), 1.f / 3.f + 0.3333f);
    EXPECT_EQ(Text(points.step3Points), Utils::FormatNumber(900));
    // Reaching a tier means having at least its points: 600 ticks the tiers of 300 and 600 and
    // leaves 900 crossed.
    EXPECT_EQ(prizes.prize1->prizeStatusIcon->spriteName(), "mark_check");
    EXPECT_EQ(prizes.prize2->prizeStatusIcon->spriteName(), "mark_check");
    EXPECT_EQ(prizes.prize3->prizeStatusIcon->spriteName(), "mark_x");
    // Two rows, although the second item names no amount.
    EXPECT_EQ(Rows(*prizes.prize2), 2u);
    EXPECT_EQ(Text(window.eventTimerComponent->eventPoints), Utils::FormatNumber(600));
    EXPECT_EQ(Text(window.eventLeadersPrizesComponentSingle->rewardDisplay->title),
              "#1 " + L::PlaceRewards());
    // The block shows the first place only, and rank "1" of the held event has a single prize.
    EXPECT_EQ(
        window.eventLeadersPrizesComponentSingle->rewardDisplay->grid->gameObject().childCount(),
        1u);

    // A record of two tiers: the third shows no points and no rows and is never reached.
    UIWindow::ShowClean(nullptr, true);
    // Without this the event of 600 points would stay in the list beside the new one of the same
    // kind.
    Game::Instance().GameEvents.clear();
    Hold<UserGameEvent>(
        R"({"points": 5000, "prizes": {"1": {"pointsNeeded": 0, "items": [{"id": 1}]},
                                       "2": {"pointsNeeded": 600, "items": [{"id": 1}]}}})");
    auto& two = Open(Kind::UserEvent);
    // The bar stays at 0 despite 5000 points because it needs all three tiers, while the tier
    // marks below are still judged one by one.
    EXPECT_FLOAT_EQ(two.eventPointsComponentSingle->eventProgressBar->value(), 0.f);
    // A threshold of 0 is a real value and is printed; only a tier that does not exist leaves its
    // label blank.
    EXPECT_EQ(Text(two.eventPointsComponentSingle->step1Points), Utils::FormatNumber(0));
    EXPECT_EQ(Text(two.eventPointsComponentSingle->step3Points), "");
    UIGameEventPrizes& tiers = *two.eventPrizesComponentSingle;
    EXPECT_EQ(tiers.prize2->prizeStatusIcon->spriteName(), "mark_check");
    EXPECT_EQ(tiers.prize3->prizeStatusIcon->spriteName(), "mark_x");
    EXPECT_EQ(Text(tiers.prize3->prizePoints), "");
    EXPECT_EQ(Rows(*tiers.prize3), 0u);
}

TEST_F(EventWindow, AnUpcomingEventCountsDownToItsStartThenToItsFinish) {
    // The finish lies 3600 seconds after the start, so the countdown should switch from a few
    // seconds to a full hour.
    const UserGameEvent& event = HoldUser(10, seconds(5), seconds(3605));
    auto& window = Open(Kind::UserEvent);
    UIGameEventTimer& timer = *window.eventTimerComponent;
    EXPECT_EQ(Text(window.eventTitleComponent->textLabel), "Upcoming: " + event.Title);
    EXPECT_EQ(Text(timer.eventTimerTitle), L::StartsIn());
    EXPECT_EQ(Text(timer.eventTimer), "00:05");
    // With the 0.1 s spent in Open the clock is now 5.1 s on, just past the start. Title, caption
    // and countdown must all change in the window as it stands, without being opened again.
    RunFor(5);
    EXPECT_EQ(Text(window.eventTitleComponent->textLabel), event.Title);
    EXPECT_EQ(Text(timer.eventTimerTitle), L::EndsIn());
    EXPECT_EQ(Text(timer.eventTimer), "01:00:00");

    // The server's clock, half an hour ahead, counts the finish.
    Game::Instance().SetTimeOffset(std::chrono::minutes(30));
    // About 6 s of the 3605 are gone, leaving some 3599; the offset of 1800 takes that to 1799,
    // which reads 29:59.
    RunFor(1);
    EXPECT_EQ(Text(timer.eventTimer), "29:59");
    // The offset lives in the Game singleton and would shift the countdowns of later tests. The
    // checks above are EXPECTs, so a failed one still lets this line run.
    Game::Instance().SetTimeOffset(TimeSpan::zero());
}

TEST_F(EventWindow, TheFinishWhileOpenZeroesThePointsAndGoesBackToTheCity) {
    // The record is kept by reference because the test checks later that the finish changes the
    // event itself and not just the label.
    UserGameEvent& event = HoldUser(750, -hours(1), seconds(3));
    auto& window = Open(Kind::UserEvent);
    ASSERT_EQ(UIWindow::current(), Panel());
    // Together with the 0.1 s from Open this passes the finish at 3 s.
    RunFor(3);
    EXPECT_EQ(Text(window.eventTimerComponent->eventTimer), "00:00:00");
    // The 750 points are wiped in the held event, so any other reader of this record sees 0 too.
    EXPECT_EQ(event.Details.Points, 0);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->cityView.get());
    EXPECT_FALSE(Panel()->gameObject().activeSelf());
}

TEST_F(EventWindow, AKingdomKillEventShowsItsKingdomsAndKillTexts) {
    Hold<KvKGameEvent>(R"({"type": "killTroops", "kingdoms": [1, 7],
                           "howToEarnPoints": {"killTier1": 2}, "solo": )" +
                       Part(4321, R"("prizesTop100": {"1": [{"id": 1}]})") + "}");
    auto& window = Open(Kind::KVKEvent);
    UIGameEventHeader& header = *window.eventHeaderComponent;
    // The header has two looks, and exactly one may be active; the type "killTroops" selects this
    // one.
    EXPECT_TRUE(header.killHolder->activeSelf());
    EXPECT_FALSE(header.defaultHolder->activeSelf());
    // Without a player's kingdom the first side is the other one.
    EXPECT_EQ(Text(header.titleLabel),
              L::Replace(L::Replace(L::KvkCombatants(), "{KINGDOM_A_NUMBER}", "7"),
                         "{KINGDOM_B_NUMBER}", "1"));
    EXPECT_EQ(Text(window.windowTitle), L::KvkEventTitle());
    EXPECT_TRUE(window.eventTimerMyKVKComponent->componentTitle->gameObject().activeSelf());
    // The points come from the solo part, which the timer of the player's own side shows.
    EXPECT_EQ(Text(window.eventTimerMyKVKComponent->eventPoints), Utils::FormatNumber(4321));
    auto* row = window.scorePointsComponent->grid->gameObject()
                    .GetChild(0)
                    ->GetComponent<UIGameEventPointListing>();
    // The action's key killTier1 selects the text KvkEventKillTier1. Its {Amount} is 1, the number
    // of kills, and not the 2 points that a kill earns.
    EXPECT_EQ(
        row->pointEventTitle->text(),
        L::Replace(engine::LocalizationManager::Instance().GetTranslation("KvkEventKillTier1"),
                   "{Amount}", "1"));

    // The header's button: to the other kingdom's wonder.
    header.gotoButton->Click();
    // The jump is not finished when the click returns, so a few steps are run first. The target is
    // kingdom 1, the second side in the title above.
    Step(6);
    EXPECT_TRUE(log.Contains("Go to the map: kingdom 1, x 256, y 512"));
    EXPECT_FALSE(GameManager::inCityView);
}

TEST_F(EventWindow, TheBlocksOpenTheRankingPrizesAndHowItWorks) {
    HoldUser(10);
    auto& window = Open(Kind::UserEvent);
    window.eventLeadersPrizesComponentSingle->button->Click();
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->eventPrizes.get());
    const auto& prizes = *hub->uiScripts->uiGameEventLeaderboardPrizes;
    // The click has to hand over both the kind and which part's prizes are meant, because the same
    // ranking window serves solo and alliance lists.
    EXPECT_EQ(prizes.activeEventType, Kind::UserEvent);
    EXPECT_TRUE(prizes.isUserComponent);
    EXPECT_EQ(prizes.table->gameObject().childCount(), 2u);  // "1" and "2-10"

    UIWindow::ShowClean(nullptr, true);
    Game::Instance().GameEvents.clear();
    // Only an alliance part, with three ranks whose prize lists are all empty and three scoring
    // actions, so the two windows opened below must each show three rows.
    Hold<KvKGameEvent>(R"({"kingdoms": [1, 7], "howToEarnPoints": {"a": 1, "b": 2, "c": 3},
                           "alliance": )" +
                       Part(4321, R"("prizesTop10": {"1": [], "2": [], "3-10": []})") + "}");
    auto& kvk = Open(Kind::KVKEvent);
    // Without a solo part the alliance part's timer shows its points.
    EXPECT_EQ(Text(kvk.eventTimerAllianceKVKComponent->eventPoints), Utils::FormatNumber(4321));
    kvk.eventLeadersPrizesComponentAdditional->button->Click();
    // The ranking window is the same object as before, so this also shows that the flag and the
    // rows from the player's event were replaced.
    EXPECT_FALSE(prizes.isUserComponent);
    EXPECT_EQ(prizes.table->gameObject().childCount(), 3u);
    UIWindow::GoBack();
    // Gives the event window time to come back before its next button is clicked.
    RunFor(0.1);
    kvk.howItWorksComponent->button->Click();
    const auto& howItWorks = *kvk.eventHowItWorks;
    EXPECT_EQ(UIWindow::current(), howItWorks.GetComponent<w::Panel>());
    // One row for each entry of howToEarnPoints.
    EXPECT_EQ(howItWorks.table->gameObject().childCount(), 3u);
}

}  // namespace
}  // namespace zolt::test
