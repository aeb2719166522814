// The way to the game events window: the main screen's events button (which event it shows, its
// countdown and seasonal icon, the end of the event) and the events list (its labels and
// buttons, the alliance button of a player outside any alliance, the pick made before the window
// fills).
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/widgets/Widgets.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UIEventsListing.h"
#include "quests/UIGameEventMainScreenButton.h"
#include "quests/UIGameEventWindow.h"
#include "quests/UserGameEvent.h"
#include "quests/support/QuestFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using Kind = GameEvent::EventType;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Events are placed in the Game singleton's list with times relative to now, and the game is then
// run for short spans, so the labels are read after the button and the list have had time to fill
// them.
class EventsListing : public QuestTest {
protected:
    EventsListing() { RunFor(0.3); }  // the start's blocker fades

    // A negative startsIn gives an event that is already running, a positive one an event still to
    // come. The returned reference points at the object owned by the shared pointer in GameEvents,
    // so it must not be used after that list is cleared. Each event starts with 40 points, which
    // later checks read back.
    template <typename Event>
    static Event& Hold(seconds startsIn, seconds endsIn,
                       SpecialEventType season = SpecialEventType::None) {
        auto event = std::make_shared<Event>(ParseJson(R"({"points": 40, "kingdoms": [1, 7]})"));
        event->StartDate = Utils::UtcNow() + startsIn;
        event->FinishDate = Utils::UtcNow() + endsIn;
        event->SpecialEventType = season;
        // Events are appended, so the order of the Hold calls is the order in which the button and
        // the list meet them.
        Game::Instance().GameEvents.push_back(event);
        return *event;
    }

    UIGameEventMainScreenButton& Button() { return *hub->uiScripts->eventsMainScreenButton; }
    // The panel is looked up by its object name under the window holder, so renaming that object
    // breaks the tests of the list.
    w::Panel& ListPanel() {
        return *hub->uiWindows->windowHolder->gameObject()
                    .Find("EventsListing")
                    ->GetComponent<w::Panel>();
    }
    UIEventsListing& List() { return *ListPanel().GetComponent<UIEventsListing>(); }
    // The labels are filled once the window is shown, so events must be held before this call. The
    // short run lets the window's own updates happen before anything is read.
    void ShowList() {
        UIWindow::Show(&ListPanel(), true);
        RunFor(0.1);
    }
};

TEST_F(EventsListing, TheButtonShowsTheRunningEventElseTheFirst) {
    struct Case {
        const char* what;
        std::function<void()> hold;
        bool status;
        std::string statusText;
        std::string timer;
        bool seasonal;
    };
    // An upcoming event counts down to its start and a running one to its end. An event from one
    // hour ago to two hours ahead therefore reads "02:00:00", and one starting in an hour reads
    // "01:00:00" although it lasts until the third.
    const Case cases[] = {
        {"no event", [] {}, false, "", "", false},
        {"a normal event that starts in an hour", [] { Hold<UserGameEvent>(hours(1), hours(3)); },
         true, L::StartsIn() + ":", "01:00:00", false},
        {"a Halloween event that starts in an hour",
         [] { Hold<UserGameEvent>(hours(1), hours(3), SpecialEventType::Halloween); }, true,
         L::StartsIn() + ":", "01:00:00", true},
        {"an upcoming Christmas event, then a running one",
         [] {
             // The Christmas event is first in the list but has not started, so the running
             // kingdom event takes the button and brings its own lack of a season with it.
             Hold<AllianceGameEvent>(hours(1), hours(3), SpecialEventType::Christmas);
             Hold<KvKGameEvent>(-hours(1), hours(2));
         },
         true, L::EndsIn() + ":", "02:00:00", false},
        {"a running event, then an upcoming one",
         [] {
             Hold<KvKGameEvent>(-hours(1), hours(2));
             Hold<UserGameEvent>(hours(1), hours(3));
         },
         true, L::EndsIn() + ":", "02:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::Instance().GameEvents.clear();
        c.hold();
        // Empty labels and a visible status are the opposite of what most rows expect, so the
        // button has to act to pass: the row without events must hide the status itself and leave
        // both labels untouched.
        Button().statusLabel->SetText("");
        Button().timerLabel->SetText("");
        Button().eventStatus->SetActive(true);
        // Firing the slot makes the button choose its event again; changing the event list alone
        // does not.
        ActionExtensions::Fire(HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::EventsButton));
        RunFor(0.1);
        EXPECT_EQ(Button().eventStatus->activeSelf(), c.status);
        EXPECT_EQ(Button().statusLabel->text(), c.statusText);
        EXPECT_EQ(Button().timerLabel->text(), c.timer);
        // With the status hidden the icons are not checked, since no event was there to choose
        // one.
        if (!c.status) continue;
        EXPECT_EQ(Button().halloweenEventIcon->activeSelf(), c.seasonal);
        EXPECT_EQ(Button().normalEventIcon->activeSelf(), !c.seasonal);
        EXPECT_EQ(Button().normalEventTimerBackground->activeSelf(), !c.seasonal);
    }

    // The shown event ends: status hidden, points zeroed, and the step stays stopped.
    Game::Instance().GameEvents.clear();
    UserGameEvent& ending = Hold<UserGameEvent>(-hours(1), seconds(2));
    ActionExtensions::Fire(HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::EventsButton));
    // Three seconds take the clock past the end, which is two seconds away, so the countdown
    // reaches zero within this run.
    RunFor(3);
    EXPECT_FALSE(Button().eventStatus->activeSelf());
    EXPECT_EQ(Button().timerLabel->text(), "00:00:00");
    EXPECT_EQ(ending.Details.Points, 0);
    // This event would fill the button if the slot were fired again. Here it is only added to the
    // list, so the status stays hidden.
    Hold<UserGameEvent>(hours(1), hours(2));
    RunFor(2);
    EXPECT_FALSE(Button().eventStatus->activeSelf());
}

TEST_F(EventsListing, TheListCountsDownEachKindAndEnablesItsButtons) {
    // The alliance id matters for the click further down: with an id of 0 the same button leads to
    // joining an alliance instead of the event window.
    GiveUser(1, /*allianceId=*/3107);
    Hold<UserGameEvent>(-hours(1), hours(2));
    Hold<KvKGameEvent>(hours(1), hours(5));
    ShowList();
    EXPECT_EQ(List().userEventTimeLeftLabel->text(), L::EndsIn() + " 02:00:00");
    // No alliance event is held, so its label stays empty and its button is disabled, while the
    // two other kinds are not affected.
    EXPECT_EQ(List().allianceEventTimeLeftLabel->text(), "");
    EXPECT_EQ(List().kvkEventTimeLeftLabel->text(), L::StartsIn() + " 01:00:00");
    EXPECT_TRUE(List().userEventButton->isEnabled());
    EXPECT_FALSE(List().allianceEventButton->isEnabled());
    EXPECT_TRUE(List().kvkEventButton->isEnabled());

    // An alliance event now: its button picks it, then shows the window filled for it.
    UIWindow::ShowClean(nullptr, true);
    // The list was closed before this event is added, so showing it again makes it read the events
    // anew.
    Hold<AllianceGameEvent>(-hours(1), hours(1));
    ShowList();
    ASSERT_TRUE(List().allianceEventButton->isEnabled());
    ASSERT_EQ(w::Click(List().allianceEventButton->gameObject()), w::ClickResult::Clicked);
    RunFor(0.1);
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->eventWindow.get());
    UIGameEventWindow& window = *hub->uiScripts->uiGameEvent;
    // The kind is picked before the window opens, so the window fills for the alliance event even
    // though a player event comes first in the list. The 40 points come from the JSON in Hold.
    EXPECT_EQ(window.eventType, Kind::AllianceEvent);
    ASSERT_TRUE(window.eventTimerComponent);
    EXPECT_EQ(window.eventTimerComponent->eventPointsTitle->text(), L::AlliancePointsText());
    EXPECT_EQ(window.eventTimerComponent->eventPoints->text(), Utils::FormatNumber(40));
}

TEST_F(EventsListing, APlayerOutsideAnyAllianceIsSentToJoinOne) {
    GiveUser(1, /*allianceId=*/0);
    Hold<AllianceGameEvent>(-hours(1), hours(1));
    ShowList();
    // The button is enabled even for a player without an alliance; the choice between the two
    // windows is made on the click.
    ASSERT_EQ(w::Click(List().allianceEventButton->gameObject()), w::ClickResult::Clicked);
    RunFor(0.1);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->joinAlliance.get());
}

}  // namespace
}  // namespace zolt::test
