// The report tab against the real Pomelo test server (tests/server, lib/reports.js): the canned
// list of every type fetched and rebuilt newest first with its read looks, a report marked read,
// a refused fetch, and a new report pushed ("onNewReport") raising the unread total and listed
// first on the next fetch; of more reports than the list holds, the newest listed; the details
// view of an unread report opened from the list, marked read once, then deleted from its details
// (lib/mail.js) and gone from the list fetched again; and, with the server's configuration, every
// canned kind opened from the list on its own panel with its canned figures.
#include "city/TroopTypes.h"
#include "comms/BattleReport.h"
#include "comms/MonsterReport.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReportMessage.h"
#include "comms/UIReports.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"
#include "map/UIModalCoordinatesOptions.h"
#include "map/UIModalCoordonatesButton.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Json;

// The canned list: 27 reports of 20 types, the newest with a record on 2026-12-18, the oldest on
// 2026-11-26.
constexpr std::size_t kCannedRows = 27;

class ReportsPomeloServer : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        if (HasFatalFailure()) return;
        // The kingdom table: kingdom 2 shown for the real kingdom 1.
        KingdomsHandler table(SharedJson(R"({"1": {"displayedId": 2}})"));
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1048213, "name": "Tester", "allianceAcronym": "WLF", "k": 1})"));
        Connect();
    }
    void TearDown() override {
        if (hub) {
            UIWindow::ShowClean(nullptr, true);
            GameManager::isMailOpen = false;
        }
        GameManager::UpdateReports.RemoveAll();
        HubServerTest::TearDown();
        KingdomsHandler table(nullptr);
    }

    UIReports& reports() {
        return *hub->uiWindows->reports->gameObject().GetComponent<UIReports>();
    }
    std::vector<GameObject*> Rows() { return reports().grid->GetChildList(); }
    UIReportMessage& Row(std::size_t i) { return *Rows().at(i)->GetComponent<UIReportMessage>(); }
    // The tab shown: it fetches and rebuilds; true once the blocker is lifted with `rows` rows.
    bool Listed(std::size_t rows) {
        return Until([&] { return !GameManager::isUIBlocked && Rows().size() == rows; });
    }
    // The same, with the tab on the window stack.
    bool ListedOnTheTab(std::size_t rows) {
        return Until([&] {
            return !GameManager::isUIBlocked && Rows().size() == rows &&
                   UIWindow::current() == hub->uiWindows->reports.get();
        });
    }
    GameObject* RowOf(std::int32_t id) {
        for (GameObject* row : Rows())
            if (row->GetComponent<UIReportMessage>()->messageId == id) return row;
        return nullptr;
    }
};

TEST_F(ReportsPomeloServer, TheListIsFetchedAndStandsNewestFirst) {
    reports().gameObject().SetActive(true);
    EXPECT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Listed(kCannedRows));
    EXPECT_EQ(Rows()[0]->name(), "report_2026-12-18T08:00:00.000Z");
    EXPECT_EQ(Row(0).messageId, 118);
    EXPECT_EQ(Rows()[17]->name(), "report_2026-12-01T08:00:00.000Z");
    EXPECT_EQ(Rows()[21]->name(), "report_2026-11-26T08:00:00.000Z");
    EXPECT_EQ(Rows()[22]->name(), "Basic Report");  // the five list-only rows last
    EXPECT_EQ(reports().battleReportDetails.size(), 3u);
    EXPECT_EQ(reports().fortReportDetails.size(), 1u);
    EXPECT_EQ(reports().scoutReportDetails.size(), 6u);
    // Read looks: 115 read, 116 unread.
    EXPECT_EQ(Row(3).messageId, 115);
    EXPECT_FLOAT_EQ(Row(3).alphaHolder->alpha(), 0.6f);
    EXPECT_EQ(Row(2).messageId, 116);
    EXPECT_FLOAT_EQ(Row(2).alphaHolder->alpha(), 1.0f);
    // The rally the player defended among the members is won.
    const auto& rally = *reports().battleReportDetails.at(Rows()[15]);
    EXPECT_EQ(rally.Id, 103);
    EXPECT_EQ(rally.PlayerSide, BattleSide::Defender);
    EXPECT_EQ(rally.IsWinner, BattleResult::Win);

    // Marked read on the server, and so on the next fetch.
    Response read, unknown;
    hub->StartRoutine(RequestManager::Instance().ReadReport(116, read));
    hub->StartRoutine(RequestManager::Instance().ReadReport(999, unknown));
    ASSERT_TRUE(Until([&] { return read.Code != 0 && unknown.Code != 0; }));
    EXPECT_EQ(read.Code, 200);
    EXPECT_EQ(unknown.Code, 500);
    EXPECT_EQ(LastBody("city.messagesHandler.readReport"), R"({"reportId":999})");
    hub->GetReports();
    ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    ASSERT_TRUE(Listed(kCannedRows));
    EXPECT_FLOAT_EQ(Row(2).alphaHolder->alpha(), 0.6f);
}

TEST_F(ReportsPomeloServer, ARefusedFetchKeepsTheListAndLiftsTheBlocker) {
    reports().gameObject().SetActive(true);
    ASSERT_TRUE(Listed(kCannedRows));
    const Json scripted =
        Ask("city.testHandler.scriptReply",
            R"({"route": "city.cityHandler.getReports", "reply": {"code": 500}})");
    ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    hub->GetReports();
    EXPECT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(Rows().size(), kCannedRows);
    // Fetched with no list to rebuild: the fetch lifts the blocker itself.
    reports().gameObject().SetActive(false);
    hub->GetReports();
    ASSERT_TRUE(Until([&] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.getReports"), "{}");
}

TEST_F(ReportsPomeloServer, ANewReportRaisesTheUnreadTotalAndIsListedFirst) {
    std::vector<int> totals;
    GameManager::UpdateUnreadMessages.Add(
        Delegate<int>::From([&totals](int total) { totals.push_back(total); }));
    const Json pushed = Ask("city.testHandler.reportPush", "{}");
    ASSERT_EQ(GetField<int>(pushed, "code"), 200);
    ASSERT_TRUE(Until([&] { return !totals.empty(); }));
    EXPECT_EQ(Game::Instance().UnreadReports, 1);
    EXPECT_EQ(totals.back(), 1);
    reports().gameObject().SetActive(true);
    ASSERT_TRUE(Listed(kCannedRows + 1));
    EXPECT_EQ(Row(0).messageId, 200);
    EXPECT_EQ(Rows()[0]->name(), "report_2026-12-20T08:00:00.000Z");
}

TEST_F(ReportsPomeloServer, OfMoreReportsThanTheListHoldsTheNewestAreListed) {
    // 573 pushed after the canned 27: 600 in all, the newest pushed last, a minute apart.
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.reportPush", R"({"count": 573})"), "code"), 200);
    engine::LogCapture log;
    reports().gameObject().SetActive(true);
    ASSERT_TRUE(Listed(UIReports::MaxRows));
    EXPECT_EQ(Rows()[0]->name(), "report_2026-12-20T17:32:00.000Z");
    EXPECT_EQ(Row(0).messageId, 200 + 572);
    // The oldest went: none of the canned ones, and the last row the 100th pushed.
    EXPECT_FALSE(RowOf(118));
    EXPECT_EQ(Row(UIReports::MaxRows - 1).messageId, 200 + 73);
    EXPECT_TRUE(log.Contains("100 of 600 reports are not listed"));
}

TEST_F(ReportsPomeloServer, AnUnreadReportIsReadOnceAndDeletedFromItsDetails) {
    // 102 is an unread attack the player defended.
    constexpr std::int32_t kUnreadAttack = 102;
    const auto Details = [&]() -> UIReportDetails& { return *reports().reportsScript; };
    Game::Instance().UnreadReports = 1;
    hub->OpenMail();
    ASSERT_TRUE(ListedOnTheTab(kCannedRows));
    GameObject* row = RowOf(kUnreadAttack);
    ASSERT_TRUE(row);
    const int unread = Game::Instance().UnreadReports;
    row->GetComponent<engine::widgets::Button>()->Click();
    app->app().Step();
    ASSERT_EQ(UIWindow::current(), Details().thisPanel.get());
    ASSERT_EQ(Details().currentReport->Id, kUnreadAttack);

    app->app().RunFor(0.6);
    ASSERT_TRUE(Until(
        [&] { return LastBody("city.messagesHandler.readReport") == R"({"reportId":102})"; }));
    const int sent = LastRequest("city.messagesHandler.readReport").second;
    app->app().RunFor(2.0);
    EXPECT_EQ(LastRequest("city.messagesHandler.readReport").second, sent);
    // Read on the server; here only the next fetch shows it (the tab fetches when shown again).
    EXPECT_FALSE(Details().currentReport->IsRead);
    EXPECT_EQ(Game::Instance().UnreadReports, unread);
    EXPECT_EQ(UIWindow::current(), Details().thisPanel.get());

    GameObject* remove = Details().thisPanel->gameObject().Find("Delete");
    ASSERT_TRUE(remove);
    remove->GetComponent<engine::widgets::Button>()->Click();
    ASSERT_TRUE(ListedOnTheTab(kCannedRows - 1));
    EXPECT_EQ(LastBody("city.messagesHandler.deleteMessages"), R"({"ids":[102],"type":"report"})");
    EXPECT_FALSE(RowOf(kUnreadAttack));
}

// With the server's configuration (its item catalogue, monsters, troop tiers and kingdom table,
// every real kingdom shown as its id + 1), each canned kind opens from its row on its own panel
// with the canned figures.
TEST_F(ReportsPomeloServer, EachCannedKindOpensOnItsPanel) {
    GameManager::LoadDataFromConfig(engine::Share(ReadServerData("config.json")));
    ASSERT_GE(Game::Instance().MaxTroopsTierLevel, 3);
    UIReportDetails& view = *reports().reportsScript;
    using L = ScriptLocalization;
    const auto Title = [](const char* id) {
        const auto item = Game::Instance().Items->GetItem(id);
        return item ? item->GetTitle() : std::string("no item ") + id;
    };
    const auto Shows = [](const engine::Ref<engine::widgets::Widget>& panel,
                          const std::string& text) {
        return engine::widgets::Dump(panel->gameObject()).find(text) != std::string::npos;
    };
    const auto Text = [](const engine::Ref<engine::widgets::Label>& label) {
        return label ? label->text() : std::string("no label");
    };
    struct Case {
        std::int32_t id;
        engine::Ref<engine::widgets::Widget> panel;
        bool map;
        std::function<void()> figures;
    };
    // The map button: battles, the fort, the hunt's place and the scouter's target only. Map
    // places are kingdom-local, in the player's displayed kingdom 2.
    const Case cases[] = {
        {101, view.battleReportHolder, true,
         [&] {
             EXPECT_TRUE(Shows(view.battleReportHolder, Title("1001")));
             EXPECT_EQ(Text(view.battleReport.resources.stoneResourceAmoutLabel), "5,000");
             EXPECT_EQ(Text(view.battleReport.resources.foodResourceAmoutLabel), "1,200");
             EXPECT_EQ(Text(view.battleReport.attackerDetails.totalTroops), "5,000");
             EXPECT_EQ(view.goToMapCoords, (engine::Vector3{218, 400, 2}));  // the defender
         }},
        {102, view.battleReportHolder, true,
         [&] {
             EXPECT_EQ(Text(view.battleReport.defenderDetails.troopsKilled), "20");
             EXPECT_EQ(view.goToMapCoords, (engine::Vector3{128, 300, 2}));  // the attacker
         }},
        {103, view.battleReportHolder, true,
         [&] {
             // A rally keeps the rally's title; the wonder names the defender and the subtitle.
             EXPECT_EQ(Text(view.reportTitle).rfind(L::RallyMessageTitle(), 0), 0u);
             EXPECT_EQ(Text(view.battleReport.defenderDetails.name), L::WonderName());
             const std::string subtitle = Text(view.reportDetails);
             EXPECT_NE(subtitle.find("Valkyrie " + L::Attacked() + " " + L::WonderName()),
                       std::string::npos)
                 << subtitle;
             EXPECT_EQ(view.goToMapCoords, (engine::Vector3{188, 380, 2}));  // the attacker
         }},
        {104, view.fortReportHolder, true,
         [&] {
             EXPECT_TRUE(Shows(view.fortReportHolder, Title("1002")));
             EXPECT_EQ(Text(view.fortReport.fortLocation), "X: 248  Y: 420");
             // The fort stands in real kingdom 1, shown as 2: the button lands there. Read
             // literally (the local place in the real kingdom numbered by the displayed id), it
             // would name the next kingdom.
             view.fortReport.fortLocationButton->OnClick();
             EXPECT_EQ(hub->uiModals->coordinatesOptionModal->coordinates3D,
                       (engine::Vector3{248, 420, 2}));
             EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(engine::Vector2{760, 420}), 2);
             EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(
                           KingdomsHandler::GetGridPositionFromRealKingdom(248, 420, 2)),
                       3);
         }},
        {105, view.monsterReportHolder, true,
         [&] {
             ASSERT_EQ(view.currentReport->Type, "monsterAttack");
             const auto* hunt = static_cast<const MonsterReport*>(view.currentReport.get());
             EXPECT_FALSE(hunt->MonsterName().empty());
             EXPECT_EQ(Text(view.monsterReport.monsterName),
                       hunt->MonsterName() + " " + L::Level() + " 2");
             EXPECT_TRUE(Shows(view.monsterReportHolder, Title("1000")));
             EXPECT_EQ(Text(view.monsterReport.monsterLocation), "X: 210  Y: 390");
             EXPECT_EQ(view.goToMapCoords, (engine::Vector3{210, 390, 2}));
         }},
        {106, view.scoutReportHolder, true,
         [&] {
             EXPECT_EQ(Text(view.scoutReport.reinforcingHeaderEstimatedLabel), "300");
             EXPECT_EQ(view.scoutReport.reinforcingTroopsGrid->GetChildList().size(), 2u);
             const std::string rows =
                 engine::widgets::Dump(view.scoutReport.reinforcingTroopsGrid->gameObject());
             EXPECT_NE(rows.find(TroopTypes::GetNameFromTierAndType(1, 2)), std::string::npos);
             EXPECT_NE(rows.find(TroopTypes::GetNameFromTierAndType(3, 4)), std::string::npos);
             EXPECT_NE(rows.find("250"), std::string::npos);
         }},
        {107, view.scoutReportHolder, false, {}},  // the player was scouted
        {124, view.scoutReportHolder, true, {}},   // the wonder
        {125, view.scoutReportHolder, true, {}},   // a gathering party
        {126, view.scoutReportHolder, true, {}},
        {127, view.scoutReportHolder, true, {}},  // anti-scout
        {108, view.gatherReportHolder, false, {}},
        {109, view.tradeReportHolder, false, {}},
        {110, view.shieldDeactivateReportHolder, false, {}},
        {111, view.supplyExpirationReportHolder, false, {}},
        {112, view.kingTaxReportHolder, false, {}},
        {113, view.inviteReportHolder, false,
         [&] { EXPECT_TRUE(Shows(view.inviteReportHolder, Title("1101"))); }},
        {114, view.eventPrizeReportHolder, false,
         [&] { EXPECT_TRUE(Shows(view.eventPrizeReportHolder, Title("1001"))); }},
        {115, view.allianceEventPrizeReportHolder, false,
         [&] {
             EXPECT_EQ(Text(view.allianceEventPrizeReport.name),
                       "5,000 Gold won in an alliance event");
             EXPECT_EQ(Text(view.allianceEventPrizeReport.amount), "");
         }},
        {116, view.allianceGiftLevelReportHolder, false, {}},
        {117, view.kingdomPassExpiredReportHolder, false, {}},
        {118, view.staminaRefundReportHolder, false, {}},
    };
    engine::LogCapture log;
    // Unread reports open the mail window on its report tab.
    Game::Instance().UnreadReports = 1;
    hub->OpenMail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(ListedOnTheTab(kCannedRows));
        GameObject* row = RowOf(c.id);
        ASSERT_TRUE(row);
        row->GetComponent<engine::widgets::Button>()->Click();
        app->app().Step();
        ASSERT_EQ(UIWindow::current(), view.thisPanel.get());
        ASSERT_EQ(view.currentReport->Id, c.id);
        for (std::size_t i = 0; i < view.reportsDetailsHolder->childCount(); ++i) {
            GameObject* panel = view.reportsDetailsHolder->GetChild(i);
            EXPECT_EQ(panel->activeSelf(), panel == &c.panel->gameObject()) << panel->name();
        }
        EXPECT_EQ(view.goToMapButton->activeSelf(), c.map);
        // Only a battle offers its place to copy.
        EXPECT_EQ(view.copyCoordinatesButton->activeSelf(),
                  c.panel.get() == view.battleReportHolder.get());
        EXPECT_FALSE(view.reportTitle->text().empty());
        if (c.figures) c.figures();
        // Back on the tab, which fetches the list again: wait for that fetch to be sent.
        const int fetched = LastRequest("city.cityHandler.getReports").second;
        UIWindow::GoBack();
        ASSERT_TRUE(
            Until([&] { return LastRequest("city.cityHandler.getReports").second > fetched; }));
    }
    // Every canned item is one of the catalogue's.
    EXPECT_EQ(log.Count("not in the catalogue"), 0u);
    // The scouter's castle: its groups, and the buildings castle first, the level 0 left out.
    ASSERT_TRUE(ListedOnTheTab(kCannedRows));
    RowOf(126)->GetComponent<engine::widgets::Button>()->Click();
    app->app().Step();
    std::vector<std::string> buildings;
    for (GameObject* building : view.scoutReport.buildingsGrid->GetChildList())
        buildings.push_back(building->name());
    EXPECT_EQ(buildings, (std::vector<std::string>{"ABF", "ACD"}));
    EXPECT_EQ(view.scoutReport.resourceGrid->GetChildList().size(), 5u);
    EXPECT_EQ(view.scoutReport.ralliedHeaderEstimatedLabel->text(), "~ 700");
    EXPECT_EQ(view.scoutReport.totalTroopsTotalLabel->text(), "2,600");
}

}  // namespace
}  // namespace zolt::test
