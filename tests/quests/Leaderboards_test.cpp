// The kingdom's rankings without a server: the boards' type names, the three row readers (the
// player's own row, defaults, the alliances' order), the detail window's rows (skipped empty
// rows, alternating backgrounds, the own place, one list per reply) and the overview's leaders,
// on the built game scene.
#include "alliance/AllianceMember.h"
#include "alliance/UIMemberStatsItem.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "quests/LeaderboardRows.h"
#include "quests/UILeaderboardButton.h"
#include "quests/UILeaderboardDetails.h"
#include "quests/UILeaderboards.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Action = LeaderboardActionType;
using For = LeaderboardRequestFor;
namespace w = engine::widgets;

// Replaces the game's current user. The id is fixed at 7, so tests tell the player apart by name
// or alliance. The name goes into the JSON as it is, so it must hold no quotes or backslashes; the
// doubled braces are literal ones for fmt.
void GivePlayer(const char* name, int allianceId) {
    Game::Instance().User = std::make_shared<User>(
        ParseJson(fmt::format(R"({{"id": 7, "name": "{}", "allianceId": {}}})", name, allianceId)));
}

// Parses the reply and reads it for the current user, so GivePlayer has to run first when the
// highlight matters. The user is handed over as a raw pointer, borrowed for the call.
std::vector<AllianceMember> Read(std::string_view reply, For forWho) {
    const engine::Json message = ParseJson(reply);
    return LeaderboardRows::Board(&message, forWho, Game::Instance().User.get());
}

// The tests play the server: they raise the two GameManager events with hand-written replies, then
// read the labels the windows filled in. The events and the chosen board are static and so outlive
// a single test, which is why the fixture resets them.
class LeaderboardsTest : public PushTest {
protected:
    // Later tests leave the board on other values (the last one sets an action of 9), so each test
    // starts from the kingdom's power board. Without this the expected title would depend on the
    // order of the tests.
    LeaderboardsTest() {
        GameManager::UpdateLeaderboardDetails.RemoveAll();
        GameManager::UpdateLeaderboardsLeaders.RemoveAll();
        UILeaderboardDetails::typeOfLeaderboard = Action::Power;
        UILeaderboardDetails::levelOfLeaderboard = For::Kingdom;
    }
    // A test that stops at a failed ASSERT never reaches its GoBack, so the window's handlers
    // could still be subscribed; they are dropped here too.
    ~LeaderboardsTest() override {
        GameManager::UpdateLeaderboardDetails.RemoveAll();
        GameManager::UpdateLeaderboardsLeaders.RemoveAll();
    }

    // Looked up afresh at each call. The window's object must carry the component, as the pointer
    // is dereferenced at once.
    UILeaderboardDetails& Details() {
        return *hub->uiWindows->leaderboardDetails->gameObject()
                    .GetComponent<UILeaderboardDetails>();
    }
    UILeaderboards& Overview() {
        return *hub->uiWindows->leaderboards->gameObject().GetComponent<UILeaderboards>();
    }
    // Finds a button by its level and its current action. Inactive buttons count too, so a hidden
    // one is still found. The match reads the live field: after a test changes
    // leaderboardActionType, the old action no longer leads to that button, so keep the reference.
    // A miss throws, which fails the test.
    UILeaderboardButton& Button(For forWho, Action action) {
        UILeaderboards& overview = Overview();
        auto& grid = forWho == For::Kingdom ? overview.kingdomViewGrid : overview.allianceViewGrid;
        for (auto* button :
             grid->GetComponentsInChildren<UILeaderboardButton>(engine::Inactive::Include))
            if (button->leaderboardActionType == action) return *button;
        throw std::runtime_error("no button");
    }
    // The shown rows: name, rank label, background alpha, highlighted colour.
    struct Row {
        std::string name, rank;
        float alpha;
        bool coloured;
        // Lets whole lists be compared in one EXPECT_EQ. The alpha is compared exactly, so
        // expectations must use the same float values the window sets.
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        const auto& grid = Details().grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            const auto* item = grid.GetChild(i)->GetComponent<UIMemberStatsItem>();
            // Objects without the row component and inactive ones are no shown rows.
            if (!item || !grid.GetChild(i)->activeSelf()) continue;
            // Highlighting is read from the sprite's red channel: below 0.9 counts as coloured, so
            // plain rows must keep red at 0.9 or more.
            rows.push_back({item->nameLabel->text(), item->rankLabel->text(),
                            item->backgroundSprite->alpha(),
                            item->backgroundSprite->color().r < 0.9f});
        }
        return rows;
    }
    // The window takes its board from the static type and level, so a test sets those before
    // calling this.
    void OpenDetails() {
        UIWindow::Show(hub->uiWindows->leaderboardDetails.get(), true);
        Step(2);
    }
};

TEST_F(LeaderboardsTest, EachBoardHasTheServersTypeName) {
    const struct {
        For forWho;
        // An int rather than the enum, so that the table can hold 4 and -1, which name no board.
        int action;
        std::string_view name;
    } cases[] = {
        {For::Kingdom, 0, "playersByPower"},
        {For::Kingdom, 1, "playersByResourcesGathered"},
        {For::Kingdom, 2, "playersByTroopsKilled"},
        {For::Kingdom, 3, "playersByMonstersKilled"},
        {For::Alliance, 0, "alliancesByPower"},
        {For::Alliance, 1, "alliancesByResourcesGathered"},
        {For::Alliance, 2, "alliancesByTroopsKilled"},
        {For::Alliance, 3, "alliancesByMonstersKilled"},
        {For::Kingdom, 4, ""},
        {static_cast<For>(2), 0, ""},
        {For::Alliance, -1, ""},
    };
    // Either value out of range is enough for an empty name: action 4 with a valid level, or level
    // 2 with a valid action.
    for (const auto& c : cases)
        EXPECT_EQ(LeaderboardRows::TypeName(c.forWho, static_cast<Action>(c.action)), c.name)
            << static_cast<int>(c.forWho) << " " << c.action;
}

TEST_F(LeaderboardsTest, ABoardRowReadsEveryKeyAndKeepsDefaults) {
    GivePlayer("Tester", 3107);
    const auto rows = Read(R"({"rows": [
        {"name": "Ragnhild", "value": 9000000000, "allianceAcronym": "WLF", "id": 20, "avatarId": 105,
         "rank": 1, "countryCode": "NO", "allianceStatus": "join", "allianceId": 3107, "side": 2},
        {}, 5]})",
                           For::Kingdom);
    // Every entry of the list yields a row, even the empty object and the bare 5, so three go in
    // and three come out.
    ASSERT_EQ(rows.size(), 3u);
    // The acronym is put before the name in angle brackets.
    EXPECT_EQ(rows[0].Name, "<WLF>Ragnhild");
    // 9000000000 is above 4294967295, so cutting the value to 32 bits anywhere on the way would
    // change it.
    EXPECT_EQ(rows[0].Value, 9000000000);  // 64-bit
    EXPECT_EQ(rows[0].UserId, 20);
    EXPECT_EQ(rows[0].AvatarId, 105);
    EXPECT_EQ(rows[0].Rank, 1u);
    EXPECT_EQ(rows[0].CountryCode, "NO");
    EXPECT_EQ(rows[0].AllianceStatus, "join");
    EXPECT_EQ(rows[0].AllianceId, 3107);
    EXPECT_EQ(rows[0].Side, 2);
    for (std::size_t i : {1u, 2u}) {  // an empty object and a value that is none
        EXPECT_EQ(rows[i].Name, "");
        EXPECT_EQ(rows[i].Value, 0);
        // A row without a country gets "XX", not an empty code.
        EXPECT_EQ(rows[i].CountryCode, "XX");
        EXPECT_FALSE(rows[i].IsHighlighted);
    }
    // No "rows" key, an object in its place, a list at the top level and a null: each reads as an
    // empty board.
    for (std::string_view reply :
         {R"({})", R"({"rows": {"0": {}}})", R"([1])", R"({"rows": null})"})
        EXPECT_TRUE(Read(reply, For::Kingdom).empty()) << reply;
    // The count is exact over all four replies, so just one of them logs this message and the
    // others pass without it.
    EXPECT_EQ(log.Count("\"rows\" is not a list"), 1u);
    EXPECT_TRUE(LeaderboardRows::Board(nullptr, For::Kingdom, nullptr).empty());
}

// Kingdom boards compare the row's bare name, with case, so "tester" and "<WLF>Tester" both miss.
// The row's id plays no part there: the first case matches although its id is 9 and the player's
// is 7. Alliance boards compare the row's id with the player's allianceId and ignore the name, so
// "Tester" with id 4410 is no match.
TEST_F(LeaderboardsTest, TheOwnRowIsFoundByNameOrByAllianceId) {
    const struct {
        const char* player;
        int allianceId;
        For forWho;
        const char* row;
        bool highlighted;
    } cases[] = {
        {"Tester", 3107, For::Kingdom, R"({"name": "Tester", "allianceAcronym": "WLF", "id": 9})",
         true},  // by the name alone, without the acronym
        {"Tester", 3107, For::Kingdom, R"({"name": "tester"})", false},
        {"Tester", 3107, For::Kingdom, R"({"name": "<WLF>Tester"})", false},
        {"Tester", 3107, For::Alliance, R"({"name": "Tester", "id": 4410})", false},
        {"Tester", 3107, For::Alliance, R"({"name": "Wolves", "id": 3107})", true},
        // Outside any alliance, a row without "id" is the player's own.
        {"Tester", 0, For::Alliance, R"({"name": "Wolves"})", true},
        {"Tester", 0, For::Alliance, R"({"name": "Wolves", "id": 3107})", false},
    };
    for (const auto& c : cases) {
        // Has to come before Read, which takes the current user.
        GivePlayer(c.player, c.allianceId);
        const auto rows = Read(fmt::format(R"({{"rows": [{}]}})", c.row), c.forWho);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].IsHighlighted, c.highlighted) << c.row << " " << c.allianceId;
    }
}

TEST_F(LeaderboardsTest, ThePowerListsReadPowerAndTheAlliancesStandStrongestFirst) {
    GivePlayer("Tester", 3107);
    const engine::Json players = ParseJson(R"({"rows": [
        {"name": "Tester", "power": 5000, "value": 1, "allianceAcronym": "WLF", "rank": 3},
        {"name": "Big", "power": 9999999999}]})");
    // The first row carries both keys, and 5000 from "power" must win over 1 from "value".
    const auto p = LeaderboardRows::PlayersByPower(&players, Game::Instance().User.get());
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].Value, 5000);
    EXPECT_EQ(p[0].Name, "<WLF>Tester");
    EXPECT_TRUE(p[0].IsHighlighted);
    // 9999999999 is above 2147483647, so it stops there instead of wrapping round. Board keeps the
    // full 64 bits.
    EXPECT_EQ(p[1].Value, INT32_MAX);  // a 32-bit value, clamped
    EXPECT_FALSE(p[1].IsHighlighted);

    const engine::Json alliances = ParseJson(R"({"rows": [
        {"name": "Owls", "power": 10, "acronym": "OWL"}, {"name": "Lone", "power": 300},
        {"name": "Red", "power": 20, "acronym": "RED"}, "x", {"name": "Twin", "power": 20}]})");
    std::vector<std::string> order;
    // Powers 10, 300, 20, 0 and 20 come out as 300, 20, 20, 10, 0. The "x" still takes a row, with
    // an empty name and power 0, and so prints as " 0". Rows without an acronym get no brackets.
    for (const auto& row : LeaderboardRows::AlliancesByPower(&alliances))
        order.push_back(fmt::format("{} {}", row.Name, row.Value));
    // Equal power keeps the reply's order.
    EXPECT_EQ(order, (std::vector<std::string>{"Lone 300", "<RED>Red 20", "Twin 20", "<OWL>Owls 10",
                                               " 0"}));
}

TEST_F(LeaderboardsTest, TheDetailRowsSkipEmptyValuesAndShowTheLastOwnPlace) {
    GivePlayer("Tester", 3107);
    OpenDetails();
    // The title is set by opening alone, before any reply has been raised.
    EXPECT_EQ(Details().pageTitle->text(), L::RankingsPower());
    const auto list = Read(R"({"rows": [
        {"name": "A", "value": 900, "rank": 1}, {"name": "Zero", "value": 0, "rank": 2},
        {"name": "Tester", "value": 800, "rank": 3}, {"name": "B", "value": 700, "rank": 4},
        {"name": "Tester", "value": 600, "rank": 5}, {"name": "Neg", "value": -5, "rank": 6}]})",
                           For::Kingdom);
    // Six rows go in and four are shown: the values 0 and -5 are left out. Backgrounds run 0.2,
    // 0.1, 0.2, 0.1 over the shown rows; had Zero taken a turn, the first Tester would get 0.2.
    // Two rows match the player, with ranks 3 and 5, and the later one sets the label.
    GameManager::UpdateLeaderboardDetails.Raise(list);
    // The row of value 0 takes no background turn.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"A", "1", 0.2f, false},
                                        {"Tester", "3", 0.1f, true},
                                        {"B", "4", 0.2f, false},
                                        {"Tester", "5", 0.1f, true}}));
    EXPECT_EQ(Details().myRankLabel->text(), L::MyRankLeaderboard() + " :  5");

    // A second reply while open replaces the rows; without the own row the label is empty.
    GameManager::UpdateLeaderboardDetails.Raise(
        Read(R"({"rows": [{"name": "C", "value": 1, "rank": 1}]})", For::Kingdom));
    Step();
    // Exactly one row may remain, so the four earlier ones must be gone and not merely added to.
    EXPECT_EQ(Rows(), (std::vector<Row>{{"C", "1", 0.2f, false}}));
    EXPECT_EQ(Details().myRankLabel->text(), "");

    // Closed, the rows go and the window no longer listens.
    UIWindow::GoBack();
    Step(3);
    // Counts the grid's children directly, because Rows() skips inactive ones and would miss
    // hidden leftovers.
    EXPECT_EQ(Details().grid->gameObject().childCount(), 0u);
    EXPECT_FALSE(GameManager::UpdateLeaderboardDetails.HasSubscribers());
}

TEST_F(LeaderboardsTest, TheTitleAndTheOwnPlaceFollowTheBoard) {
    GivePlayer("Tester", 3107);
    const struct {
        Action type;
        For level;
        std::string title, myRank;
    } cases[] = {
        {Action::ResourceGathered, For::Kingdom, L::RankingsResourceGather(),
         L::MyRankLeaderboard()},
        {Action::TroopsKilled, For::Alliance, L::RankingsTroopsKilled(),
         L::MyAllianceRankLeaderboard()},
        {Action::MonstersKilled, For::Alliance, L::RankingsMonstersKilled(),
         L::MyAllianceRankLeaderboard()},
    };
    for (const auto& c : cases) {
        // Set before OpenDetails, as the title is expected to match this board once the window is
        // open.
        UILeaderboardDetails::typeOfLeaderboard = c.type;
        UILeaderboardDetails::levelOfLeaderboard = c.level;
        OpenDetails();
        EXPECT_EQ(Details().pageTitle->text(), c.title);
        // The rows are read as an alliance board in every case, so id 3107 makes the row the
        // player's own even on the kingdom board. The label's wording must therefore come from
        // levelOfLeaderboard, not from the row.
        GameManager::UpdateLeaderboardDetails.Raise(
            Read(R"({"rows": [{"name": "Wolves", "id": 3107, "value": 12, "rank": 1234}]})",
                 For::Alliance));
        EXPECT_EQ(Details().myRankLabel->text(), c.myRank + " :  " + Utils::FormatNumber(1234));
        // Closed after each case, so the next one opens the window anew with its own board.
        UIWindow::GoBack();
        Step(3);
    }
}

TEST_F(LeaderboardsTest, TheOverviewShowsEachBoardsLeader) {
    UIWindow::Show(hub->uiWindows->leaderboards.get(), true);
    Step(2);
    // Raising the event reaches the labels only if the open window has subscribed, so the rest
    // depends on this.
    ASSERT_TRUE(GameManager::UpdateLeaderboardsLeaders.HasSubscribers());
    // The keys are the boards' type names. The boards with no entry, and the one whose entry is
    // the number 3, must come out blank.
    GameManager::UpdateLeaderboardsLeaders.Raise(ParseJson(R"({
        "playersByPower": {"name": "[ff0000]Red", "allianceAcronym": "WLF", "value": 9800000},
        "playersByTroopsKilled": {"name": "Solo", "allianceAcronym": "", "value": 0},
        "alliancesByPower": {"name": "", "allianceAcronym": "", "value": 5},
        "alliancesByMonstersKilled": {"name": "", "allianceAcronym": "OWL", "value": 7},
        "playersByMonstersKilled": 3})"));
    // Name and value are filled independently: an empty name still shows its 5, and Solo's value
    // of 0 leaves the value label empty. The player's own brackets in "[ff0000]Red" are escaped,
    // while the acronym's are added outside the escaping.
    const struct {
        For forWho;
        Action action;
        std::string leader, value;
    } cases[] = {
        {For::Kingdom, Action::Power, "<WLF>" + w::EscapeSymbols("[ff0000]Red"),
         Utils::FormatNumber(9800000)},
        {For::Kingdom, Action::TroopsKilled, "Solo", ""},
        {For::Alliance, Action::Power, "", "5"},
        {For::Alliance, Action::MonstersKilled, "<OWL>", "7"},
        {For::Kingdom, Action::MonstersKilled, "", ""},
        {For::Kingdom, Action::ResourceGathered, "", ""},
    };
    for (const auto& c : cases) {
        UILeaderboardButton& button = Button(c.forWho, c.action);
        EXPECT_EQ(button.leaderName->text(), c.leader) << button.TypeName();
        EXPECT_EQ(button.valueLabel->text(), c.value) << button.TypeName();
    }
    // A failed request's empty object clears every label.
    GameManager::UpdateLeaderboardsLeaders.Raise(engine::Json::Object());
    // Checked on a button that had both texts a moment ago, so empty labels show that the reply
    // cleared them.
    EXPECT_EQ(Button(For::Kingdom, Action::Power).leaderName->text(), "");
    EXPECT_EQ(Button(For::Kingdom, Action::Power).valueLabel->text(), "");
    UIWindow::GoBack();
    Step(3);
    EXPECT_FALSE(GameManager::UpdateLeaderboardsLeaders.HasSubscribers());
}

TEST_F(LeaderboardsTest, AButtonOfNoBoardShowsNothingAndOpensAnEmptyBoard) {
    GivePlayer("Tester", 3107);
    UIWindow::Show(hub->uiWindows->leaderboards.get(), true);
    Step(2);
    // The reference is taken while the button still has its real action; Button() could not find
    // it by TroopsKilled after the next line.
    UILeaderboardButton& button = Button(For::Alliance, Action::TroopsKilled);
    button.leaderboardActionType = static_cast<Action>(9);
    // Two entries compete: the button's name is now "", so it must show Ghost and not X, which
    // belongs to its former board.
    GameManager::UpdateLeaderboardsLeaders.Raise(ParseJson(
        R"({"": {"name": "Ghost", "value": 3}, "alliancesByTroopsKilled": {"name": "X"}})"));
    EXPECT_EQ(button.TypeName(), "");
    EXPECT_EQ(button.leaderName->text(), "Ghost");  // the server's "" board is this one's
    GameManager::UpdateLeaderboardsLeaders.Raise(engine::Json::Object());
    EXPECT_EQ(button.leaderName->text(), "");

    // Clicked: the detail window opens on that board, whose request (unanswered here) gives no
    // rows, and the blocker is lifted.
    button.OnClick();
    Step(4);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->leaderboardDetails.get());
    EXPECT_EQ(UILeaderboardDetails::levelOfLeaderboard, For::Alliance);
    // Compared as a number, since 9 is none of the enum's values. The click passes it on
    // unchanged.
    EXPECT_EQ(static_cast<int>(UILeaderboardDetails::typeOfLeaderboard), 9);
    EXPECT_EQ(Details().pageTitle->text(), "");
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

}  // namespace
}  // namespace zolt::test
