// The rally window on the game scene: the fifty slots with the join slot for whoever may join,
// the capacity and the countdown bar, the troop rows of a member, the window following its rally
// through the pushes (a member gone, the rally ended) and the join itself.
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Sprite.h"
#include "marches/MarchHooks.h"
#include "marches/Rally.h"
#include "marches/RallyHooks.h"
#include "marches/RallyMember.h"
#include "marches/UIRally.h"
#include "marches/UIRallySlot.h"
#include "marches/UIRallyTimeSelector.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using State = UIRallySlot::RallySlotState;
// Compared exactly with the colour of the troops line of a full rally and of the bar label of an
// ended one.
constexpr engine::Color kYellow{1, 1, 0, 1};

// `count` members with ids from 100, each with 10 troops of tier 1 infantry.
std::string Members(int count, int first = 100) {
    std::string out;
    // The comma goes before each entry but the first, so the text can sit directly inside the
    // array brackets in Put. Members(2) gives M100 and M101; a count of 0 gives an empty array.
    for (int i = 0; i < count; ++i)
        out += fmt::format(R"({}{{"player": {{"id": {}, "name": "M{}"}}, "troops": {{"1": {{"1": 10}}}}}})",
                           i ? "," : "", first + i, first + i);
    return out;
}

// Put builds a rally and files it, Open shows it in the window, and Slots, States and Fill read
// the result back from the widgets. Put comes first because a push or a raised UpdateRally is
// expected to reach the rally through the tables.
class RallyWindow : public PushTest {
protected:
    RallyWindow() {
        // The cases lean on these numbers: an owner or target with id 1 is the player, and a rally
        // of alliance 3 is the player's own side.
        GiveUser(1, 3);
        Game::Instance().SetTimeOffset(TimeSpan::zero());
        // Five minutes before the start that Put writes, which matches its "minutes": 5. A test
        // that needs another moment sets the clock again before it calls Open.
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        window = UIRally::Current();
    }
    // The join test installs lambdas that capture its local vectors by reference, so the hooks
    // must be dropped before another test can call them.
    ~RallyWindow() override {
        MarchHooks::Reset();
        RallyHooks::Reset();
    }

    // A rally of `owner` (alliance 3: offensive) in its table, starting at 00:05:00.
    std::shared_ptr<Rally> Put(int owner, int alliance, const std::string& members,
                               const std::string& extra = "") {
        // `extra` lands right behind the members array, so it has to begin with a comma. It is an
        // argument and not part of the format string, so its braces stay single while those of the
        // template are doubled.
        auto rally = std::make_shared<Rally>(ParseJson(fmt::format(
            R"({{"owner": {{"id": {}, "allianceId": {}, "name": "Own", "allianceAcronym": "WLF"}},
                "minutes": 5, "startAt": "2030-01-01T00:05:00.000Z", "troopsRallied": 100,
                "troopsCapacity": 1000, "members": [{}]{}}})",
            owner, alliance, members, extra)));
        (alliance == 3 ? Game::Instance().Rallies : Game::Instance().DefensiveRallies)[rally->ID] =
            rally;
        // The table key is the rally's ID, which is the owner's id here: owner 50 is found again
        // as Rallies[50]. A second Put with the same owner and side replaces the first.
        return rally;
    }
    void Open(const std::shared_ptr<Rally>& rally) {
        // The step gives the window a frame before the slots and labels are read.
        window->OpenRallyDetailsByID(rally->ID, rally);
        Step();
    }
    std::vector<UIRallySlot*> Slots() const {
        std::vector<UIRallySlot*> out;
        engine::GameObject& table = window->table->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i) {
            engine::GameObject* row = table.GetChild(i);
            // A row marked for destruction is still a child of the table until it is really
            // removed. Counting it would mix rows of an earlier list into the current one and
            // shift the indices, where index 0 is slot 1.
            if (!row->IsPendingDestroy()) out.push_back(row->GetComponent<UIRallySlot>());
        }
        return out;
    }
    std::vector<State> States() const {
        std::vector<State> out;
        for (UIRallySlot* slot : Slots()) out.push_back(slot->state());
        return out;
    }
    // Tells the bar's state by the sprite name of its fill. The foreground widget has to be a
    // Sprite, as the cast result is used directly.
    std::string Fill() const {
        return dynamic_cast<engine::widgets::Sprite*>(window->rallyProgressBar->foregroundWidget())
            ->spriteName();
    }

    UIRally* window = nullptr;
};

TEST_F(RallyWindow, TheSlotsShowTheMembersAndTheJoinToWhoeverMayJoin) {
    ASSERT_TRUE(window);
    struct Case {
        const char* name;
        int owner, alliance;
        int members;
        const char* extra;
        std::size_t slots;
        int freeSlot;  // 0-based; -1: none
    };
    // No join slot appears when the player owns the rally or is the target it defends against (id
    // 1), while the same rally against id 2 offers one. Fifty-one members make the list grow past
    // its usual fifty rows and leave none free.
    const Case cases[] = {
        {"an outsider of an ally's rally", 50, 3, 3, "", 50, 3},
        {"the owner", 1, 3, 3, "", 50, -1},
        {"the target of a defensive rally", 60, 8, 3,
         R"(, "target": {"item": {"type": "Player", "id": 1}})", 50, -1},
        {"a defensive rally against an ally", 60, 8, 3,
         R"(, "target": {"item": {"type": "Player", "id": 2}})", 50, 3},
        {"fifty-one members", 50, 3, 51, "", 51, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Put(c.owner, c.alliance, Members(c.members), c.extra));
        const std::vector<State> states = States();
        ASSERT_EQ(states.size(), c.slots);
        for (std::size_t i = 0; i < states.size(); ++i) {
            // With 3 members and freeSlot 3, indices 0 to 2 are Joined, 3 is Free and 4 to 49 are
            // Empty. A freeSlot of -1 equals no index, so everything behind the members must be
            // Empty.
            const State expected = i < static_cast<std::size_t>(c.members) ? State::Joined
                                   : static_cast<int>(i) == c.freeSlot     ? State::Free
                                                                           : State::Empty;
            ASSERT_EQ(states[i], expected) << "slot " << i + 1;
        }
        const auto slots = Slots();
        EXPECT_EQ(slots[0]->slotNumber->text(), "1");
        EXPECT_EQ(slots.back()->gameObject().name(), std::to_string(c.slots));
        // The members' JSON has no acronym, so the tag can only come from the rally's owner; a
        // defensive rally shows the bare name.
        EXPECT_EQ(slots[1]->playerName->text(), c.alliance == 3 ? "<WLF>M101" : "M101");
        if (c.freeSlot >= 0)
            EXPECT_EQ(slots[static_cast<std::size_t>(c.freeSlot)]->joinSlotButtonLabel->text(),
                      c.alliance == 3 ? ScriptLocalization::Join() : "Reinforce");
        // Closes the window and lets two frames pass, so that the next case opens it anew.
        UIWindow::GoBack();
        Step(2);
    }
}

TEST_F(RallyWindow, TheLinesShowTheRallyAsWrittenAndTheCapacityLeft) {
    const auto rally = Put(50, 3, Members(2),
                           R"(, "target": {"item": {"type": "Player", "name": "[b]Bob", "allianceAcronym": "RED"}})");
    // Names holding markup must appear literally. The opening bracket is written as "[[]", so
    // "[ff0000]X" becomes "[[]ff0000]X" and does not colour the line. The name is changed before
    // Open, which builds the text.
    rally->Owner->Name = "[ff0000]X";
    Open(rally);
    EXPECT_EQ(window->target->text(), "[b]Target: [/b][FF4C4C]<RED>[[]b]Bob[-]");
    EXPECT_EQ(window->rallyOwner->text(), "Rally Owner: <WLF>[[]ff0000]X");
    EXPECT_EQ(window->troops->text(), "[b]" + ScriptLocalization::Troops() + ": [/b]100 / 1,000");
    EXPECT_EQ(window->troops->color(), engine::Color::White());
    EXPECT_TRUE(Slots()[2]->joinSlotButton->isEnabled());

    // Full: the join is off and the troops line yellow, at the next rally push.
    auto full = std::make_shared<Rally>(*rally, ParseJson(R"({"troopsRallied": 1000})"));
    // The window was opened with the old object, and the full copy is only in the table. The
    // checks below therefore pass only if the window looks its rally up again by ID when
    // UpdateRally is raised.
    Game::Instance().Rallies[50] = full;
    GameManager::UpdateRally.Raise();
    EXPECT_EQ(window->troops->color(), kYellow);
    EXPECT_FALSE(Slots()[2]->joinSlotButton->isEnabled());
}

TEST_F(RallyWindow, TheBarCountsToTheStartAndThenTellsWhoIsAwaited) {
    // Ten of the 300 seconds are left, so the bar stands at 290 / 300 and the label at 00:10. The
    // tolerance below is half a second's worth of bar.
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:04:50.000Z"));
    Open(Put(50, 3, Members(1), R"(, "waitingFor": 2)"));
    // Within the frame the window took to open.
    EXPECT_NEAR(window->rallyProgressBar->value(), 290.0f / 300.0f, 0.5f / 300.0f);
    EXPECT_EQ(window->rallyProgressBarLabel->text(),
              ScriptLocalization::RallyStartsProgressBar() + ": 00:10");

    // Passes the start by about a second. The bar stays at 1, and the join goes off although the
    // rally still has room for 900 troops.
    RunFor(11);
    EXPECT_FLOAT_EQ(window->rallyProgressBar->value(), 1.0f);
    EXPECT_EQ(window->rallyProgressBarLabel->text(),
              ScriptLocalization::RallyJoinWaitingForPlayersMessage());
    EXPECT_EQ(Fill(), "progress_bar_orange");
    EXPECT_FALSE(Slots()[1]->joinSlotButton->isEnabled());
    UIWindow::GoBack();
    Step(2);

    // The clock is already past the start, so the window opens straight into the waiting state.
    // Owner 1 is the player, who gets a different message from the one for an outsider.
    Open(Put(1, 3, Members(1), R"(, "waitingFor": 2)"));
    EXPECT_EQ(window->rallyProgressBarLabel->text(),
              ScriptLocalization::RallyTimerEndedWaitingMessage());
    EXPECT_EQ(Fill(), "progress_bar_orange");
}

TEST_F(RallyWindow, AMembersTroopsOpenBelowItsRow) {
    Open(Put(50, 3,
             R"({"player": {"id": 100, "name": "M"}, "troops": {"1": {"1": 100, "3": 50}, "2": {"2": 10}}})"));
    UIRallySlot& slot = *Slots()[0];
    EXPECT_EQ(slot.widgetHeight, 305);
    // One row for each troop kind, not for each tier: types 1 and 3 of tier 1 and type 2 of tier 2
    // make three.
    EXPECT_EQ(slot.gridHeight->gameObject().childCount(), 3u);
    slot.OnClick();
    // The first click brings the widget to the open height kept in widgetHeight, the second back
    // to 80.
    EXPECT_EQ(slot.widgetComponent->height(), 305);
    EXPECT_TRUE(slot.troopContainer->gameObject().activeSelf());
    EXPECT_EQ(slot.arrow->spriteName(), "small_arrow_90");
    slot.OnClick();
    EXPECT_EQ(slot.widgetComponent->height(), 80);
    EXPECT_FALSE(slot.troopContainer->gameObject().activeSelf());
    EXPECT_EQ(slot.arrow->spriteName(), "small_arrow");
}

TEST_F(RallyWindow, TheWindowFollowsItsRallyUntilItEnds) {
    const auto rally = Put(50, 3, Members(3));
    Open(rally);
    ASSERT_TRUE(UIRally::IsWindowCurrent());

    // A member gone while the window is current: flagged by the push, taken out here.
    Push("onRefreshRallyMember", R"({"rallyId": 50, "isRemoved": 1, "member": {"player": {"id": 101}}})");
    Drain();
    EXPECT_FALSE(rally->Members->contains(101));
    ASSERT_EQ(States().size(), 50u);
    // Ids 100 and 102 remain, so 102 moves up into the second row and the join slot moves from
    // index 3 to 2.
    EXPECT_EQ(Slots()[1]->currentMember->ID, 102u);
    EXPECT_EQ(States()[2], State::Free);

    // A new member takes the free slot; the next one becomes the join slot.
    Push("onRefreshRallyMember", R"({"rallyId": 50, "member": {"player": {"id": 105}}})");
    Drain();
    EXPECT_EQ(Slots()[2]->currentMember->ID, 105u);
    EXPECT_EQ(States()[3], State::Free);

    // The rally ends while shown.
    Push("onRefreshRally", R"({"cancelled": 1, "owner": {"id": 50}})");
    Drain();
    EXPECT_EQ(window->rallyProgressBarLabel->text(), ScriptLocalization::RallyCancelledOrFinished());
    EXPECT_EQ(window->rallyProgressBarLabel->color(), kYellow);
    EXPECT_EQ(Fill(), "progress_bar_yellow_bg");
    EXPECT_FALSE(window->scrollView->enabled());
    // The rows stay in the table, but those of former members are blanked too and no join slot is
    // left.
    for (State state : States()) EXPECT_EQ(state, State::Empty);

    // The next rally shown has its list back.
    UIWindow::GoBack();
    Step(2);
    Open(Put(51, 3, Members(1)));
    // The same window object serves each rally, so the scroll view switched off for rally 50 would
    // stay off for rally 51 unless opening turned it on again.
    EXPECT_TRUE(window->scrollView->enabled());
    EXPECT_EQ(States()[1], State::Free);
}

TEST_F(RallyWindow, TheJoinAsksThenOpensTheTroopSelectionForTheRoomLeft) {
    struct Opened {
        March::Type type;
        std::uint32_t cap;
        bool fort;
        std::int32_t level;
    };
    std::vector<Opened> opened;
    // Game is shared between tests, so the capacity is kept here and put back at the end.
    const std::int32_t capacity = Game::Instance().ActiveMarchesCapacity;
    Game::Instance().ActiveMarchesCapacity = 3;
    // Takes the place of opening the troop selection and records what it would be given, apart
    // from the coordinates.
    MarchHooks::ShowSelectMarchTroops = [&](March::Type type, engine::Vector2, std::uint32_t cap,
                                            bool fort, std::int32_t level) {
        opened.push_back({type, cap, fort, level});
    };
    const auto rally =
        Put(50, 3, Members(1), R"(, "target": {"item": {"type": "Fort", "level": 6}})");
    Open(rally);
    Slots()[1]->ShowSendRallyTroops();
    UIGeneralModalWithConfirmation& dialog = *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    EXPECT_EQ(dialog.headerLabel->text(), ScriptLocalization::JoinRallyNoticeTroopsNoRecallTitle());
    // The rally is already selected while the question is still open, before the confirmation.
    EXPECT_EQ(Game::Instance().SelectedRally, rally);
    dialog.okButton->Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, March::Type::RallyJoin);
    // The room left: a capacity of 1000 less the 100 already rallied. The fort flag and level 6
    // come from the target item.
    EXPECT_EQ(opened[0].cap, 900u);
    EXPECT_TRUE(opened[0].fort);
    EXPECT_EQ(opened[0].level, 6);

    // A full rally opens nothing: no room would read as no cap.
    rally->TroopsRallied = 1000;
    // The room is now 1000 - 1000 = 0, and a cap of 0 means no limit to TroopSelection::Cap, which
    // would allow a whole march.
    Slots()[1]->ShowSendRallyTroops();
    EXPECT_TRUE(log.Contains("Rally 50 is full: no join opened"));
    EXPECT_EQ(opened.size(), 1u);

    // A member or the owner is told so.
    rally->Members->insert_or_assign(1, std::make_shared<RallyMember>(ParseJson(R"({"player": {"id": 1}})")));
    // The rally is still full here, so the toast shows that membership is told even then. A count
    // of one also shows that the full rally above raised no toast.
    Slots()[1]->ShowSendRallyTroops();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "You can only send troops once to a Rally");

    // A defensive rally reinforces its target.
    std::vector<engine::Vector2> reinforced;
    RallyHooks::ShowReinforceModal = [&](engine::Vector2 at) { reinforced.push_back(at); };
    UIWindow::GoBack();
    Step(2);
    Open(Put(60, 8, Members(1),
             R"(, "target": {"item": {"type": "Player", "id": 2}, "coordinates2D": {"x": 40, "y": 44}})"));
    // No dialog is confirmed on this path: the hook is called at once with the target's
    // coordinates2D.
    Slots()[1]->ShowSendRallyTroops();
    EXPECT_EQ(reinforced, (std::vector<engine::Vector2>{{40, 44}}));
    Game::Instance().ActiveMarchesCapacity = capacity;
}

TEST_F(RallyWindow, TheTimePickerSetsTheRallyTimeOfTheTroopSelection) {
    UISelectMarchTroops& troopSelection = *UIHooks::Hub()->uiScripts->uiSelectMarchTroops;
    engine::GameObject& bar = *troopSelection.display.rallyTimeHolder;
    // The bar is not switched on until below, so the search has to include inactive objects.
    auto* picker = bar.GetComponentInChildren<UIRallyTimeSelector>(engine::Inactive::Include);
    ASSERT_TRUE(picker);
    // The bar on the screen, as for a rally start.
    troopSelection.panel->gameObject().SetActive(true);
    bar.SetActive(true);
    Step();
    EXPECT_TRUE(picker->options->activeSelf());
    EXPECT_EQ(picker->hour1Button->text(), "1 " + ScriptLocalization::Hour());
    EXPECT_EQ(picker->hours8Button->text(), "8 " + ScriptLocalization::Hours());
    EXPECT_EQ(picker->minutes15Button->text(), "15 " + ScriptLocalization::Minutes());
    struct Case {
        std::size_t option;
        std::int32_t minutes;
        std::string shown;
    };
    // `option` is the index into timeSelectButtons. Sixty minutes is still shown in minutes
    // although its button reads "1 hour", while 480 is shown as 480 / 60 = 8 hours.
    const Case cases[] = {
        {3, 60, "60 " + ScriptLocalization::Minutes()},
        {4, 480, "8 " + ScriptLocalization::Hours()},
        {0, 5, "5 " + ScriptLocalization::Minutes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        // Each choice closes the options, so they are opened again for every case.
        picker->OpenTimeSelector();
        picker->timeSelectButtons[c.option]->Click();
        EXPECT_EQ(troopSelection.rallyTime, c.minutes);
        EXPECT_EQ(troopSelection.display.rallyTimeLabel->text(),
                  ScriptLocalization::RallyTime() + ": " + c.shown);
        EXPECT_FALSE(picker->options->activeSelf());
    }
}

}  // namespace
}  // namespace zolt::test
