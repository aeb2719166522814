// The rally members overlay, as the report details open it: a battle report's two sides with
// their headers, a fort report's attackers alone; one member's block with a line per troop kind
// sent (survivors and losses, 0 where the report has none), the no-troops sign, the killed and
// injured totals on their colours, and the player's own block.
#include "city/TroopTypes.h"
#include "comms/RallyMemberReport.h"
#include "core/Game.h"
#include "core/support/PushFixture.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "marches/UIRallyMemberTroopDetails.h"
#include "marches/UIRallyMemberTroopListing.h"
#include "marches/UIRallyMembersInformationOverlay.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class RallyMembersOverlayTest : public PushTest {
protected:
    RallyMembersOverlayTest() {
        GiveUser(7);
        Game::Instance().MaxTroopsTierLevel = 5;
    }
    ~RallyMembersOverlayTest() override {
        UIWindow::CloseAll();
        Game::Instance().MaxTroopsTierLevel = 0;
    }

    UIRallyMembersInformationOverlay& Overlay() {
        return *hub->uiScripts->rallyMembersInformationOverlay;
    }
    static RallyMemberReports Side(std::string_view members, const std::string& acronym) {
        RallyMemberReports side;
        side.AddAll(ParseJson(members), acronym);
        return side;
    }
    // The entries in order: a header's name, or "member:" and the block's name label.
    std::vector<std::string> Entries() {
        std::vector<std::string> out;
        engine::GameObject& table = Overlay().table->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i) {
            engine::GameObject* entry = table.GetChild(i);
            if (entry->IsPendingDestroy()) continue;
            if (auto* block = entry->GetComponent<UIRallyMemberTroopDetails>())
                out.push_back("member:" + block->memberName->text());
            else
                out.push_back(entry->name());
        }
        return out;
    }
    UIRallyMemberTroopDetails& Block(std::size_t index) {
        std::vector<UIRallyMemberTroopDetails*> blocks;
        engine::GameObject& table = Overlay().table->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (auto* block = table.GetChild(i)->GetComponent<UIRallyMemberTroopDetails>();
                block && !table.GetChild(i)->IsPendingDestroy())
                blocks.push_back(block);
        EXPECT_LT(index, blocks.size());
        return *blocks.at(index);
    }
    // A block's lines: "name survived killed" for a troop, "total: text" for a total.
    static std::vector<std::string> Lines(const UIRallyMemberTroopDetails& block) {
        std::vector<std::string> out;
        for (engine::GameObject* line : block.grid->GetChildList()) {
            if (auto* troop = line->GetComponent<UIRallyMemberTroopListing>())
                out.push_back(troop->troopName->text() + " " + troop->troopsSurvived->text() + " " +
                              troop->troopsKilled->text());
            else if (auto* total = line->GetComponent<UIRallyMemberTroopTotals>())
                out.push_back("total: " + total->displayText->text());
        }
        return out;
    }
};

TEST_F(RallyMembersOverlayTest, ABattleListsBothSidesAndAFortTheAttackersAlone) {
    const RallyMemberReports attackers = Side(
        R"([{"player": {"id": 11, "name": "Ann"}, "troopsCount": 5},
            {"player": {"id": 12, "name": "B[b]b"}, "troopsCount": 5}])",
        "<WLF>");
    const RallyMemberReports defenders =
        Side(R"([{"player": {"id": 21, "name": "Cid"}, "troopsCount": 5}])", "");
    Overlay().DisplayRallyDetails(attackers, defenders);
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->rallyMembersInformation.get());
    EXPECT_TRUE(Overlay().isBattleReport);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Attackers", "member:<WLF>Ann",
                                                   "member:<WLF>" + w::EscapeSymbols("B[b]b"),
                                                   "Defenders", "member:Cid"}));

    Overlay().DisplayRallyFortDetails(attackers);
    Step(2);
    EXPECT_FALSE(Overlay().isBattleReport);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Attackers", "member:<WLF>Ann",
                                                   "member:<WLF>" + w::EscapeSymbols("B[b]b")}));

    // Hidden, the entries go.
    UIWindow::CloseAll();
    Step(2);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(RallyMembersOverlayTest, AMembersBlockListsItsTroopsTotalsAndOwnArmy) {
    const RallyMemberReports side = Side(
        R"([{"player": {"id": 11, "name": "Ann"}, "troopsCount": 70, "troopsKilledBy": 1500,
             "troops": {"2": {"1": 40, "3": 30}}, "troopsKilled": {"2": {"1": 12, "3": 30}}},
            {"player": {"id": 12, "name": "Bo"}, "troopsCount": 0, "troopsKilledBy": 3,
             "troopsInjuredBy": 4},
            {"player": {"id": 7, "name": "Me"}, "troopsCount": 9, "troopsInjuredBy": 2,
             "troops": {"1": {"2": 9}, "9": {"1": 1}}, "troopsRemaining": {"1": {"2": 9}}}])",
        "<WLF>");
    Overlay().DisplayRallyFortDetails(side);
    Step(2);

    // Tier 2, types 1 and 3, no survivors in the report: 0 survivors, the losses of each.
    const UIRallyMemberTroopDetails& ann = Block(0);
    EXPECT_EQ(Lines(ann),
              (std::vector<std::string>{
                  TroopTypes::GetNameFromTierAndType(2, 1) + " 0 12",
                  TroopTypes::GetNameFromTierAndType(2, 3) + " 0 30",
                  "total: " + ScriptLocalization::Replace(ScriptLocalization::TroopsKilled(),
                                                          "{PLAYER_NAME}", "<WLF>Ann") +
                      ": 1,500"}));
    EXPECT_FALSE(ann.noTroopsIndicator->gameObject().activeSelf());

    // No troops sent: the sign, and still the totals, on their colours.
    const UIRallyMemberTroopDetails& bo = Block(1);
    EXPECT_TRUE(bo.noTroopsIndicator->gameObject().activeSelf());
    ASSERT_EQ(Lines(bo).size(), 2u);
    std::vector<engine::Color> colours;
    for (engine::GameObject* line : bo.grid->GetChildList())
        colours.push_back(line->GetComponent<UIRallyMemberTroopTotals>()->backgroundColor->color());
    EXPECT_EQ(colours, (std::vector<engine::Color>{UIRallyMemberTroopDetails::kKilledBackground,
                                                   UIRallyMemberTroopDetails::kInjuredBackground}));

    // The player's own block; tier 9 lies above the highest tier and is not listed.
    const UIRallyMemberTroopDetails& me = Block(2);
    EXPECT_EQ(me.memberName->text(), ScriptLocalization::YourArmy());
    EXPECT_EQ(me.nameBackground->color(), (engine::Color{0.6117647f, 1, 0.42745098f, 1}));
    EXPECT_EQ(Lines(me), (std::vector<std::string>{
                             TroopTypes::GetNameFromTierAndType(1, 2) + " 9 0",
                             "total: " + ScriptLocalization::TroopsInjuredYourArmy() + ": 2"}));
}

}  // namespace
}  // namespace zolt::test
