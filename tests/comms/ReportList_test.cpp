// The report tab without a server: what one rebuild makes of a report array (rows, records,
// texts, read looks, order, the placeholder, the bound), which rows open their details at once
// and which at the end of the frame, and the blocker that every fetch and rebuild lifts.
#include "comms/BattleReport.h"
#include "comms/FortReport.h"
#include "comms/UIMail.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReportMessage.h"
#include "comms/UIReports.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "map/KingdomsHandler.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Feeds report arrays to the tab's update handler and inspects the rows, records and texts that
// come out, then taps rows to see when the details view takes over. Item writes one report as
// JSON, Rebuild delivers an array of them, and Rows and Row read the grid back in display order,
// which need not be the array's order. Records sit in one map per report kind, keyed by the row's
// object, and the mail window shares the list of filled rows and the selection. Where an opening
// waits for the end of the frame, Step must run before its result can be seen.
class ReportList : public PushTest {
protected:
    // User 77 is the player in all tests below, so id 77 in a report means the player's own side.
    // The kingdom table holds one entry, number 1, displayed as 2. Both are set before the tab is
    // activated, and the Step lets its first fetch finish before a test begins.
    ReportList() {
        GiveUser(77);
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(
            std::make_shared<Json>(ParseJson(R"({"1": {"displayedId": 2}})")));
        reports().gameObject().SetActive(true);  // the tab's own fetch fails at once: no server
        Step();
    }
    // The event is static and outlives the fixture, so its handlers are removed here. Otherwise a
    // later test could call into a tab that no longer exists.
    ~ReportList() override { GameManager::UpdateReports.RemoveAll(); }

    UIReports& reports() {
        return *hub->uiWindows->reports->gameObject().GetComponent<UIReports>();
    }
    UIMail& mail() { return *hub->uiScripts->uiMail; }
    UIReportDetails& details() { return *reports().reportsScript; }

    // Rebuilds from `array` as the fetch's event does, under the fetch's blocker.
    void Rebuild(std::string_view array) {
        // Blocking first gives the later checks meaning: isUIBlocked can only be false again if
        // the rebuild lifted it.
        GameManager::BlockUI();
        reports().OnUpdateReports(ParseJson(array));
    }
    std::vector<GameObject*> Rows() { return reports().grid->GetChildList(); }
    // Counts positions in the displayed list. at() throws on a bad index, but a row without the
    // component is not caught, so tests check the number of rows first.
    UIReportMessage& Row(std::size_t i) { return *Rows().at(i)->GetComponent<UIReportMessage>(); }
    // Rows built from different templates are told apart by the name of their background sprite.
    static std::string Template(const GameObject& row) {
        return row.GetComponent<w::Sprite>()->spriteName();
    }
    // The details text goes in unquoted and must itself be valid JSON. The doubled braces are
    // fmt's escape for single ones. Items with default arguments share id 1 and one timestamp, so
    // tests about order or identity pass their own.
    static std::string Item(std::string_view type, std::string_view details, int id = 1,
                            std::string_view timestamp = "2026-12-01T08:00:00.000Z",
                            bool read = false) {
        return fmt::format(
            R"({{"id": {}, "read": {}, "timestamp": "{}", "type": "{}", "details": {}}})", id,
            read ? "true" : "false", timestamp, type, details);
    }
};

TEST_F(ReportList, AnEmptyListShowsThePlaceholderAndLiftsTheBlocker) {
    Rebuild("[]");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(reports().noReportsContainer->activeSelf());
    EXPECT_FALSE(GameManager::isUIBlocked);
    // A single report must hide the placeholder again, so the rebuild has to set it both ways.
    Rebuild("[" + Item("kingTax", "{}") + "]");
    EXPECT_FALSE(reports().noReportsContainer->activeSelf());
}

TEST_F(ReportList, ListOnlyTypesGetABareRowAndUnknownTypesNone) {
    // Five elements give two rows: shopEventRewards a bare one and kingTax a full one. The unknown
    // type, the number and the string are skipped without stopping the rest.
    Rebuild("[" + Item("shopEventRewards", "{}", 9) + "," + Item("noSuchType", "{}", 10) + "," +
            Item("kingTax", "{}", 11) + ", 5, \"text\"]");
    ASSERT_EQ(Rows().size(), 2u);
    // Newest "report_" names first; the bare row keeps its template's name and sorts below.
    EXPECT_EQ(Rows()[0]->name(), "report_2026-12-01T08:00:00.000Z");
    GameObject& bare = *Rows()[1];
    EXPECT_EQ(bare.name(), "Basic Report");
    EXPECT_EQ(Template(bare), "report_basic_bg");
    UIReportMessage& row = *bare.GetComponent<UIReportMessage>();
    EXPECT_EQ(row.date->text(), "");
    EXPECT_EQ(row.subject->text(), "");
    // The report's id 9 does not reach the row, which stays at 0 because a bare row is never
    // filled.
    EXPECT_EQ(row.messageId, 0);
    // Only filled rows join the mail window's list, so the bare one is absent from it.
    ASSERT_EQ(mail().reportMessages.size(), 1u);
    EXPECT_EQ(mail().reportMessages[0].get(), &Row(0));
    bare.GetComponent<w::Button>()->Click();
    // The Step gives an opening put off to the end of the frame its chance, so the check covers
    // both ways of opening.
    Step();
    EXPECT_FALSE(details().currentReport);
}

TEST_F(ReportList, AttacksAndRalliesOnFortsAreFortReports) {
    const std::string fort = R"({"targetType": "Fort", "defender": {"level": 3}})";
    // The dates fall from item to item, so the rows stand in the order written and Row(0) to
    // Row(3) match ids 1 to 4.
    Rebuild("[" + Item("attack", fort, 1, "2026-12-02") + "," +
            Item("rally", fort, 2, "2026-12-01") + "," +
            Item("attack", R"({"targetType": "Player"})", 3, "2026-11-30") + "," +
            Item("rally", R"({"targetType": "Nowhere"})", 4, "2026-11-29") + "]");
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Template(*Rows()[0]), "report_battle_bg");
    EXPECT_EQ(Template(*Rows()[1]), "report_rally_bg");
    // The target decides the record and the type decides the look: the rally on a fort has a fort
    // record but keeps the rally background.
    EXPECT_EQ(reports().fortReportDetails.size(), 2u);
    EXPECT_EQ(reports().fortReportDetails.count(Rows()[1]), 1u);
    EXPECT_EQ(reports().battleReportDetails.size(), 2u);  // an unknown target reads as a gathering
    EXPECT_EQ(reports().battleReportDetails.at(Rows()[3])->TargetType, ReportTargetType::Gathering);
    // The fort's name is filled in first and the level second, here 3 from the defender.
    EXPECT_EQ(Row(0).subject->text(),
              L::Replace(L::Replace(L::MonsterRallyReportTitleDynamic(), "{MONSTER_FORT}",
                                    L::Translate("MonsterFort")),
                         "{LEVEL}", "3"));
}

TEST_F(ReportList, TapsOpenAtOnceOrAtTheEndOfTheFrame) {
    struct Case {
        const char* type;
        const char* details;
        bool atOnce;
    };
    const Case cases[] = {
        {"attack", R"({"targetType": "Player"})", true},
        {"gather", "{}", true},
        {"shieldDeactivated", "{}", true},
        {"supplyExpired", "{}", true},
        {"staminaRefund", "{}", true},
        {"attack", R"({"targetType": "Fort"})", false},
        {"monsterAttack", "{}", false},
        {"scout", "{}", false},
        {"trade", "{}", false},
        {"kingTax", "{}", false},
        {"acceptedInvite", "{}", false},
        {"eventPrize", "{}", false},
        {"allianceEventPrize", "{}", false},
        {"allianceGiftLevel", "{}", false},
        {"kingdomPassExpired", "{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Rebuild("[" + Item(c.type, c.details, 42) + "]");
        // Lets the rebuild settle before the record is cleared and the row tapped.
        Step();
        // Clears the record of the case before, which would otherwise make a late opening look
        // immediate.
        details().currentReport = nullptr;
        ASSERT_EQ(Rows().size(), 1u);
        Rows()[0]->GetComponent<w::Button>()->Click();
        // Read before any Step, so it tells a direct opening from one put off. After the Step both
        // kinds must have opened the same report.
        EXPECT_EQ(details().currentReport != nullptr, c.atOnce);
        Step();
        ASSERT_TRUE(details().currentReport);
        EXPECT_EQ(details().currentReport->Id, 42);
        EXPECT_EQ(details().currentReport->Type, c.type);
        EXPECT_EQ(UIWindow::current(), details().thisPanel.get());
        // Brings the list back to the front, so that the next case taps its row from there and not
        // from under the details view.
        UIWindow::Show(hub->uiWindows->reports.get(), true);
        Step();
    }
}

TEST_F(ReportList, BattleTextsNameTheOtherSideAsWritten) {
    // The name carries both a markup tag and the placeholder it will be put in for. It has to
    // appear letter for letter, neither styled nor filled in a second time.
    const std::string name = "[b]{PLAYER_NAME}Rook";
    Rebuild("[" +
            Item("attack",
                 R"({"battleAt": {"x": 700, "y": 380}, "winner": "attacker", "targetType": "Player",
                 "attacker": {"id": 9, "name": "[b]{PLAYER_NAME}Rook", "allianceAcronym": "R]"},
                 "defender": {"id": 77, "name": "Me"}})",
                 1, "2026-12-03") +
            "," +
            Item("attack",
                 R"({"battleAt": {"x": 768, "y": 512}, "winner": "none", "targetType": "Wonder",
                 "attacker": {"id": 77, "name": "Me"}, "defender": {"name": ""}})",
                 2, "2026-12-02") +
            "," +
            Item("attack",
                 R"({"battleAt": {"x": 5000, "y": 5000}, "winner": "defender",
                 "targetType": "Gathering", "attacker": {"id": 77}, "defender": {"name": "Foe"}})",
                 3, "2026-12-01") +
            "]");
    ASSERT_EQ(Rows().size(), 3u);
    // Kingdoms are 512 tiles wide here: x 700 is 1 * 512 + 188, so the row shows X:188 in kingdom
    // 1, which the table displays as 2. y 380 is below 512 and stays as it is.
    EXPECT_EQ(Row(0).subject->text(), L::BattleAt() + " [S:2  X:188  Y:380]");
    // Acronym and name are joined before escaping, so a bracket in the acronym is covered as well.
    EXPECT_EQ(Row(0).body->text(), L::Replace(L::HaveAttackedReportSubTitle(), "{PLAYER_NAME}",
                                              w::EscapeSymbols("<R]>" + name)));
    // The player's side comes from the member lists alone: none here, so the attacker's.
    EXPECT_EQ(Row(0).attackStatus->text(),
              "[B5E121FF]" + StartSceneManager::ToUpper(L::Victory()) + "[-]");
    EXPECT_EQ(Row(1).subject->text(), L::BattleAt() + " " + L::WonderName());
    // The defender has an empty name in this battle for the wonder, so the wonder's own name
    // stands in for it.
    EXPECT_EQ(Row(1).body->text(),
              L::Replace(L::HaveBeenAttackedReportSubTitle(), "{PLAYER_NAME}", L::WonderName()));
    EXPECT_EQ(Row(1).attackStatus->text(),
              "[FFA71EFF]" + StartSceneManager::ToUpper(L::Draw()) + "[-]");
    EXPECT_EQ(Row(2).subject->text(), L::BattleAt() + " ");  // a kingdom the table lacks
    // Read from the attacker's side, a defender's win is a defeat.
    EXPECT_EQ(Row(2).attackStatus->text(),
              "[D8004CFF]" + StartSceneManager::ToUpper(L::Defeat()) + "[-]");
    // A battle over a gathering tile has its own sentence, and a name without an acronym gets no
    // angle brackets.
    EXPECT_EQ(Row(2).body->text(),
              L::Replace(L::HaveBeenAttackedGatheringReportSubTitle(), "{PLAYER_NAME}", "Foe"));
}

TEST_F(ReportList, OtherRowTexts) {
    // Dates run down from the 9th to the 3rd, which keeps row i equal to the i-th item written.
    Rebuild(
        "[" +
        Item("trade", R"({"sender": {"id": 77}, "receiver": {"name": "[ff0000]Ally"}})", 1,
             "2026-12-09") +
        "," + Item("trade", R"({"sender": {"id": 5, "name": "Giver"}})", 2, "2026-12-08") + "," +
        Item("shieldDeactivated", R"({"seconds": 0, "reason": "attack",
                 "playerName": "{TIME}Foe", "newSeconds": 60})",
             3, "2026-12-07") +
        "," + Item("eventPrize", R"({"rank": 0})", 4, "2026-12-06") + "," +
        Item("eventPrize", R"({"rank": 9})", 5, "2026-12-05") + "," +
        Item("gather", R"({"fromTile": {"resourceType": 4, "resourceLevel": 0}})", 6,
             "2026-12-04") +
        "," + Item("staminaRefund", R"({"amount": 10, "reason": "noMember"})", 7, "2026-12-03") +
        "]");
    ASSERT_EQ(Rows().size(), 7u);
    EXPECT_EQ(Row(0).subject->text(), L::ResourcesDelivered());
    // The player, id 77, is the sender, so the row says delivered and names the receiver. In the
    // next trade the sender is someone else, so it says received and names that sender.
    EXPECT_EQ(Row(0).body->text(), L::Replace(L::ResourcesDeliveredMessage(), "{PLAYER}",
                                              w::EscapeSymbols("[ff0000]Ally")));
    EXPECT_EQ(Row(1).subject->text(), L::ResourcesReceived());
    EXPECT_EQ(Row(1).body->text(), L::Replace(L::ResourcesReceivedMessage(), "{PLAYER}", "Giver"));
    // With seconds at 0 the description without a shield type is used, and the sentence for the
    // reason follows on a line of its own.
    const std::string shield = L::ShieldDeactivatedReportDescriptionNoShieldType() + "\n" +
                               L::Translate("ShieldDeactivatedReportReasonAttack");
    // The time, 60 from newSeconds, is filled in before the name. In the reverse order the {TIME}
    // inside the player's name would be replaced too.
    EXPECT_EQ(Row(2).body->text(),
              L::Replace(L::Replace(shield, "{TIME}", Utils::FormatTimeFriendly(60)),
                         "{PLAYER_NAME}", "{TIME}Foe"));
    EXPECT_EQ(Row(3).subject->text(), L::EventPrizeMessageTitle());
    // Rank 9 gets the top 100 title, while rank 0 counts as unranked and keeps the plain one.
    EXPECT_EQ(Row(4).subject->text(), L::EventPrizeMessageTitleTop100());
    // A tile with resource level 0 gets the text for no resource, even though its type is given.
    EXPECT_EQ(Row(5).body->text(), L::NoResourceGatheringReportText());
    EXPECT_EQ(Row(6).subject->text(),
              L::Replace(L::FortStaminaRefundNoMembersMessageSubject(), "{AMOUNT_STAMINA}", "10"));
    EXPECT_EQ(Row(6).body->text(), "");
}

TEST_F(ReportList, RowsStandNewestFirstWithTheirReadLooks) {
    // Ids 1, 2 and 3 are dated the 1st, the 11th and the 2nd, so the rows must read 2, 3, 1. That
    // matches neither the array nor the ids.
    Rebuild("[" + Item("kingTax", "{}", 1, "2026-12-01T08:00:00.000Z", true) + "," +
            Item("kingTax", "{}", 2, "2026-12-11T08:00:00.000Z", false) + "," +
            Item("kingTax", "{}", 3, "2026-12-02T08:00:00.000Z", false) + "]");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Row(0).messageId, 2);
    EXPECT_EQ(Row(1).messageId, 3);
    EXPECT_EQ(Row(2).messageId, 1);
    // Unread rows are bold and fully opaque. Read ones use the regular font at 0.6.
    EXPECT_EQ(Row(0).subject->font(), Row(0).fonts.boldSerif);
    EXPECT_FLOAT_EQ(Row(0).alphaHolder->alpha(), 1.0f);
    EXPECT_EQ(Row(2).subject->font(), Row(2).fonts.regularSerif);
    EXPECT_FLOAT_EQ(Row(2).alphaHolder->alpha(), 0.6f);
    // The expected text comes from the same conversion to local time, so the check holds in any
    // time zone.
    EXPECT_EQ(Row(0).date->text(), Utils::FormatTimeToLocalFromString("2026-12-11T08:00:00.000Z"));
    // The selection toggles fill the mail window's selection and its delete count.
    Row(0).toggle->SetValue(true);
    Row(2).toggle->SetValue(true);
    // The selection keeps the order of the taps, and emptying it closes the quick actions again.
    EXPECT_EQ(mail().selectedMessages, (std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(mail().quickActionOpen);
    Row(0).toggle->SetValue(false);
    Row(2).toggle->SetValue(false);
    EXPECT_TRUE(mail().selectedMessages.empty());
    EXPECT_FALSE(mail().quickActionOpen);
}

TEST_F(ReportList, ARebuildListsAtMostTheBoundNewestAndReplacesTheLastOne) {
    // The newest stay, in whichever order the reply has them: the two oldest go.
    for (const bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst ? "newest first" : "oldest first");
        std::string array = "[";
        for (int n = 0; n < 502; ++n) {
            const int i = newestFirst ? 501 - n : n;
            // Padding to five digits makes text order equal number order: T00002 sorts before
            // T00010, as 2 comes before 10.
            array += (n ? "," : "") + Item("kingTax", "{}", i, fmt::format("2026-12-01T{:05}", i));
        }
        Rebuild(array + "]");
        // Read without a Step after the rebuild, so on the second pass the rows of the first must
        // already have left the grid.
        EXPECT_EQ(Rows().size(), UIReports::MaxRows);
        // The records are bounded along with the rows. If those of replaced rows stayed, the
        // second pass would count more than MaxRows.
        EXPECT_EQ(reports().kingTaxReportDetails.size(), UIReports::MaxRows);
        EXPECT_EQ(Row(0).messageId, 501);
        // Of ids 0 to 501 only 0 and 1 may be dropped, whichever end of the array they stood at.
        // Cutting the array before sorting would fail one of the two passes.
        for (std::size_t i = 0; i < Rows().size(); ++i) EXPECT_GE(Row(i).messageId, 2);
        Step();
    }
    Step();
    // A shorter list must shrink everything: grid, record map and the mail window's rows all go
    // down to one.
    Rebuild("[" + Item("kingTax", "{}") + "]");
    Step();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(reports().kingTaxReportDetails.size(), 1u);
    EXPECT_EQ(mail().reportMessages.size(), 1u);
}

TEST_F(ReportList, AFailedFetchLiftsTheBlocker) {
    hub->GetReports();  // no connection: code 0
    Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
    // With the tab inactive the blocker cannot depend on a rebuild to lift it, so the fetch's own
    // ending has to do it.
    reports().gameObject().SetActive(false);  // no list to rebuild
    Step();
    hub->GetReports();
    Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
}

}  // namespace
}  // namespace zolt::test
