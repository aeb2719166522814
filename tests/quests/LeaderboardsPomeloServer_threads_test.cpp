// The rankings against the real Pomelo test server (tests/server): the overview with the leaders
// of all eight boards, boards opened with the player's own place, the two power lists.
#include "alliance/UIMemberStatsItem.h"
#include "core/Delegate.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Widgets.h"
#include "quests/LeaderboardRows.h"
#include "quests/UILeaderboardButton.h"
#include "quests/UILeaderboardDetails.h"
#include "quests/UILeaderboards.h"
#include "session/RecordField.h"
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

class LeaderboardsPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        GameManager::UpdateLeaderboardDetails.RemoveAll();
        GameManager::UpdateLeaderboardsLeaders.RemoveAll();
    }

    std::vector<UILeaderboardButton*> Buttons() {
        auto* overview = hub->uiWindows->leaderboards->gameObject().GetComponent<UILeaderboards>();
        std::vector<UILeaderboardButton*> all;
        for (auto* grid : {overview->kingdomViewGrid.get(), overview->allianceViewGrid.get()})
            for (auto* b :
                 grid->GetComponentsInChildren<UILeaderboardButton>(engine::Inactive::Include))
                all.push_back(b);
        return all;
    }
    UILeaderboardButton* Button(For forWho, Action action) {
        for (auto* b : Buttons())
            if (b->leaderboardRequestFor == forWho && b->leaderboardActionType == action) return b;
        return nullptr;
    }
    UILeaderboardDetails& Details() {
        return *hub->uiWindows->leaderboardDetails->gameObject()
                    .GetComponent<UILeaderboardDetails>();
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        const auto& grid = Details().grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (grid.GetChild(i)->activeSelf())
                names.push_back(
                    grid.GetChild(i)->GetComponent<UIMemberStatsItem>()->nameLabel->text());
        return names;
    }
    // Clicks the board's button and waits for its rows and the lifted blocker.
    void OpenBoard(For forWho, Action action, std::size_t rows) {
        Button(forWho, action)->OnClick();
        ASSERT_TRUE(Step([&] { return RowNames().size() == rows && !GameManager::isUIBlocked; }));
    }
};

TEST_F(LeaderboardsPomeloServer, TheBoardsAndTheirLeaders) {
    Connect();
    UIWindow::Show(hub->uiWindows->leaderboards.get(), true);
    ASSERT_TRUE(Step([&] {
        for (auto* b : Buttons())
            if (b->valueLabel->text().empty()) return false;
        return true;
    }));
    EXPECT_EQ(Buttons().size(), 8u);
    EXPECT_EQ(Button(For::Kingdom, Action::Power)->leaderName->text(), "<WLF>Ragnhild");
    EXPECT_EQ(Button(For::Kingdom, Action::Power)->valueLabel->text(),
              Utils::FormatNumber(9800000));
    EXPECT_EQ(Button(For::Alliance, Action::TroopsKilled)->leaderName->text(), "<RED>Red Banner");
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboards"), "{}");

    // The players' power board: the row of value 0 left out, the player's own place.
    OpenBoard(For::Kingdom, Action::Power, 4);
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"), R"({"type":"playersByPower"})");
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->leaderboardDetails.get());
    EXPECT_EQ(Details().pageTitle->text(), L::RankingsPower());
    EXPECT_EQ(RowNames(),
              (std::vector<std::string>{"<WLF>Ragnhild", "<RED>IronFist", "<WLF>Tester",
                                        engine::widgets::EscapeSymbols("[ff0000]Loner")}));
    EXPECT_EQ(Details().myRankLabel->text(), L::MyRankLeaderboard() + " :  3");

    // Back, then the alliances' troops board: the player's alliance by its id.
    UIWindow::GoBack();
    ASSERT_TRUE(Step([&] { return RowNames().empty(); }));
    OpenBoard(For::Alliance, Action::TroopsKilled, 3);
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"),
              R"({"type":"alliancesByTroopsKilled"})");
    EXPECT_EQ(Details().myRankLabel->text(), L::MyAllianceRankLeaderboard() + " :  2");

    // The action's name is singular, the board's plural.
    UIWindow::GoBack();
    ASSERT_TRUE(Step([&] { return RowNames().empty(); }));
    OpenBoard(For::Kingdom, Action::ResourceGathered, 4);
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"),
              R"({"type":"playersByResourcesGathered"})");
}

TEST_F(LeaderboardsPomeloServer, ThePowerListsAndABoardOfNoName) {
    Connect();
    std::vector<std::vector<AllianceMember>> lists;
    const auto record = Delegate<const std::vector<AllianceMember>&>::From(
        [&](const std::vector<AllianceMember>& rows) { lists.push_back(rows); });
    GameManager::UpdateLeaderboardDetails.Add(record);
    hub->GetPlayersByPowerForLeaderboard();
    ASSERT_TRUE(Step([&] { return lists.size() == 1 && !GameManager::isUIBlocked; }));
    ASSERT_EQ(lists[0].size(), 5u);
    EXPECT_EQ(lists[0][2].Name, "<WLF>Tester");
    EXPECT_TRUE(lists[0][2].IsHighlighted);
    EXPECT_EQ(lists[0][0].Value, 9800000);

    hub->GetAlliancesByPowerForLeaderboard();
    ASSERT_TRUE(Step([&] { return lists.size() == 2 && !GameManager::isUIBlocked; }));
    std::vector<std::string> order;
    for (const auto& row : lists[1]) order.push_back(row.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"<RED>Red Banner", "<WLF>Wolves of the North",
                                               "<OWL>Night Owls", "<BER>Iron Bears"}));

    // A pair that names no board asks for the empty name; the refusal gives an empty list.
    hub->GetLeaderboard(static_cast<Action>(7), For::Kingdom);
    ASSERT_TRUE(Step([&] { return lists.size() == 3 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.leaderboardHandler.getLeaderboard"), R"({"type":""})");
    EXPECT_TRUE(lists[2].empty());
    GameManager::UpdateLeaderboardDetails.Remove(record);
}

}  // namespace
}  // namespace zolt::test
