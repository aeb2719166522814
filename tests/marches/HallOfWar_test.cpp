// The Hall of War's panel in the building details window: the war and defense tabs with the view
// each shows (the list, "no rally" or "no alliance") by the player's alliance and castle level,
// the counters of the tabs, the rows' owner, target and troops lines, and a row's countdown that
// stops, bar full, once the start has passed.
#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "marches/Rally.h"
#include "marches/UIHallOfWarWindow.h"
#include "marches/UIRallyListView.h"
#include "marches/UIRallyListing.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

constexpr int kHallOfWarTile = 20;

class HallOfWarTest : public PushTest {
protected:
    HallOfWarTest() {
        Game::Instance().SetTimeOffset(TimeSpan::zero());
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
    }
    ~HallOfWarTest() override { UIWindow::CloseAll(); }

    static void Place(int tile, int type, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
        Game::Instance().AddBuilding(building);
    }
    // A rally of `owner` in the offensive or the defensive table, starting at 00:05:00.
    static std::shared_ptr<Rally> Put(int owner, bool offensive, const std::string& extra = "") {
        auto rally = std::make_shared<Rally>(ParseJson(fmt::format(
            R"({{"owner": {{"id": {}, "allianceId": 3, "name": "Own[b]", "allianceAcronym": "WLF"}},
                "minutes": 5, "startAt": "2030-01-01T00:05:00.000Z", "troopsRallied": 1200,
                "troopsCapacity": 50000{}}})",
            owner, extra)));
        (offensive ? Game::Instance().Rallies : Game::Instance().DefensiveRallies)[rally->ID] = rally;
        return rally;
    }
    // The details window on the Hall of War's tile.
    void Open(int castleLevel) {
        Place(0, 1, castleLevel);
        Place(kHallOfWarTile, 17, 1);
        GameManager::activeTileId = kHallOfWarTile;
        UIWindow::Show(hub->uiWindows->buildingDetails.get(), true);
        Step(2);
    }
    UIHallOfWarWindow& Window() { return *hub->uiScripts->uiHallOfWarWindow; }
    // "list", "no rally" or "no alliance": the view the tab shows.
    static std::string ViewOf(const UIRallyListView& view) {
        if (view.activeRallyView->activeSelf()) return "list";
        if (view.noRallyView->activeSelf()) return "no rally";
        if (view.noAllianceView->activeSelf()) return "no alliance";
        return "none";
    }
    static std::string Counter(const engine::Ref<engine::GameObject>& holder,
                               const engine::Ref<engine::widgets::Label>& label) {
        return holder->activeSelf() ? label->text() : "hidden";
    }
    static std::vector<UIRallyListing*> Rows(const UIRallyListView& view) {
        std::vector<UIRallyListing*> rows;
        for (engine::GameObject* row : view.grid->GetChildList())
            rows.push_back(row->GetComponent<UIRallyListing>());
        return rows;
    }
};

TEST_F(HallOfWarTest, EachTabShowsItsViewByAllianceAndCastleLevelWithItsCounter) {
    struct Case {
        const char* name;
        int alliance, castleLevel, offensive, defensive;
        const char *war, *defense, *warCounter, *defenseCounter;
    };
    for (const Case& c : std::vector<Case>{
             {"no alliance, castle 14", 0, 14, 0, 1, "no alliance", "no alliance", "hidden", "hidden"},
             {"no alliance, castle 15", 0, 15, 0, 0, "no alliance", "no rally", "hidden", "hidden"},
             {"no alliance, castle 15, a defensive rally", 0, 15, 0, 1, "no alliance", "list",
              "hidden", "hidden"},
             {"an alliance without rallies", 3, 10, 0, 0, "no rally", "no rally", "hidden", "hidden"},
             {"two offensive and one defensive rally", 3, 10, 2, 1, "list", "list", "2", "1"},
         }) {
        SCOPED_TRACE(c.name);
        Game& game = Game::Instance();
        game.Rallies.clear();
        game.DefensiveRallies.clear();
        GiveUser(1, c.alliance);
        for (int i = 0; i < c.offensive; ++i) Put(50 + i, true);
        for (int i = 0; i < c.defensive; ++i) Put(80 + i, false);
        Open(c.castleLevel);
        UIHallOfWarWindow& window = Window();
        ASSERT_TRUE(window.isActiveAndEnabled());
        window.SelectTab(true);
        Step();
        EXPECT_EQ(ViewOf(*window.offensiveRallyView), c.war);
        EXPECT_EQ(window.offensiveRallyView->moreInformationButton->activeSelf(), c.alliance != 0);
        window.SelectTab(false);
        Step();
        EXPECT_EQ(ViewOf(*window.defensiveRallyView), c.defense);
        EXPECT_EQ(Counter(window.warRallyTabNotificationHolder, window.warRallyTabNotification),
                  c.warCounter);
        EXPECT_EQ(Counter(window.defenseRallyTabNotificationHolder,
                          window.defenseRallyTabNotification),
                  c.defenseCounter);
        if (std::string(c.defense) == "list")
            EXPECT_EQ(Rows(*window.defensiveRallyView).size(), static_cast<std::size_t>(c.defensive));
        UIWindow::CloseAll();
        Step();
    }
}

TEST_F(HallOfWarTest, ARowFollowsTheRallyAndStopsItsCountdownOnceStarted) {
    GiveUser(1, 3);
    Put(50, true, R"(, "target": {"item": {"type": "Player", "name": "Bob[i]", "allianceAcronym": "RED"}})");
    Put(51, true, R"(, "target": {"item": {"type": "Wonder"}})");
    std::vector<std::uint32_t> opened;
    QueueHooks::OpenRallyDetailsByID = [&opened](std::uint32_t id, const std::shared_ptr<Rally>&) {
        opened.push_back(id);
    };
    Open(10);
    const UIOffensiveRallyView& view = *Window().offensiveRallyView;
    const std::vector<UIRallyListing*> rows = Rows(view);
    ASSERT_EQ(rows.size(), 2u);
    UIRallyListing& row = *rows[0];
    EXPECT_EQ(row.gameObject().name(), "50");
    EXPECT_EQ(row.rallyOwner->text(), "<WLF>" + engine::widgets::EscapeSymbols("Own[b]"));
    EXPECT_EQ(row.rallyTarget->text(), "<RED>" + engine::widgets::EscapeSymbols("Bob[i]"));
    EXPECT_EQ(rows[1]->rallyTarget->text(), ScriptLocalization::WonderName());
    EXPECT_EQ(row.ralliedTroops->text(), "Rallied Troops: 1,200 / 50,000");
    EXPECT_EQ(row.rallyProgressBarLabel->text(),
              ScriptLocalization::RallyStartsProgressBar() + ": " + Utils::FormatTime(300));
    EXPECT_TRUE(row.IsCounting());

    row.gameObject().GetComponent<engine::widgets::Button>()->Click();
    EXPECT_EQ(opened, std::vector<std::uint32_t>{50});

    // A rally change makes the list and the counters again.
    Put(52, true);
    GameManager::UpdateRally.Raise();
    Step();
    EXPECT_EQ(Rows(view).size(), 3u);
    EXPECT_EQ(Window().warRallyTabNotification->text(), "3");
    const std::vector<UIRallyListing*> again = Rows(view);
    UIRallyListing& first = *again[0];

    // Half way the bar is at half; once started it is full, green, and counts no more.
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:02:30.000Z"));
    RunFor(1.1);
    EXPECT_NEAR(first.rallyProgressBar->value(), 0.5f, 0.01f);
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:05:01.000Z"));
    RunFor(1.1);
    EXPECT_EQ(first.rallyProgressBar->value(), 1.0f);
    EXPECT_EQ(first.rallyProgressBarLabel->text(), ScriptLocalization::RallyStartedMessageTitle());
    EXPECT_FALSE(first.IsCounting());
    first.rallyProgressBarLabel->SetText("unchanged");
    RunFor(3);
    EXPECT_EQ(first.rallyProgressBarLabel->text(), "unchanged");
}

}  // namespace
}  // namespace zolt::test
