// The marches menu in the game scene: the rows it builds from the hub's lists and the model (march
// kinds, gatherings, rallies, reinforcements), their local counts on the engine clock, the
// collision warning, the rally rows' states past the start, the speed-up hand-over, and a
// reinforcement recall that the server never got, which gives the reinforcement back.
#include "city/Troop.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "marches/ActiveReinforcement.h"
#include "marches/MarchHooks.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/Rally.h"
#include "marches/UIMarchMenu.h"
#include "marches/UIMarchMenuItem.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using Type = March::Type;
using B = UIMarchMenuItem::MarchButtonType;
using L = ScriptLocalization;
using Buttons = std::vector<B>;

// Fills the hub's march lists and the game's tables by hand, opens the menu, and compares its rows
// with the expected texts, buttons and bars. Data must be in place before Open, because the tests
// read the rows as they were built at the opening; a changed record is seen by closing and opening
// again. After that RunFor drives the rows' one-second counts, and a jump of the fixed clock
// drives the rallies' start. The hub, the game, the troop list and the speed-up hook are shared
// with other tests, so both ends of the fixture clean up.
class MarchMenuTest : public PushTest {
protected:
    // With the offset at zero and the clock at midnight, the rallies' start at 00:05:00 is exactly
    // 300 seconds away. The three troops are the ones that the counts in the march rows refer to.
    MarchMenuTest() {
        GiveUser(1, 3);
        Game::Instance().SetTimeOffset(TimeSpan::zero());
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        MarchHooks::Reset();
        Clear();
        GameManager::troops.clear();
        for (const char* troop : {R"({"type": 1, "tier": 1})", R"({"type": 2, "tier": 1})",
                                  R"({"type": 3, "tier": 2})"})
            GameManager::troops.push_back(std::make_shared<Troop>(ParseJson(troop)));
    }
    // The speed-up hook captures a local of the test that sets it, so it must be dropped before
    // anything else can call it.
    ~MarchMenuTest() override {
        Clear();
        GameManager::troops.clear();
        QueueHooks::SetSpeedUpTimer = nullptr;
        UIWindow::CloseAll();
    }
    // Works on the hub's lists directly, so no event is raised and an open menu is not told of the
    // change.
    void Clear() {
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
        hub->m_PlayerIncomingMarches.clear();
        Game::Instance().MarchTimers.clear();
    }

    // Instance() is dereferenced without a check, so the menu has to be opened first.
    static UIMarchMenu& Menu() { return *UIMarchMenu::Instance(); }
    // After these two frames the rows exist and have already taken their first counting step,
    // which the expected numbers include.
    void Open() {
        UIWindow::Show(hub->uiWindows->marchMenu.get(), false);
        Step(2);
    }
    static std::vector<UIMarchMenuItem*> Rows() { return Menu().Rows(); }
    // Rows() can hold inactive rows: a rally row past its start is hidden rather than counted out,
    // so that test needs this filter.
    static std::vector<UIMarchMenuItem*> Shown() {
        std::vector<UIMarchMenuItem*> shown;
        for (UIMarchMenuItem* row : Rows())
            if (row->gameObject().activeSelf()) shown.push_back(row);
        return shown;
    }
    // Also checks on each call that a button is visible exactly when its slot has a kind. EXPECT
    // is used because the ASSERT macros cannot stand in a function that returns a value.
    static Buttons ButtonsOf(const UIMarchMenuItem& row) {
        Buttons kinds;
        for (std::size_t i = 0; i < UIMarchMenuItem::kButtons; ++i) {
            EXPECT_EQ(row.buttons[i]->gameObject().activeSelf(), row.buttonType(i) != B::None);
            kinds.push_back(row.buttonType(i));
        }
        return kinds;
    }

    // The record goes into the list without the hub's own adding, so call this before Open. Each
    // march starts at (10, 10), and troops must be a JSON object, as it is pasted in unquoted.
    void AddMarch(std::uint64_t id, int type, Vector2 to, float timeLeft, float realTime,
                  std::string_view troops = "{}") {
        hub->m_PlayerMarchesInfo.push_back(std::make_shared<PlayerMarchCacheResource>(
            ParseJson(fmt::format(R"({{"id": {}, "type": {}, "xStart": 10, "yStart": 10,
                "xFinish": {}, "yFinish": {}, "time_left": {}, "real_time": {}, "troops": {}}})",
                                  id, type, to.x, to.y, timeLeft, realTime, troops))));
    }
    // The text in extra is pasted in before the closing brace, so it must begin with a comma. The
    // rally's ID is its owner's id, so a second rally of one owner replaces the first. The start
    // is five minutes after the fixture's clock, the same as the rally's whole length.
    std::shared_ptr<Rally> PutRally(int owner, std::string_view extra = "") {
        auto rally = std::make_shared<Rally>(ParseJson(fmt::format(
            R"({{"owner": {{"id": {}, "allianceId": 3, "name": "Own"}}, "minutes": 5,
                "startAt": "2030-01-01T00:05:00.000Z", "troopsRallied": 12345,
                "troopsCapacity": 100000,
                "target": {{"coordinates2D": {{"x": 700, "y": 300}}}}{}}})",
            owner, extra)));
        Game::Instance().Rallies[rally->ID] = rally;
        return rally;
    }
    // Expected places come from the map's own formatter, so the tests check which tile a row names
    // and not how coordinates are written.
    static std::string Where(Vector2 at) {
        return KingdomsHandler::GetDisplayCoordinatesWithKingdomString(at);
    }
};

TEST_F(MarchMenuTest, AMarchRowShowsItsKindAndTheButtonsTheKindAllows) {
    struct Case {
        Type type;
        std::string text, prefix;
        const char* icon;
        Buttons buttons;
    };
    // Buttons are packed to the left and None fills the end: a kind without recall or cancel has
    // GoTo in slot 0, not a gap. A joined rally can be sped up but not recalled; the rally itself
    // can be cancelled but not sped up.
    const Case cases[] = {
        {Type::Attack,
         L::Marching(),
         L::MarchingTo(),
         "attack_icon",
         {B::Recall, B::GoTo, B::SpeedUp, B::None}},
        {Type::Scout,
         L::Scout(),
         L::ScoutingAt(),
         "scout_icon",
         {B::Recall, B::GoTo, B::SpeedUp, B::None}},
        {Type::Reinforce,
         L::ReinforceWindowTitle(),
         L::Reinforcing(),
         "queue_reinforce_icon",
         {B::Recall, B::GoTo, B::SpeedUp, B::None}},
        {Type::ReturningAttackMonster,
         L::Returning(),
         L::ReturningTo(),
         "attack_icon",
         {B::GoTo, B::SpeedUp, B::None, B::None}},
        {Type::ReturningTrade,
         L::Trade(),
         L::ReturningTo(),
         "gather_icon",
         {B::GoTo, B::SpeedUp, B::None, B::None}},
        {Type::RallyJoin,
         L::Rally(),
         L::MarchingTo(),
         "queue_rally_icon",
         {B::GoTo, B::SpeedUp, B::None, B::None}},
        {Type::Rally,
         L::Rally(),
         L::MarchingTo(),
         "queue_rally_icon",
         {B::Cancel, B::GoTo, B::None, B::None}},
        {Type::None, "", "", "", {B::GoTo, B::SpeedUp, B::None, B::None}},
    };
    // The ids follow the table from 1, so the id check below also shows that rows keep the order
    // of the hub's list. The troop keys fit the fixture's three troops with tier outside and type
    // inside: 100, -50 and 1200, which gives 1,300 once the negative one is left out.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        AddMarch(i + 1, static_cast<int>(cases[i].type), {300, 400}, 100, 200,
                 R"({"1": {"1": 100, "2": -50}, "2": {"3": 1200}})");
    Open();
    const auto rows = Rows();
    // Must stop the test on a mismatch, as the loop indexes both lists with the same i.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        const UIMarchMenuItem& row = *rows[i];
        SCOPED_TRACE(std::string(March::TypeName(c.type)));
        EXPECT_EQ(row.id(), i + 1);
        EXPECT_EQ(row.itemType(), UIMarchMenuItem::UIMarchMenuItemType::March);
        EXPECT_EQ(row.typeText->text(), c.text);
        // A kind without a prefix shows no place at all, rather than a bare coordinate.
        EXPECT_EQ(row.coordinatesText->text(),
                  c.prefix.empty() ? "" : c.prefix + " " + Where({300, 400}));
        EXPECT_EQ(row.icon->spriteName(), c.icon);
        EXPECT_EQ(ButtonsOf(row), c.buttons);
        // The label has to follow the kind in slot 0, since the same widget serves as recall,
        // cancel or go-to.
        EXPECT_EQ(row.buttonLabels[0]->text(), c.buttons[0] == B::Recall   ? L::MarchMenuRecall()
                                               : c.buttons[0] == B::Cancel ? L::Cancel()
                                                                           : L::SeeOnMapButton());
        // Negative counts count nothing.
        EXPECT_EQ(row.troopsText->text(), L::Troops() + ": 1,300");
        EXPECT_EQ(row.cityText->text(), L::RullingCity() + ": Not Set Yet");
    }
}

TEST_F(MarchMenuTest, AMarchRowCountsDownEverySecondAndGoesWhenItsTimeIsOut) {
    AddMarch(7, 1, {300, 400}, 2.5f, 10);
    AddMarch(8, 1, {300, 400}, 50, 0);  // no whole time: the bar stays empty
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    UIMarchMenuItem& row = *Rows()[0];
    // The first step at once.
    EXPECT_FLOAT_EQ(row.left(), 1);
    EXPECT_FLOAT_EQ(row.progressBar->value(), 0.9f);
    EXPECT_EQ(row.timeLeftLabel->text(), "00:01");
    // A whole time of 0 would be a division by zero; the bar stays at 0 instead.
    EXPECT_FLOAT_EQ(Rows()[1]->progressBar->value(), 0);
    // A little over a second, so that one more tick falls inside it and a second one does not.
    RunFor(1.05);
    EXPECT_EQ(row.timeLeftLabel->text(), "00:00");
    // At 00:00 the row is still listed; the tick after that takes it out. From then on the row
    // reference must not be used, so the test asks for Rows() again.
    EXPECT_EQ(Rows().size(), 2u);
    RunFor(1.0);  // the row is gone
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->id(), 8u);
}

TEST_F(MarchMenuTest, AGatheringRowCountsItsLoadUpAndOneAlreadyFullGoesAtOnce) {
    // The speed is passed as text so that a number too large for any integer type reaches the
    // parser as written.
    const auto gathering = [&](int id, int total, int current, std::string_view speed) {
        hub->m_PlayerGatheringsInfo.push_back(std::make_shared<PlayerGatheringCacheResource>(
            ParseJson(fmt::format(R"({{"id": {}, "resource_type": 2, "x": 300, "y": 400,
                "total_amount": {}, "current_amount": {}, "speed": {}, "troops": {{}}}})",
                                  id, total, current, speed))));
    };
    // 990 + 20 = 1010 is past the total of 1000, so this row goes during Open.
    gathering(1, 1000, 990, "20");  // past its total at the first tick
    gathering(2, 2000, 100, "10");
    gathering(3, 2000, 100, "1000000000000000000000000000000");  // beyond any count: at once
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    UIMarchMenuItem& row = *Rows()[0];
    EXPECT_EQ(row.id(), 2u);
    EXPECT_EQ(row.itemType(), UIMarchMenuItem::UIMarchMenuItemType::Gathering);
    EXPECT_EQ(row.typeText->text(), L::Gathering() + " " + L::WoodResource());
    EXPECT_EQ(row.coordinatesText->text(), L::GatheringAt() + " " + Where({300, 400}));
    EXPECT_EQ(row.icon->spriteName(), "gather_icon");
    EXPECT_EQ(ButtonsOf(row), (Buttons{B::Recall, B::GoTo, B::None, B::None}));
    // 100 + 10 from the first tick. The second tick below makes 120, and 120 / 2000 = 0.06 on the
    // bar.
    EXPECT_EQ(row.timeLeftLabel->text(), "110/2,000");
    EXPECT_EQ(row.progressBarTypeLabel->text(), L::Gathering());
    // The row counts an amount and not a time, so the time label is hidden.
    EXPECT_FALSE(row.timeLabel->gameObject().activeSelf());
    RunFor(1.05);
    EXPECT_EQ(row.timeLeftLabel->text(), "120/2,000");
    EXPECT_FLOAT_EQ(row.progressBar->value(), 0.06f);
}

TEST_F(MarchMenuTest, AGatherMarchOnACollisionCourseWarnsUnlessTheIncomingMarchIsAWonderMarch) {
    const std::string warning = "[000000]:[-] [FF0000]" + L::MarchMenuCollisionWarning() + "[-]";
    struct Case {
        const char* name;
        const char* incoming;
        std::string text;
    };
    // The first record has the tile of the player's own gather march as its target. The second
    // differs by its wonder target alone, the third by one tile in x, and either is enough to drop
    // the warning.
    const Case cases[] = {
        {"an attack on the tile", R"({"id": 5, "type": 1, "time_left": 100,
            "targetCoordinates": {"x": 300, "y": 400}})",
         L::Marching() + warning},
        {"a wonder march", R"({"id": 6, "type": 1, "time_left": 100, "target": "wonder",
            "targetCoordinates": {"x": 300, "y": 400}})",
         L::Marching()},
        {"another tile", R"({"id": 7, "type": 1, "time_left": 100,
            "targetCoordinates": {"x": 301, "y": 400}})",
         L::Marching()},
    };
    AddMarch(1, 3, {300, 400}, 100, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or the attack from the first one would keep the warning on in the
        // others.
        hub->m_PlayerIncomingMarches.clear();
        hub->RefreshIncomingMarch(ParseJson(c.incoming));
        // The row's text is read from a newly opened menu, so the window is closed before each
        // case.
        UIWindow::CloseAll();
        Open();
        ASSERT_EQ(Rows().size(), 1u);
        EXPECT_EQ(Rows()[0]->typeText->text(), c.text);
    }
}

TEST_F(MarchMenuTest, RallyRowsOfferTheCancelToTheOwnerOnlyAndChangeAtTheStart) {
    // Owner 1 is the fixture's own player, which is what gives this row the cancel button.
    PutRally(1, R"(, "hero": true)");
    PutRally(50);  // another member's
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    UIMarchMenuItem& own = *Rows()[0];
    UIMarchMenuItem& other = *Rows()[1];
    EXPECT_EQ(ButtonsOf(own), (Buttons{B::Cancel, B::GoTo, B::None, B::None}));
    EXPECT_EQ(ButtonsOf(other), (Buttons{B::GoTo, B::None, B::None, B::None}));
    EXPECT_EQ(own.marchType(), Type::RallyStart);
    EXPECT_EQ(own.typeText->text(), L::Rally());
    EXPECT_EQ(own.coordinatesText->text(), L::MarchingTo() + " " + Where({700, 300}));
    EXPECT_EQ(own.troopsText->text(), L::Troops() + ": 12,345");
    EXPECT_TRUE(own.heroPortraitHolder->activeSelf());
    EXPECT_FALSE(other.heroPortraitHolder->activeSelf());
    // The hero portrait takes room on the left, so the details move from 100 to 178 when it is
    // shown.
    EXPECT_FLOAT_EQ(own.details->transform().localPosition().x, 178);
    EXPECT_FLOAT_EQ(other.details->transform().localPosition().x, 100);
    // All five minutes are still to go, so the bar is empty and the label reads the full 05:00.
    EXPECT_NEAR(own.progressBar->value(), 0, 0.001);
    EXPECT_EQ(own.progressBarTypeLabel->text(), L::RallyStartsProgressBar() + ": ");
    EXPECT_EQ(own.timeLeftLabel->text(), "05:00");

    // Past the start: the waiting rally keeps its full orange bar, the other one hides.
    Game::Instance().Rallies.clear();
    PutRally(1, R"(, "waitingFor": 2)");
    PutRally(50);
    hub->uiComponents->marchMenuButton->SetActive(true);
    UIWindow::CloseAll();
    // The menu opens while the start still lies ahead, so the rows themselves have to notice the
    // change on a later tick.
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    // One second past the start. The clock jumps, and the 1.05 seconds after it give the rows the
    // tick on which they see it.
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:05:01.000Z"));
    RunFor(1.05);
    ASSERT_EQ(Shown().size(), 1u);
    UIMarchMenuItem& waiting = *Shown()[0];
    EXPECT_EQ(waiting.rally()->ID, 1u);
    EXPECT_FLOAT_EQ(waiting.progressBar->value(), 1);
    EXPECT_EQ(waiting.progressBarTypeLabel->text(), L::RallyTimerEndedWaitingMessage());
    EXPECT_EQ(waiting.timeLeftLabel->text(), "");
    EXPECT_EQ(waiting.progressBarForeground->spriteName(), "progress_bar_orange");
    // The button is decided again: the player's own rally still takes a slot.
    EXPECT_TRUE(hub->uiComponents->marchMenuButton->activeSelf());
    // Two more ticks check that the waiting state lasts: the row is not hidden later and its bar
    // keeps the orange sprite.
    RunFor(2.0);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(waiting.progressBarForeground->spriteName(), "progress_bar_orange");
}

TEST_F(MarchMenuTest, AReinforcementRecallThatTheServerNeverGotGivesTheReinforcementBack) {
    Game& game = Game::Instance();
    const auto add = [&](std::string_view json) {
        auto reinforcement = std::make_shared<ActiveReinforcement>(ParseJson(json));
        // Keyed by the record's PlayerID, which need not be the id in the JSON: a wonder
        // reinforcement gets the negative one, so the two records with playerId 20 stand side by
        // side as -20 and 20.
        game.ActiveReinforcements[reinforcement->PlayerID] = reinforcement;
    };
    add(R"({"allianceAcronym": "WLF", "player": "[FF0000]Ragn", "playerId": 20, "k": 0,
            "x": 128, "y": 300, "troopCount": 4500})");
    add(R"({"player": "Wonder", "playerId": 20, "k": 0, "x": 256, "y": 512, "troopCount": 10})");
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    UIMarchMenuItem& wonder = *Rows()[0];  // by the table's order: -20 first
    UIMarchMenuItem& player = *Rows()[1];
    EXPECT_EQ(wonder.typeText->text(), L::Reinforcing() + " " + L::WonderName());
    // The player's name holds a colour tag, and escaping makes it show as plain text instead of
    // colouring the row.
    EXPECT_EQ(player.typeText->text(),
              L::Reinforcing() + " " + engine::widgets::EscapeSymbols("<WLF>[FF0000]Ragn"));
    EXPECT_EQ(player.coordinatesText->text(), "Location: [K:0  X:128  Y:300]");
    EXPECT_EQ(player.troopsText->text(), L::Troops() + ": 4,500");
    EXPECT_EQ(ButtonsOf(player), (Buttons{B::Recall, B::GoTo, B::None, B::None}));
    // A reinforcement has no time to count, so its bar is full and dimmed.
    EXPECT_FLOAT_EQ(player.progressBar->value(), 1);
    EXPECT_FLOAT_EQ(player.progressBarForeground->alpha(), 0.4f);
    EXPECT_EQ(player.progressBarForeground->spriteName(), "progress_bar_blue");

    int menuEvents = 0;
    const auto counter = Delegate<>::From([&] { ++menuEvents; });
    GameManager::UpdateMarchMenu.Add(counter);
    // Kept to check that the very same object comes back, not a new one with equal values.
    const std::shared_ptr<ActiveReinforcement> record = game.ActiveReinforcements.at(20);
    // No connection: the request ends with code 0 and the troops still stand.
    player.buttons[0]->Click();
    Step(3);
    // Stops the test if the entry is missing, as at() on the next line would throw.
    ASSERT_TRUE(game.ActiveReinforcements.contains(20));
    EXPECT_EQ(game.ActiveReinforcements.at(20), record);
    // A single event for the removal and the return together.
    EXPECT_EQ(menuEvents, 1);
    EXPECT_EQ(Rows().size(), 2u);
    // The event is static and the counter writes to a local, so it has to be removed before the
    // test ends.
    GameManager::UpdateMarchMenu.Remove(counter);
}

TEST_F(MarchMenuTest, SpeedUpAndGoToOfAMarchNoLongerKnownDoNothing) {
    std::vector<std::shared_ptr<QueueTimer>> handed;
    QueueHooks::SetSpeedUpTimer = [&](const std::shared_ptr<QueueTimer>& timer) {
        handed.push_back(timer);
    };
    // Listed at the hub, so the menu has a row for it, but no march timer with id 7 exists yet.
    AddMarch(7, 1, {300, 400}, 100, 200);
    // Opened by the main screen's marches button.
    hub->uiComponents->marchMenuButton->SetActive(true);
    auto* button = hub->uiComponents->marchMenuButton->GetComponent<UIWindowButton>();
    ASSERT_NE(button, nullptr);
    button->OnClick(engine::widgets::PointerEvent{});
    Step(3);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->marchMenu.get());
    ASSERT_EQ(Rows().size(), 1u);
    UIMarchMenuItem& row = *Rows()[0];
    row.SpeedUpMarch();
    row.GoToMarch();
    Step(2);
    // With no timer to hand over, the speed-up calls no hook and opens no window; the menu stays
    // the current one.
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->marchMenu.get());

    const auto timer = std::make_shared<MarchTimer>(
        ParseJson(R"({"id": 7, "time_left": 100, "real_time": 200, "type": 1})"));
    // The row looks its timer up by march id at the click, so one added after the row was built is
    // found.
    Game::Instance().MarchTimers.push_back(timer);
    row.SpeedUpMarch();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], timer);
    // With a timer found, the speed-up window takes the menu's place.
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->speedUpItems.get());
}

}  // namespace
}  // namespace zolt::test
