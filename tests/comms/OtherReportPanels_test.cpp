// The twelve report details panels beside battles, forts and scouts, opened from the report list
// as a player taps a row: a monster hunt, a gathering trip, a trade and the king's tax, player and
// alliance event prizes, the alliance gift level, an invited friend, a peace shield, a hero
// supply, a kingdom pass and a stamina refund; names shown as written, and what the panels make
// of items, gift kinds and tiles their tables lack.
#include "alliance/AllianceGiftItem.h"
#include "comms/UIMonsterReportLootItem.h"
#include "comms/support/ReportDetailsFixture.h"
#include "data/Monsters.h"
#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/ItemsHandler.h"
#include "map/UIModalCoordinatesOptions.h"
#include "map/UIModalCoordonatesButton.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIRowListing.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Opens reports of each kind from JSON and compares what the details view then holds: title,
// subtitle, map button, grid rows, and in the first test the full widget dump of the panel. The
// fixture fills the global tables the panels look things up in, with gaps left on purpose, so that
// item 999, gift kind 55 and monster level 4 take the paths for missing entries. Within a test the
// reports go through the same view one after another, so whatever a panel fails to reset shows up
// in the next case. Expected texts are built from the same localization calls, not from literal
// sentences.
class OtherReportPanels : public ReportDetailsTest {
protected:
    OtherReportPanels() {
        GiveTeleports();
        Game::Instance().Monsters = std::make_shared<Monsters>();
        // Levels 1 and 2 give the wraith and the ogre that the hunts below expect. Level 4 has
        // type 9, which matches no monster kind and so leads to an empty icon.
        Game::Instance().Monsters->ApplyConfiguration(SharedJson(
            R"({"newMonsters": {"1": {"levels": {"1": {"type": 1}, "2": {"type": 2},
                                                 "3": {"type": 3}, "4": {"type": 9}}}}})"));
        // Only gift kinds 100 and 4 exist. Their entries are empty objects, so the prize panel's
        // names and icons for them do not come from this data.
        Game::AllianceGifts[100] = std::make_shared<AllianceGiftItem>(100, ParseJson("{}"));
        Game::AllianceGifts[4] = std::make_shared<AllianceGiftItem>(4, ParseJson("{}"));
    }
    ~OtherReportPanels() override {
        // Both tables outlive the fixture, so they are emptied here and the next test does not
        // start with these monsters and gifts.
        Game::Instance().Monsters = nullptr;
        Game::AllianceGifts.clear();
    }
    static std::string Text(const engine::Ref<w::Label>& label) { return label->text(); }
    // Reads the widget's own active flag, which says nothing about its parents or its alpha; a
    // module that is merely faded out still counts as shown here.
    template <typename W>
    static bool Shown(const engine::Ref<W>& widget) {
        return widget->gameObject().activeSelf();
    }
    bool MapButton() { return details().goToMapButton->activeSelf(); }
    // Joins title and subtitle as "title / subtitle". A hidden subtitle becomes "(hidden)", while
    // an empty but active one leaves nothing after the slash, so the two can be told apart in one
    // comparison.
    std::string Header() {
        return Text(details().reportTitle) + " / " +
               (details().reportDetails->gameObject().activeSelf() ? Text(details().reportDetails)
                                                                   : "(hidden)");
    }
    std::string Dump(const engine::Ref<w::Widget>& panel) { return w::Dump(panel->gameObject()); }
    // The rows of a grid as "left|right|icon".
    static std::vector<std::string> Rows(const engine::Ref<w::Grid>& grid) {
        std::vector<std::string> rows;
        for (GameObject* row : grid->GetChildList()) {
            // The component is used without a check, so the grid must hold UIRowListing rows only.
            // The hunt's loot cells are of another type and are compared through the dump or
            // counted instead.
            auto* listing = row->GetComponent<UIRowListing>();
            rows.push_back(listing->leftLabel->text() + "|" + listing->rightLabel->text() + "|" +
                           listing->icon->spriteName());
        }
        return rows;
    }
};

// The one panel the view shows.
GameObject* ShownPanel(UIReportDetails& details) {
    // Stays null when no panel is active, which callers have to check. With two active panels the
    // expectation fails but the loop goes on, and the later one is returned.
    GameObject* shown = nullptr;
    for (std::size_t i = 0; i < details.reportsDetailsHolder->childCount(); ++i)
        if (details.reportsDetailsHolder->GetChild(i)->activeSelf()) {
            EXPECT_EQ(shown, nullptr) << "two panels shown";
            shown = details.reportsDetailsHolder->GetChild(i);
        }
    return shown;
}

TEST_F(OtherReportPanels, EachKindFillsItsOwnPanel) {
    // `header` is compared with Header() and `panel` with the dump of the whole panel. The dump
    // lists inactive objects as well, marked "(inactive)", so a widget that is hidden where it
    // should be visible changes the text.
    struct Case {
        const char* type;
        const char* details;
        bool map;
        std::string header, panel;
    };
    // Several rows carry more than their kind. The gathering brings resources 2 and 4, but only
    // the 100 of the tile's own type 4 gets a row. A k of 1 in a place is written as S:2. Names
    // hold markup and placeholders: "[b]New{GOLD_AMOUNT}" must keep its braces, so the gold, 200
    // here, is put into the text before the name; the other way round the friend's name would
    // contain 200. The invite's own 100 gold is a separate figure and appears only in the reward
    // row.
    const Case cases[] = {
        {"monsterAttack",
         R"({"isFirstKill": true, "location": {"x": 110, "y": 390},
             "loot": {"items": [{"id": 7, "amount": 1}, {"id": 999}], "xp": 5000},
             "monster": {"level": 2}, "powerLost": 20, "result": "victory", "troopSent": 500,
             "troopsLost": 12, "troopsRemaining": 488})",
         true, L::FirstKillMessageTitle() + " / Ogre Level 2",
         fmt::format(R"(Monster Report [widget]
  First Kill [sprite "first_kill"]
  Monster Icon [sprite "ogre_monster"]
  Monster Name [label "Ogre Level 2"]
  Monster Location [label "X: 110  Y: 390"] [collider]
  Message [label "{}"]
  Power Lost [label "[FFFFAAFF]Power: [-][D8004CFF] -20[-]"]
  Injured Troops [label "[FFFFAAFF]Wounded: [-][D8004CFF]12[-]"]
  Total Troops [label "[FFFFAAFF]Troops: [-][D8004CFF]500[-]"]
  Remaining Troops [label "[FFFFAAFF]Survived: [-][D8004CFF]488[-]"]
  Loot
    Grid [grid]
      Loot Item [widget]
        Icon [sprite "teleport_advanced"]
        Label [label "Advanced Teleport"]
        Amount (inactive) [label ""]
      Loot Item [widget]
        Icon [sprite "xp_l"]
        Label [label "5,000 XP"]
        Amount (inactive) [label ""]
)",
                     L::Replace(L::FirstKillMessage(), "{LEVEL}", "2"))},
        {"gather",
         R"({"resources": {"2": 500, "4": 100}, "items": [{"id": 7, "amount": 2}, {"id": 999}],
             "fromTile": {"resourceType": 4, "resourceLevel": 3,
                          "location": {"x": 190, "y": 200, "k": 1}}})",
         false, L::ResourceGatheringReportTitle() + " / " + L::Level() + " 3 Farm",
         fmt::format(R"(Gather Report [widget]
  Icon [sprite ""]
  Info [label "[FFFFAAFF]{}[-]"] [collider]
  Resources [widget]
    Row [widget]
      Icon [sprite "food_s"]
      Left [label "Food"]
      Right [label "100"]
  Materials [widget]
  Items Gained [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "teleport_advanced"]
        Left [label "Advanced Teleport"]
        Right [label "2"]
)",
                     L::Replace(L::GatherReturnMessageCoordinate(), "{COORDINATES}",
                                "[-][2DA3DA][S:2  X:190  Y:200][-][FFFFAAFF]"))},
        {"trade",
         R"({"sender": {"id": 77, "name": "Me"}, "receiver": {"id": 9, "name": "[ff0000]Ally"},
             "resources": {"5": 1000, "1": 20}})",
         false,
         L::ResourcesDelivered() + " / " +
             L::Replace(L::ResourcesDeliveredMessage(), "{PLAYER}", "[[]ff0000]Ally"),
         R"(Trade Report [widget]
  Rows [widget]
    Header [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "stone_s"]
        Left [label "Stone"]
        Right [label "20"]
      Row [widget]
        Icon [sprite "silver_s"]
        Left [label "Silver"]
        Right [label "1,000"]
)"},
        {"kingTax", R"({"resources": {"3": 2500}})", false,
         L::ReportKingTaxTitle() + " / " + L::ReportKingTaxSubtitle(),
         R"(King Tax Report [widget]
  Rows [widget]
    Header [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "iron_s"]
        Left [label "Iron"]
        Right [label "2,500"]
)"},
        {"eventPrize", R"({"items": [{"id": 8, "amount": 3}, {"id": 999}], "rank": 7})", false,
         L::EventPrizeMessageTitleTop100() + " / " + L::EventPrizeMessageSubtitleTop100(),
         fmt::format(R"(Event Prize Report [widget]
  Rows [widget]
    Header [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "teleport_random"]
        Left [label "Random Teleport"]
        Right [label "3"]
  Position [label "#7 {}"]
)",
                     L::PlaceRewards())},
        {"allianceEventPrize", R"({"items": [{"type": 100, "amount": 5000}], "rank": 3})", false,
         L::AllianceEventPrizeMessageTitleTop10() + " / " +
             L::AllianceEventPrizeMessageSubtitleTop10(),
         fmt::format(R"(Alliance Event Prize Report [widget]
  Info [label "{}"]
  Reward Title [label "{} #3"]
  Icon [sprite "gold_coins"]
  Name [label "{}"]
  Amount [label ""]
)",
                     L::AllianceEventPrizeTop10Message(), L::Rewards(),
                     L::Replace(L::GoldGiftAllianceEventPrize(), "{AMOUNT}", "5,000"))},
        {"allianceGiftLevel", R"({"level": 4})", false,
         L::AllianceGiftLevelIncreasedHeader() + " / ",
         fmt::format(R"(Alliance Gift Level Report [widget]
  Info [label "{}"]
)",
                     L::AllianceGiftLevelIncreasedContent())},
        {"acceptedInvite",
         R"({"senderId": 77, "senderName": "Me", "receiverId": 9,
             "receiverName": "[b]New{GOLD_AMOUNT}", "gold": 100, "castleLevel": 5,
             "items": [{"id": 7, "amount": 1}]})",
         false, L::InvitedFriendJoinReportTitle() + " / " + L::InvitedFriendJoinReportSubtitle(),
         fmt::format(
             R"(Invite Report [widget]
  Info [label "{}"]
  Reward Title [label "{}"]
  Rewards [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "gold_s"]
        Left [label "Gold"]
        Right [label "100"]
      Row [widget]
        Icon [sprite "teleport_advanced"]
        Left [label "Advanced Teleport"]
        Right [label "1"]
)",
             L::Replace(L::Replace(L::InvitedFriendJoinReportBody(), "{GOLD_AMOUNT}", "200"),
                        "{FRIEND_NAME}", "[[]b]New{GOLD_AMOUNT}"),
             L::Replace(L::CastleRewardsTitle(), "{LEVEL}", "5"))},
        {"shieldDeactivated",
         R"({"reason": "attack", "seconds": 28800, "playerName": "[b]Valkyrie{TIME}"})", false,
         L::ShieldDeactivatedReportTitle() + " / ",
         fmt::format(R"(Shield Report [widget]
  Icon [sprite "attack_icon"]
  Info [label "{}"]
  Reason [label "{}"]
)",
                     L::Replace(L::Replace(L::ShieldDeactivatedReportDescription(), "{TIME}",
                                           Utils::FormatTimeFriendly(28800)),
                                "{TIMESTAMP}", "1 December - 08:00 GMT"),
                     L::Replace(L::Translate("ShieldDeactivatedReportReasonAttack"),
                                "{PLAYER_NAME}", "[[]b]Valkyrie{TIME}"))},
        {"supplyExpired", R"({"id": 2, "level": 1, "slot": 1})", false,
         L::Replace(L::SupplyExpiredMessageTitle(), "{ITEM_NAME}", L::Translate("SupplyItem2")) +
             " / (hidden)",
         fmt::format(R"(Supply Report [widget]
  Icon [sprite "supplies_superior_gunpowder"]
  Info [label "{}"]
)",
                     L::Replace(L::Replace(L::Replace(L::SupplyExpiredMessage(), "{ITEM_NAME}",
                                                      L::Translate("SupplyItem2")),
                                           "{LEVEL}", "1"),
                                "{TIMESTAMP}", "1 December - 08:00 GMT"))},
        {"kingdomPassExpired", R"({"coordinates": {"x": 200, "y": 300, "k": 1}})", false,
         L::KingdomPassExpiredReportTitle() + " / " + L::KingdomPassExpiredReportSubtitle(),
         fmt::format(R"(Kingdom Pass Expired Report [widget]
  Reason [label "[FFFFAAFF]{}[-] [2DA3DA][S:2  X:200  Y:300][-]"] [collider]
)",
                     L::KingdomPassExpiredReportMessage())},
        {"staminaRefund", R"({"amount": 10, "reason": "noMember"})", false,
         L::Replace(L::FortStaminaRefundNoMembersMessageSubject(), "{AMOUNT_STAMINA}", "10") +
             " / ",
         fmt::format(
             R"(Stamina Refund Report [widget]
  Info [label "{}"]
)",
             L::Replace(L::FortStaminaRefundNoMembersMessageText(), "{AMOUNT_STAMINA}", "10"))},
    };
    // Declared before the loop so that it counts over all the kinds. Item 999 is in three of them,
    // the hunt, the gathering and the event prize, which makes the 3 expected below: one line for
    // each.
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Show(c.type, c.details);
        EXPECT_EQ(MapButton(), c.map);
        // No kind in this table offers the copy button, not even the hunt, which does have the map
        // button.
        EXPECT_FALSE(details().copyCoordinatesButton->activeSelf());
        EXPECT_EQ(Header(), c.header);
        GameObject* panel = ShownPanel(details());
        // Ends the test when no panel is shown, since the next line dereferences the pointer.
        ASSERT_TRUE(panel);
        EXPECT_EQ(w::Dump(*panel), c.panel);
    }
    // Items the catalogue lacks are left out.
    EXPECT_EQ(log.Count("item 999 is not in the catalogue"), 3u);
    // The hunt: the map on the place in the player's kingdom, which the location's tap offers.
    Show("monsterAttack", cases[0].details);
    // The hunt's location has only x and y, so the 2 in the third place does not come from the
    // report.
    EXPECT_EQ(details().goToMapCoords, (engine::Vector3{110, 390, 2}));
    // Taps the location label itself, then checks that the options window got the same three
    // coordinates as the map button, kingdom included.
    details()
        .monsterReport.monsterLocation->gameObject()
        .GetComponent<UIModalCoordonatesButton>()
        ->OnClick();
    EXPECT_EQ(hub->uiModals->coordinatesOptionModal->coordinates3D, (engine::Vector3{110, 390, 2}));
}

TEST_F(OtherReportPanels, AHuntsTextsFollowItsResultAndSeason) {
    // `keys` is a fragment of JSON members pasted into the report built in the loop, not a
    // complete object. `loot` says whether the loot holder is shown.
    struct Case {
        const char* what;
        const char* keys;
        std::string title, body;
        bool firstKill, loot;
        const char* icon;
    };
    // A first and a later win share the message body and differ in title and badge. The Halloween
    // loss carries no result at all, so a missing result is expected to read as a defeat. The last
    // row brings its own monster, because level 4 is the one without a kind.
    const Case cases[] = {
        {"a first kill", R"("isFirstKill": true, "result": "victory")", L::FirstKillMessageTitle(),
         L::FirstKillMessage(), true, true, "wraith_monster"},
        {"a later win", R"("result": "victory")", L::MonsterReportTitle(), L::FirstKillMessage(),
         false, true, "wraith_monster"},
        {"a loss", R"("result": "defeat")", L::MonsterReportTitle(),
         L::MonsterReportDefeatMessage(), false, false, "wraith_monster"},
        {"a Halloween win of an ogre", R"("result": "victory", "specialEvent": 1)",
         L::MonsterReportTitleHalloween(), L::FirstKillMessageHalloween(), false, true,
         "halloween_ogre_monster"},
        {"a Halloween loss", R"("specialEvent": 1)", L::MonsterReportTitleHalloween(),
         L::MonsterReportDefeatMessageHalloween(), false, false, "halloween_ogre_monster"},
        {"a level of no monster kind", R"("result": "victory", "monster": {"level": 4})",
         L::MonsterReportTitle(), L::FirstKillMessage(), false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is worked out from the keys. A row that names its own monster uses 4, a
        // Halloween row 2, the rest 1. For "a Halloween loss" the report becomes location,
        // "specialEvent": 1 and a monster of level 2, hence the ogre's Halloween icon; for "a
        // loss" it is level 1 and the wraith.
        const bool halloween = std::string_view(c.keys).find("specialEvent") != std::string::npos;
        // The pattern includes the closing quote, so it finds the key "monster". When it is there
        // the loop adds no second one to the object.
        const bool noKind = std::string_view(c.keys).find("monster\"") != std::string::npos;
        const int level = noKind ? 4 : halloween ? 2 : 1;
        Show("monsterAttack",
             fmt::format(R"({{"location": {{"x": 5, "y": 6}}, {}{}}})", c.keys,
                         noKind ? "" : fmt::format(R"(, "monster": {{"level": {}}})", level)));
        EXPECT_EQ(Text(details().reportTitle), c.title);
        // The level is filled in even for the level without a monster kind, where the body must
        // contain 4 although the icon is empty.
        EXPECT_EQ(Text(details().monsterReport.messageBody),
                  L::Replace(c.body, "{LEVEL}", std::to_string(level)));
        EXPECT_EQ(details().monsterReport.firstKillStatus->activeSelf(), c.firstKill);
        EXPECT_EQ(details().monsterReport.lootHolder->activeSelf(), c.loot);
        EXPECT_EQ(details().monsterReport.monsterIcon->spriteName(), c.icon);
        // A win without loot items shows the experience cell alone; a loss none.
        EXPECT_EQ(details().monsterReport.lootItemsGrid->gameObject().childCount(),
                  c.loot ? 1u : 0u);
    }
}

TEST_F(OtherReportPanels, AGatheringTripShowsWhatItBroughtBack) {
    engine::LogCapture log;
    // Nothing gathered: both modules hidden, the same text twice.
    Show("gather",
         R"({"fromTile": {"resourceType": 2, "resourceLevel": 0}, "items": [{"id": 7}]})");
    // The tile gave no resources and item 7 came without an amount, so this counts as an empty
    // trip. The subtitle then carries the no-resources text in place of the tile's level and name.
    EXPECT_EQ(Text(details().reportDetails), L::NoResourceGatheringReportText());
    EXPECT_EQ(Text(details().gatherReport.infoLabel), L::NoResourceGatheringReportText());
    EXPECT_FALSE(Shown(details().gatherReport.resourcesWidget));
    EXPECT_FALSE(Shown(details().gatherReport.itemsGainedWidget));
    // No place: the message without coordinates; no items: the items module collapsed.
    Show("gather",
         R"({"resources": {"1": 40}, "fromTile": {"resourceType": 1, "resourceLevel": 2}})");
    // With resources but no location the panel uses a different message, one with no {COORDINATES}
    // to fill, inside the same colour tags.
    EXPECT_EQ(Text(details().gatherReport.infoLabel),
              "[FFFFAAFF]" + L::GatherReturnMessage() + "[-]");
    // The items module is checked by its alpha here, not by its active flag as in the empty trip
    // above, so Shown would not be the right test for it.
    EXPECT_EQ(details().gatherReport.itemsGainedWidget->alpha(), 0.0f);
    EXPECT_TRUE(details().gatherReport.ItemsGainedGrid->GetChildList().empty());
    // A tile kind outside the table: no tile name, no icon.
    Show("gather",
         R"({"resources": {"1": 40}, "fromTile": {"resourceType": 77, "resourceLevel": 2}})");
    // The blank after the 2 belongs to the expected text: level and name are joined with a space,
    // and for an unknown tile the name is empty.
    EXPECT_EQ(Text(details().reportDetails), L::Level() + " 2 ");
    EXPECT_EQ(details().gatherReport.resourceRow->icon->spriteName(), "");
    // Type 77 leaves both the name and the icon blank, yet only one line is logged for the report.
    EXPECT_EQ(log.Count("tile type 77 is no tile"), 1u);
    // Items: sized a row each and one more.
    Show("gather", R"({"items": [{"id": 7, "amount": 1}, {"id": 8, "amount": 1}],
                       "fromTile": {"resourceType": 1, "resourceLevel": 2}})");
    // Two items give 55 * 2 + 55 = 165, so the height depends on the number of rows and has to be
    // set anew for each report.
    EXPECT_EQ(details().gatherReport.itemsGainedWidget->height(), 55 * 2 + 55);
    EXPECT_EQ(details().gatherReport.ItemsGainedGrid->GetChildList().size(), 2u);
}

TEST_F(OtherReportPanels, TradesNameTheOtherSideAndListResourcesInOrder) {
    struct Case {
        const char* details;
        std::string title, subtitle;
        std::vector<std::string> rows;
    };
    // The player is number 77. When 77 is the sender the trade is a delivery and names the
    // receiver; otherwise it was received and names the sender. Resources follow their numeric
    // keys, not the order in the JSON: "5" is written before "1", but Stone (1) comes above Silver
    // (5). Key "6" gets no row, so the second trade lists Wood alone. The last trade has neither
    // name nor resources and must still open, with an empty name and an empty grid.
    const Case cases[] = {
        {R"({"sender": {"id": 77, "name": "Me"}, "receiver": {"id": 9, "name": "Bo{PLAYER}"},
             "resources": {"5": 7, "1": 1200}})",
         L::ResourcesDelivered(),
         L::Replace(L::ResourcesDeliveredMessage(), "{PLAYER}", "Bo{PLAYER}"),
         {"Stone|1,200|stone_s", "Silver|7|silver_s"}},
        {R"({"sender": {"id": 9, "name": "[i]Al"}, "receiver": {"id": 77, "name": "Me"},
             "resources": {"6": 5, "2": 3}})",
         L::ResourcesReceived(),
         L::Replace(L::ResourcesReceivedMessage(), "{PLAYER}", "[[]i]Al"),
         {"Wood|3|wood_s"}},
        {R"({"sender": {"id": 9}})",
         L::ResourcesReceived(),
         L::Replace(L::ResourcesReceivedMessage(), "{PLAYER}", ""),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        Show("trade", c.details);
        EXPECT_EQ(Text(details().reportTitle), c.title);
        EXPECT_EQ(Text(details().reportDetails), c.subtitle);
        // Also catches rows left by the trade before: the counts go from two to one to none in the
        // same grid.
        EXPECT_EQ(Rows(details().tradeReport.resourceGrid), c.rows);
        // The height follows the rows: 220 for two, 160 for one, and 100 when nothing was traded.
        EXPECT_EQ(details().tradeReport.resourceWidget->height(),
                  60 * static_cast<int>(c.rows.size()) + 100);
        EXPECT_EQ(details().tradeReport.resourceHeaderWidget->height(), 52);
    }
}

TEST_F(OtherReportPanels, PrizesNameTheirPlaceAndTheirGift) {
    // Without a rank the position label falls back to the plain word for prizes and the header to
    // the general titles. Rank 7 in the first test gives "#7" and the top-100 titles instead.
    Show("eventPrize", R"({"items": [{"id": 7, "amount": 1}]})");
    EXPECT_EQ(Text(details().eventPrizeReport.positionLabel), L::Prizes());
    EXPECT_EQ(Header(), L::EventPrizeMessageTitle() + " / " + L::EventPrizeMessageSubtitle());

    struct Case {
        const char* what;
        const char* details;
        std::string title, rewardTitle, name, amount;
        const char* icon;
    };
    // The order of the rows matters. The last two expect the name, amount and icon left by the
    // gold row, so they have to stay right after it. Their title and reward title are still their
    // own: rank 2 gives "#2", and no rank gives the bare title. Kind 4 shows its amount in the
    // amount label, while kind 100 writes 5,000 into the name and leaves that label empty.
    const Case cases[] = {
        {"a gift kind", R"({"items": [{"type": 4, "amount": 2}]})",
         L::AlianceEventPrizeMessageTitle(), L::Rewards(), L::GoldPack(), "2", "gold_gift"},
        {"gold of a top-10 place", R"({"items": [{"type": 100, "amount": 5000}], "rank": 1})",
         L::AllianceEventPrizeMessageTitleTop10(), L::Rewards() + " #1",
         L::Replace(L::GoldGiftAllianceEventPrize(), "{AMOUNT}", "5,000"), "", "gold_coins"},
        // An unknown kind and no rewards at all keep what the last prize showed.
        {"an unknown kind", R"({"items": [{"type": 55, "amount": 1}], "rank": 2})",
         L::AllianceEventPrizeMessageTitleTop10(), L::Rewards() + " #2",
         L::Replace(L::GoldGiftAllianceEventPrize(), "{AMOUNT}", "5,000"), "", "gold_coins"},
        {"no rewards", R"({})", L::AlianceEventPrizeMessageTitle(), L::Rewards(),
         L::Replace(L::GoldGiftAllianceEventPrize(), "{AMOUNT}", "5,000"), "", "gold_coins"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show("allianceEventPrize", c.details);
        const auto& panel = details().allianceEventPrizeReport;
        EXPECT_EQ(Text(details().reportTitle), c.title);
        EXPECT_EQ(Text(panel.RewardTitle), c.rewardTitle);
        EXPECT_EQ(Text(panel.name), c.name);
        EXPECT_EQ(Text(panel.amount), c.amount);
        EXPECT_EQ(panel.icon->spriteName(), c.icon);
    }
    // One line for kind 55 only; a report without any items is not logged as an unknown kind.
    EXPECT_EQ(log.Count("no gift kind 55"), 1u);
}

TEST_F(OtherReportPanels, AnInviteShowsTheFriendAndTheReferralGold) {
    // Gives level 3 a referral entry of its own. Level 4, used by the second case, has none here,
    // so that case has to show the default of 200.
    Game::Instance().ReferralRewards[3] = SharedJson(R"({"gold": 750})");
    struct Case {
        const char* details;
        std::string info, rewardTitle;
        std::vector<std::string> rows;
    };
    // The first report is seen by the invited player: 77 is the receiver, the text takes 750 from
    // the entry for level 3, and the row shows 0 because the report has no gold. The second is
    // seen by the host: the text has the default 200 and the row the report's own 1,500. The gold
    // in the text and the gold in the row are therefore two different values.
    const Case cases[] = {
        {R"({"senderId": 9, "senderName": "[b]Host", "receiverId": 77, "castleLevel": 3})",
         L::Replace(L::Replace(L::InvitedFriendJoinReportBodyReffered(), "{GOLD_AMOUNT}", "750"),
                    "{FRIEND_NAME}", "[[]b]Host"),
         L::Rewards(),
         {"Gold|0|gold_s"}},
        {R"({"senderId": 77, "receiverName": "Pal", "gold": 1500, "castleLevel": 4, "items": []})",
         L::Replace(L::Replace(L::InvitedFriendJoinReportBody(), "{GOLD_AMOUNT}", "200"),
                    "{FRIEND_NAME}", "Pal"),
         L::Replace(L::CastleRewardsTitle(), "{LEVEL}", "4"),
         {"Gold|1,500|gold_s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        Show("acceptedInvite", c.details);
        EXPECT_EQ(Text(details().inviteReport.infoLabel), c.info);
        EXPECT_EQ(Text(details().inviteReport.rewardTitle), c.rewardTitle);
        EXPECT_EQ(Rows(details().inviteReport.grid), c.rows);
    }
    // The referral gold of a level: its entry's, else 200.
    EXPECT_EQ(Game::Instance().GetReferalGoldForLevel(3), 750u);
    // A level without an entry gives 200, and so does a negative one; neither is an error.
    EXPECT_EQ(Game::Instance().GetReferalGoldForLevel(4), 200u);
    EXPECT_EQ(Game::Instance().GetReferalGoldForLevel(-1), 200u);
    // An entry that exists but has no gold member, here an array, gives 0. The default of 200
    // stands in for a missing entry only, not for an unusable one.
    Game::Instance().ReferralRewards[5] = SharedJson(R"([1])");
    EXPECT_EQ(Game::Instance().GetReferalGoldForLevel(5), 0u);
}

TEST_F(OtherReportPanels, AShieldNamesWhyItEnded) {
    // Set before any report opens, because the timer case expects an adviser icon,
    // "2_advisor_circle", for a player of the South.
    Game::Instance().User->SetPlayerSide(PlayerSide::South);
    struct Case {
        const char* details;
        const char* icon;
        std::string info, reason;
    };
    // The description depends on "seconds": with it the text names the duration and the time,
    // without it the shorter text is used. In the "replaced" case "newSeconds" is the new shield's
    // 3600 and goes into the reason, so the description is still the short one. The four other
    // reasons each have an icon of their own, and the timer shows the adviser.
    const Case cases[] = {
        {R"({"reason": "scout"})", "scout_icon",
         L::ShieldDeactivatedReportDescriptionNoShieldType(),
         Utils::UppercaseFirst(L::Translate("ShieldDeactivatedReportReasonScout"))},
        {R"({"reason": "joinRally"})", "rally_icon",
         L::ShieldDeactivatedReportDescriptionNoShieldType(),
         Utils::UppercaseFirst(L::Translate("ShieldDeactivatedReportReasonJoinRally"))},
        {R"({"reason": "reinforcements"})", "reinforce_icon",
         L::ShieldDeactivatedReportDescriptionNoShieldType(),
         Utils::UppercaseFirst(L::Translate("ShieldDeactivatedReportReasonReinforcements"))},
        {R"({"reason": "replaced", "newSeconds": 3600})", "peaceShield",
         L::ShieldDeactivatedReportDescriptionNoShieldType(),
         Utils::UppercaseFirst(L::Replace(L::Translate("ShieldDeactivatedReportReasonReplaced"),
                                          "{TIME}", Utils::FormatTimeFriendly(3600)))},
        {R"({"reason": "timer", "seconds": 60})", "2_advisor_circle",
         L::Replace(L::Replace(L::ShieldDeactivatedReportDescription(), "{TIME}",
                               Utils::FormatTimeFriendly(60)),
                    "{TIMESTAMP}", "1 December - 08:00 GMT"),
         Utils::UppercaseFirst(L::Translate("ShieldDeactivatedReportReasonTimer"))},
    };
    // The cases run through one panel, so icon, description and reason must all be written again
    // for each report.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        Show("shieldDeactivated", c.details);
        EXPECT_EQ(details().shieldDeactivateReport.icon->spriteName(), c.icon);
        EXPECT_EQ(Text(details().shieldDeactivateReport.infoLabel), c.info);
        EXPECT_EQ(Text(details().shieldDeactivateReport.reasonLabel), c.reason);
    }
}

TEST_F(OtherReportPanels, OnlyTheSupplyReportHidesTheSubtitle) {
    // Supply 99 is not a known one, and the report must still open.
    Show("supplyExpired", R"({"id": 99, "level": 3})");
    EXPECT_FALSE(details().reportDetails->gameObject().activeSelf());
    // The bandages icon is what an unknown supply falls back to.
    EXPECT_EQ(details().supplyExpiredReport.icon->spriteName(), "supplies_bandages");
    // Shown straight after the supply report, so the subtitle hidden there has to be switched on
    // again by the next report. The reason "elsewhere" is one the panel has no text for.
    Show("staminaRefund", R"({"amount": 10, "reason": "elsewhere"})");
    EXPECT_TRUE(details().reportDetails->gameObject().activeSelf());
    // Title and subtitle are both empty but the subtitle is active, which Header gives as a lone
    // slash and not as "(hidden)".
    EXPECT_EQ(Header(), " / ");
    EXPECT_EQ(Text(details().staminaRefundReport.infoLabel), "");
}

}  // namespace
}  // namespace zolt::test
