// The battle and fort panels of the report details view, opened from the report list as a player
// taps a row: both sides, the result, resources and items, the lords, the lost-all view; a fort
// rally's losses, loot and experience; and what the panels make of figures that would overflow
// and of items the catalogue lacks.
#include "comms/UIMonsterReportLootItem.h"
#include "comms/support/ReportDetailsFixture.h"
#include "data/MemoryManagedUISprite.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/UIModalCoordinatesOptions.h"
#include "map/UIModalCoordonatesButton.h"
#include "marches/UIRallyMembersInformationOverlay.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"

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

// Fixture for the tests below: each shows a report through the inherited Show and then reads the
// panel back through battle() or fort(). Both return references into details(), so one call after
// another Show reads what the view holds now.
class ReportPanels : public ReportDetailsTest {
protected:
    // The constructor runs for every test before its body, since gtest builds a fresh fixture per
    // test, so no test has to call GiveTeleports itself.
    ReportPanels() { GiveTeleports(); }
    BattleReportDetails& battle() { return details().battleReport; }
    FortReportDetails& fort() { return details().fortReport; }
    static std::string Text(const engine::Ref<w::Label>& label) { return label->text(); }
    static bool Shown(const GameObject& o) { return o.activeSelf(); }
    static bool Shown(const engine::Ref<GameObject>& o) { return o->activeSelf(); }
    // Serves the widget handles, which reach their object through gameObject(). A Ref to a
    // GameObject matches this template too, but the plain overload above wins for it, and it has
    // to, as that overload asks the object directly.
    template <typename W>
    static bool Shown(const engine::Ref<W>& widget) {
        return widget->gameObject().activeSelf();
    }
};

// An attack; `attacker` and `defender` are the sides' extra keys.
std::string Attack(std::string_view winner, std::string_view target, std::string_view attacker,
                   std::string_view defender, std::string_view extra = "") {
    // Each side's extra keys follow a comma inside its object, so an empty string would leave a
    // trailing comma and break the JSON; callers with nothing to add pass the filler "x": 0. A
    // "name" among the extra keys repeats the default "Att" or "Def", and the tests rely on the
    // later one being kept. Doubled braces are fmt's escape for a single one; the arguments are
    // inserted as they are and need no escaping.
    return fmt::format(
        R"({{"battleAt": {{"x": 700, "y": 380}}, "winner": "{}", "targetType": "{}", {}
            "attacker": {{"id": 9, "name": "Att", "location": {{"x": 600, "y": 300}}, {}}},
            "defender": {{"id": 10, "name": "Def", "location": {{"x": 700, "y": 380}}, {}}}}})",
        winner, target, extra, attacker, defender);
}
// Marks a side as the player's: the side that lists member 77 is the one the panels call yours. It
// is a string_view, so callers wrap it in std::string before joining text to it with +.
constexpr std::string_view kMe = R"("members": [{"player": {"id": 77, "name": "Me"}}])";

// The attacker states its loss of 100 outright, while the defender gives only 300 killed and 200
// wounded, so its loss of 500 and its 300 survivors of 800 have to be worked out. The defender has
// no hero either, which gives the "no lord" text and an inactive details block.
TEST_F(ReportPanels, AWonAttackShowsBothSidesItsSpoilsAndItsLords) {
    // Capturing has to start before Show, because the message about the unknown item is logged
    // while the report is being filled in.
    engine::LogCapture log;
    // The defender's name carries a markup tag and a placeholder on purpose. The tag must come out
    // escaped, "[b]" as "[[]b]", so that it reads as text, and the placeholder must survive as
    // written instead of being replaced once more.
    Show("attack",
         Attack("attacker", "Player", std::string(kMe) + R"(, "name": "Me", "powerLost": 0,
                              "initialTroopsAmount": 1000, "troopsLostAmount": 100,
                              "troopsKilledAmount": 60, "troopsInjuredAmount": 40,
                              "hero": {"level": 12, "xpEarned": 100, "xpBonus": 1},
                              "itemsGained": [{"id": 7, "amount": 2}, {"id": 999, "amount": 1}],
                              "resourcesGained": {"1": 1200, "3": 5})",
                R"("name": "[b]{PLAYER_NAME}", "allianceAcronym": "R]",
                              "powerLost": 12345, "initialTroopsAmount": 800,
                              "troopsKilledAmount": 300, "troopsInjuredAmount": 200)"));
    // World x runs on across kingdoms that are 512 wide: 700 is 512 + 188, so x 188 in real
    // kingdom 1, which is displayed as 2. The sides' places below follow the same sum, 600 giving
    // x 88.
    EXPECT_EQ(Text(details().reportTitle), L::BattleAt() + " [S:2  X:188  Y:380]");
    // The name as written, put in last.
    EXPECT_EQ(Text(details().reportDetails), L::Replace(L::HaveBeenAttackedReportSubTitle(),
                                                        "{PLAYER_NAME}", "<R]>[[]b]{PLAYER_NAME}"));
    const std::string power = L::Power() + ": ";
    // The second colour tag is left open here; each coordinates line in the dump closes it with
    // its own [-] after the place.
    const std::string at = "[FFFFAAFF]" + L::KingdomCoord() + "[-] [2DA3DA]";
    // This is a fmt format string, so the literal braces of the defender's name are doubled, and
    // the translated words go in as named arguments to keep the test independent of the language's
    // wording.
    const std::string expected = fmt::format(
        R"(Battle Report [widget]
  Banner [sprite ""]
  Status [sprite "status_bar" alpha=0.745]
  Status Label [label "{victory}"]
  Lost All Troops (inactive) [widget]
    Icon [sprite "lost_all_troops"]
  Items Gained [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "teleport_advanced"]
        Left [label "Advanced Teleport"]
        Right [label "2"]
  Resources [widget]
    Stone Icon [sprite "stone_s"]
    Stone [label "1,200"]
    Wood Icon [sprite "wood_s"]
    Wood [label "0"]
    Iron Icon [sprite "iron_s"]
    Iron [label "5"]
    Food Icon [sprite "food_s"]
    Food [label "0"]
    Silver Icon [sprite "silver_s"]
    Silver [label "0"]
  Attacker [widget]
    Name [label "Me"]
    Coordinates [label "{at}[S:2  X:88  Y:300][-]"] [collider]
    Power [label "{power}0"]
  Defender [widget]
    Name [label "<R]>[[]b]{{PLAYER_NAME}}"]
    Coordinates [label "{at}[S:2  X:188  Y:380][-]"] [collider]
    Power [label "{power}-12.34k"]
  Troops Lost [widget]
  Attacker Army [widget]
    Army [label "{yours}"]
    Total [label "1,000"]
    Lost [label "100"]
    Killed [label "60"]
    Wounded [label "40"]
    Survived [label "900"]
  Defender Army [widget]
    Army [label "{enemy}"]
    Total [label "800"]
    Lost [label "500"]
    Killed [label "300"]
    Wounded [label "200"]
    Survived [label "300"]
  Attacker Lord [widget]
    Lord Header [label "{yourLord}"]
    Lord [label "{lordMe}"]
    Lord Details
      Level [label "12"]
      Experience [label "200"]
  Defender Lord [widget]
    Lord Header [label "{enemyLord}"]
    Lord [label "{noLord}"]
    Lord Details (inactive)
      Level [label ""]
      Experience [label ""]
  Details [sprite "button_blue"] [collider] [button]
)",
        fmt::arg("victory", L::Victory()), fmt::arg("at", at), fmt::arg("power", power),
        fmt::arg("yours", L::YourArmy()), fmt::arg("enemy", L::EnemyArmy()),
        fmt::arg("yourLord", L::YourLord()), fmt::arg("enemyLord", L::EnemyLord()),
        fmt::arg("lordMe", L::Replace(L::LordName(), "{NAME}", "Me")),
        fmt::arg("noLord", L::NoLord()));
    // One comparison covers names, nesting, order, sprites, texts and inactive marks, so adding or
    // renaming a widget in the panel means changing the text above. Heights are not part of the
    // dump and are checked separately below.
    EXPECT_EQ(w::Dump(details().battleReportHolder->gameObject()), expected);
    // The item missing from the catalogue gets no row, as the grid above shows only item 7, and it
    // is reported once.
    EXPECT_EQ(log.Count("item 999 is not in the catalogue"), 1u);
    EXPECT_EQ(battle().battleBanner->GetComponent<MemoryManagedUISprite>()->spriteName,
              "attackWon");
    // The map goes to the defender, the copy button copies the battle's place.
    EXPECT_EQ(details().goToMapCoords, (engine::Vector3{188, 380, 2}));
    // These stay in world coordinates, x 700 and not 188, unlike goToMapCoords, which holds the
    // local place with the displayed kingdom as its third value.
    EXPECT_EQ(details().battleReportCoords, (engine::Vector2{700, 380}));
    // Items gained: one row shown, one row high and one more.
    EXPECT_EQ(battle().itemsGainedWidget->height(), 110);
    EXPECT_EQ(battle().resourceWidget->height(), 392);
    // The header's buttons: the battle's place copied, the map on the defender's castle.
    GameObject& header = details().thisPanel->gameObject();
    header.Find("Copy Coordinates")->GetComponent<w::Button>()->Click();
    // The copied form is displayed kingdom, local x, local y.
    EXPECT_EQ(engine::Clipboard::Text(), "~#2:188:380~");
    // A side's place opens the coordinates options there, also when the view shows it again.
    Show("attack", Attack("attacker", "Player", kMe, "\"x\": 0"));
    battle()
        .defenderDetails.coordinates->gameObject()
        .GetComponent<UIModalCoordonatesButton>()
        ->OnClick();
    EXPECT_EQ(hub->uiModals->coordinatesOptionModal->coordinates3D, (engine::Vector3{188, 380, 2}));
    // This is the second Show in the test, so a view that added a handler each time without
    // dropping the old one would hold two here and open the options twice for one tap.
    EXPECT_EQ(battle()
                  .defenderDetails.coordinates->gameObject()
                  .GetComponent<UIModalCoordonatesButton>()
                  ->onClick.size(),
              1u);
    // The details button hands the overlay both sides.
    battle().battleDetailsButton->Click();
    auto& overlay = *hub->uiScripts->rallyMembersInformationOverlay;
    EXPECT_TRUE(overlay.isBattleReport);
    // The one member comes from kMe.
    EXPECT_EQ(overlay.attackerMembers.size(), 1u);
    // The jump to the map is observed through the line it logs. The target is still the defender's
    // castle, as the second report has the same places as the first.
    engine::LogCapture map;
    header.Find("Go To Map")->GetComponent<w::Button>()->Click();
    EXPECT_TRUE(map.Contains("Go to the map: kingdom 2, x 188, y 380"));
}

// The winner is named by side, but the result is told from the player's side: the same "attacker"
// is a victory for an attacking player and a defeat for a defending one. A draw shares the defeat
// banner, so only the word and the colour tell the two apart, and a rally puts its own word before
// the result.
TEST_F(ReportPanels, TheResultPicksBannerWordAndColour) {
    struct Case {
        const char* type;
        const char* winner;
        bool attacking;
        const char* banner;
        std::string status;
        engine::Color colour;
    };
    // The status bar's opacity is the same for every result, 190 / 255, or about 0.745, the alpha
    // seen in the dump of the first test.
    const float a = 190.0f / 255.0f;
    const Case cases[] = {
        {"attack",
         "attacker",
         true,
         "attackWon",
         L::Victory(),
         {75 / 255.0f, 137 / 255.0f, 33 / 255.0f, a}},
        {"attack", "none", true, "attackDefeat", L::Draw(), {1, 135 / 255.0f, 0, a}},
        {"attack", "attacker", false, "attackDefeat", L::Defeat(), {1, 0, 0, a}},
        {"rally",
         "defender",
         false,
         "attackWon",
         L::RallyMessage() + ": " + L::Victory(),
         {75 / 255.0f, 137 / 255.0f, 33 / 255.0f, a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.winner);
        // Ten troops and no losses keep these cases clear of the lost-all view.
        const std::string side = std::string(kMe) + R"(, "initialTroopsAmount": 10)";
        // The player's keys go to the side being played and the filler to the other, so only one
        // side ever holds member 77.
        Show(c.type, Attack(c.winner, "Player", c.attacking ? side : "\"x\": 0",
                            c.attacking ? "\"x\": 0" : side));
        EXPECT_EQ(battle().battleBanner->GetComponent<MemoryManagedUISprite>()->spriteName,
                  c.banner);
        EXPECT_EQ(Text(battle().battleStatusLabel), c.status);
        const engine::Color got = battle().battleStatusSprite->color();
        EXPECT_NEAR(got.r, c.colour.r, 1e-6);
        EXPECT_NEAR(got.g, c.colour.g, 1e-6);
        EXPECT_NEAR(got.b, c.colour.b, 1e-6);
        EXPECT_NEAR(got.a, c.colour.a, 1e-6);
    }
}

// Losing everything means losses equal to the starting troops: 500 of 500 for the attacker, or 300
// killed of 300 for the gathering party, which states no total loss. The castle's defender has the
// same figures as the gathering party and still sees the full report, so the target type decides
// as well.
TEST_F(ReportPanels, APlayerWhoLostEveryTroopSeesOnlyTheResult) {
    struct Case {
        const char* what;
        const char* target;
        bool attacking;
        const char* figures;
        bool lostAll;
    };
    // The two lost-all cases run before the one that fills the panel, so the empty labels checked
    // for them do not depend on the view clearing an earlier report.
    const Case cases[] = {
        {"an attacker", "Player", true, R"("initialTroopsAmount": 500, "troopsLostAmount": 500)",
         true},
        {"a gathering party wiped out", "Gathering", false,
         R"("initialTroopsAmount": 300, "troopsKilledAmount": 300)", true},
        {"a castle's defender", "Player", false,
         R"("initialTroopsAmount": 300, "troopsKilledAmount": 300)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Items and resources are given in every case, the latter both as gained and as lost since
        // each side reads its own key. What is hidden is therefore hidden because of the lost
        // troops and not for want of data.
        const std::string side = std::string(kMe) + ", " + c.figures +
                                 R"(, "itemsGained": [{"id": 7, "amount": 1}],
                                    "resourcesGained": {"1": 9}, "resourcesLost": {"1": 9})";
        Show("attack", Attack("defender", c.target, c.attacking ? side : "\"x\": 0",
                              c.attacking ? "\"x\": 0" : side));
        EXPECT_EQ(Shown(battle().lostAllTroopsWidget), c.lostAll);
        // The list holds addresses so that the handles are not copied. It compiles only while all
        // these members have the same type, so a widget of another type needs a check of its own.
        for (const auto* module :
             {&battle().attackerNameWidget, &battle().defenderNameWidget,
              &battle().troopsLostWidget, &battle().yourArmyWidget, &battle().opponentArmyWidget,
              &battle().resourceWidget, &battle().yourHeroWidget, &battle().opponentHeroWidget})
            EXPECT_EQ(Shown(*module), !c.lostAll) << (*module)->gameObject().name();
        EXPECT_EQ(Shown(battle().battleDetailsButton), !c.lostAll);
        // For the castle's defender the widget shows because its report carries one item.
        EXPECT_EQ(Shown(battle().itemsGainedWidget), !c.lostAll);
        // The banner and the result word remain in both kinds of view.
        EXPECT_TRUE(Shown(battle().battleBanner));
        EXPECT_FALSE(Text(battle().battleStatusLabel).empty());
        if (c.lostAll) {
            // Nothing of the sides, the resources or the items was filled in.
            EXPECT_EQ(Text(battle().attackerDetails.totalTroops), "");
            EXPECT_EQ(Text(battle().resources.stoneResourceAmoutLabel), "");
            EXPECT_TRUE(battle().ItemsGainedGrid->GetChildList().empty());
        }
    }
}

// The keys are resource numbers: 1 stone, 2 wood, 3 iron, 4 food, 5 silver. An attacker reads
// resourcesGained and a defender resourcesLost, shown with a minus; a resource that is absent
// reads "0" for both, without a sign.
TEST_F(ReportPanels, ResourcesAreWonByTheAttackerAndLostByTheDefender) {
    struct Case {
        const char* what;
        bool attacking;
        const char* resources;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"attacker",
         true,
         R"("resourcesGained": {"1": 1200, "2": 5, "5": 7})",
         {"1,200", "5", "0", "0", "7"}},
        {"defender",
         false,
         R"("resourcesLost": {"1": 1200, "4": 3})",
         {"-1,200", "0", "0", "-3", "0"}},
        {"none", true, "\"x\": 0", {"0", "0", "0", "0", "0"}},
        {"an empty object", false, R"("resourcesLost": {})", {"0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string side =
            std::string(kMe) + R"(, "initialTroopsAmount": 10, )" + c.resources;
        Show("attack", Attack("attacker", "Player", c.attacking ? side : "\"x\": 0",
                              c.attacking ? "\"x\": 0" : side));
        const ResourcesResult& r = battle().resources;
        // The order here is the order of the numbers 1 to 5, and the expected lists above follow
        // it.
        EXPECT_EQ((std::vector<std::string>{
                      Text(r.stoneResourceAmoutLabel), Text(r.woodResourceAmoutLabel),
                      Text(r.ironResourceAmoutLabel), Text(r.foodResourceAmoutLabel),
                      Text(r.silverResourceAmoutLabel)}),
                  c.shown);
        // The resources block stays visible even when every amount is zero; the target type is
        // what hides it, as the next test shows.
        EXPECT_FLOAT_EQ(battle().resourceWidget->alpha(), 1.0f);
    }
}

// At both targets the resources turn fully transparent. At the wonder the amounts are also left
// unfilled, which is checked on the first report shown, before anything could have written to the
// labels.
TEST_F(ReportPanels, AtTheWonderAndAtAGatheringTheResourcesCollapse) {
    // The wonder's centre (256, 512) of kingdom 1.
    Show("attack", R"({"battleAt": {"x": 768, "y": 512}, "winner": "attacker",
                       "targetType": "Wonder",
                       "attacker": {"name": "Me", "allianceAcronym": "A",
                                    "location": {"x": 600, "y": 300}, "initialTroopsAmount": 9,
                                    "members": [{"player": {"id": 77}}]},
                       "defender": {"name": "", "location": {"x": 768, "y": 512}}})");
    EXPECT_EQ(Text(details().reportTitle), L::WonderBattleReportHeader());
    EXPECT_EQ(Text(details().reportDetails), "<A>Me " + L::Attacked() + " " + L::WonderName());
    // The defender's name is empty in this report, so the wonder's own name stands in for it, in
    // the subtitle as well.
    EXPECT_EQ(Text(battle().defenderDetails.name), L::WonderName());
    EXPECT_FLOAT_EQ(battle().resourceWidget->alpha(), 0.0f);
    EXPECT_EQ(Text(battle().resources.stoneResourceAmoutLabel), "");
    EXPECT_EQ(Text(battle().defenderDetails.armyLabel), L::EnemyArmy());

    // The player attacks here, and the subtitle names the opponent, "Def", the default that Attack
    // gives the defender.
    Show("attack", Attack("attacker", "Gathering",
                          std::string(kMe) + R"(, "initialTroopsAmount": 10)", "\"x\": 0"));
    EXPECT_FLOAT_EQ(battle().resourceWidget->alpha(), 0.0f);
    EXPECT_EQ(Text(details().reportDetails),
              L::Replace(L::HaveBeenAttackedGatheringReportSubTitle(), "{PLAYER_NAME}", "Def"));
}

// The experience shown is xpEarned * (1 + xpBonus): 100 with bonus 1 gives 200, and 0 stays 0
// whatever the bonus. Lost power is shown with one minus, whether the report gives it as 1 or as
// -3, and zero has no sign.
TEST_F(ReportPanels, PowerLostAndTheLordsExperience) {
    struct Case {
        int powerLost;
        long long xp, bonus;
        std::string power, experience;
    };
    // In the last two rows the product is 12,000,000,000 either way, far outside a signed 32-bit
    // integer, so the label must stop at that type's largest or smallest value.
    const Case cases[] = {
        {0, 100, 1, L::Power() + ": 0", "200"},
        {12345, 0, 7, L::Power() + ": -" + Utils::FormatNumberKilo(12345), "0"},
        {1, 2000000000, 5, L::Power() + ": -1", "2,147,483,647"},  // saturated, not wrapped
        {-3, -2000000000, 5, L::Power() + ": -3", "-2,147,483,648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        Show("attack", Attack("attacker", "Player",
                              std::string(kMe) + fmt::format(R"(, "initialTroopsAmount": 10,
                        "powerLost": {}, "hero": {{"level": 3, "xpEarned": {}, "xpBonus": {}}})",
                                                             c.powerLost, c.xp, c.bonus),
                              "\"x\": 0"));
        EXPECT_EQ(Text(battle().attackerDetails.power), c.power);
        EXPECT_EQ(Text(battle().attackerDetails.heroXPLabel), c.experience);
        // The details block shows whenever the side has a hero, even with no experience earned.
        EXPECT_TRUE(Shown(*battle().attackerDetails.heroDetailsHolder));
    }
}

// A fort rally at (760, 420) of real kingdom 1; `members` are the attacker's.
std::string Fort(std::string_view winner, std::string_view members, int type = 1,
                 int specialEvent = 0) {
    // Here `members` is the whole JSON array, brackets included, unlike kMe, which brings its key
    // along. The defender has a level and a type but no name or place, so the fort's place can
    // come only from battleAt. With 100 troops and 30 injured, 70 remain.
    return fmt::format(
        R"({{"battleAt": {{"x": 760, "y": 420}}, "winner": "{}", "targetType": "Fort",
            "specialEvent": {}, "attacker": {{"powerLost": 300, "initialTroopsAmount": 100,
            "troopsInjuredAmount": 30, "members": {}}}, "defender": {{"level": 3, "type": {}}}}})",
        winner, specialEvent, members, type);
}

// Loot cells follow the report's order and are not merged: item 7 appears twice, with 2 and with
// 5. An item without an amount counts as 1. The experience, 100 * (1 + 1) = 200, comes after the
// items, and its amount label is inactive because the figure is already in the text.
TEST_F(ReportPanels, AWonFortRallyShowsTheLootAndTheExperienceLast) {
    Show("rally", Fort("attacker", R"([{"player": {"id": 77}, "xpEarned": 100, "xpBonus": 1,
                                         "loot": {"items": [{"id": 7, "amount": 2}, {"id": 8},
                                                            {"id": 7, "amount": 5}, {"id": 8}]}},
                                        {"player": {"id": 5}}])"));
    const std::string fortName = L::Translate("MonsterFort");
    // The title takes two replacements, the fort's name and then its level.
    EXPECT_EQ(
        Text(details().reportTitle),
        L::Replace(L::Replace(L::MonsterRallyReportTitleDynamic(), "{MONSTER_FORT}", fortName),
                   "{LEVEL}", "3"));
    EXPECT_EQ(Text(details().reportDetails),
              L::Replace(L::MonsterRallyReportSubtitleDynamic(), "{MONSTER_FORT}", fortName));
    const std::string xp = "200 " + L::XPResource();
    const std::string expected = fmt::format(
        R"(Fort Report [widget]
  Background [widget]
  Fort Icon [sprite "fort_icon"]
  Fort Name [label "{name}"]
  Fort Location [label "X: 248  Y: 420"] [collider]
  Message [label "{message}"]
  Power Lost [label "[FFFFAAFF]{power}: [-][D8004CFF] -300[-]"]
  Injured Troops [label "[FFFFAAFF]{wounded}: [-][D8004CFF]30[-]"]
  Total Troops [label "[FFFFAAFF]{troops}: [-][D8004CFF]100[-]"]
  Remaining Troops [label "[FFFFAAFF]{survived}: [-][D8004CFF]70[-]"]
  Loot
    Grid [widget] [grid]
      Loot Item [widget]
        Icon [sprite "teleport_advanced"]
        Label [label "Advanced Teleport"]
        Amount [label "2"]
      Loot Item [widget]
        Icon [sprite "teleport_random"]
        Label [label "{random}"]
        Amount [label "1"]
      Loot Item [widget]
        Icon [sprite "teleport_advanced"]
        Label [label "Advanced Teleport"]
        Amount [label "5"]
      Loot Item [widget]
        Icon [sprite "teleport_random"]
        Label [label "{random}"]
        Amount [label "1"]
      Loot Item [widget]
        Icon [sprite "xp_l"]
        Label [label "{xp}"]
        Amount (inactive) [label ""]
  Details [sprite "button_blue"] [collider] [button]
)",
        fmt::arg("name", L::Replace(L::Replace(L::FortLevelTitlePopUp(), "{FORT}", fortName),
                                    "{LEVEL}", "3")),
        fmt::arg("message", L::Replace(L::MonsterRallyReportVictoryMessageDynamic(),
                                       "{MONSTER_FORT}", fortName)),
        fmt::arg("power", L::Power()), fmt::arg("wounded", L::Wounded()),
        fmt::arg("troops", L::Troops()), fmt::arg("survived", L::Survived()),
        fmt::arg("random", Game::Instance().Items->GetItem("8")->GetTitle()), fmt::arg("xp", xp));
    EXPECT_EQ(w::Dump(details().fortReportHolder->gameObject()), expected);
    // A fort report hides the copy button that a battle report offers, and the place is reached
    // through the map button or the location label instead.
    EXPECT_FALSE(Shown(details().copyCoordinatesButton));
    // The player's own kingdom (displayed 2) at the fort's local place.
    EXPECT_EQ(details().goToMapCoords, (engine::Vector3{248, 420, 2}));
    // Four loot cells, three a line: two lines.
    EXPECT_EQ(fort().lootItemsGrid->gameObject().GetComponent<w::Widget>()->height(), 300);
    // The background stands 50 higher than the grid, so it has to grow along with the number of
    // lines.
    EXPECT_EQ(fort().background->height(), 350);
    // The coordinates options name the fort's place in the player's displayed kingdom.
    fort().fortLocationButton->OnClick();
    EXPECT_EQ(hub->uiModals->coordinatesOptionModal->coordinates3D, (engine::Vector3{248, 420, 2}));
    fort().battleDetailsButton->Click();
    auto& overlay = *hub->uiScripts->rallyMembersInformationOverlay;
    // The same overlay serves both kinds of report, and this flag is how it tells them apart.
    EXPECT_FALSE(overlay.isBattleReport);
    // Both rally members are handed over, including the one without loot or experience.
    EXPECT_EQ(overlay.attackerMembers.size(), 2u);
}

// Loot needs a won rally and the player among its members. The lost rally carries the same share
// as the won ones and still shows none.
TEST_F(ReportPanels, FortLootFollowsThePlayersShareAndTheSeason) {
    struct Case {
        const char* what;
        std::string details;
        bool loot;
        std::size_t cells;
        std::string icon, name, lastCell;
    };
    // One known and one unknown item: the known one and the experience make two cells, and the
    // unknown one is only logged.
    const std::string me = R"([{"player": {"id": 77}, "xpEarned": 10, "xpBonus": 0,
                               "loot": {"items": [{"id": 7}, {"id": 999}]}}])";
    const std::string plain = L::Translate("MonsterFort");
    // The row with type 2 and specialEvent 2 expects the same icon and name as a plain fort. In
    // the last row 4,000,000,000 * (1 + 3) is 16,000,000,000, which stops at the unsigned 32-bit
    // maximum, twice as high as the limit on the lord's experience. That row has no loot at all,
    // and its single cell is the experience.
    const Case cases[] = {
        {"a lost rally", Fort("defender", me), false, 0, "fort_icon", plain, ""},
        {"no share of the player's", Fort("attacker", R"([{"player": {"id": 5}}])"), false, 0,
         "fort_icon", plain, ""},
        {"an item the catalogue lacks", Fort("attacker", me), true, 2, "fort_icon", plain,
         "10 " + L::XPResource()},
        {"a fort of type 2 at Christmas", Fort("attacker", me, 2, 2), true, 2, "fort_icon", plain,
         "10 " + L::XPResource()},
        {"experience that would overflow",
         Fort("attacker", R"([{"player": {"id": 77}, "xpEarned": 4000000000, "xpBonus": 3}])"),
         true, 1, "fort_icon", plain, "4,294,967,295 " + L::XPResource()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that each case counts only its own messages.
        engine::LogCapture log;
        Show("rally", c.details);
        EXPECT_EQ(Shown(fort().lootHolder), c.loot);
        const auto cells = fort().lootItemsGrid->GetChildList();
        // A fatal check, since back() below must not run on a list shorter than expected. It also
        // catches cells left over from the case before: the last row expects one after a row with
        // two. When it fails, the remaining cases are not run.
        ASSERT_EQ(cells.size(), c.cells);
        if (c.cells > 0)
            EXPECT_EQ(cells.back()->GetComponent<UIMonsterReportLootItem>()->label->text(),
                      c.lastCell);
        EXPECT_EQ(fort().fortIcon->spriteName(), c.icon);
        EXPECT_EQ(
            Text(fort().fortName),
            L::Replace(L::Replace(L::FortLevelTitlePopUp(), "{FORT}", c.name), "{LEVEL}", "3"));
        // Two cells mark the rows whose loot with item 999 was really laid out. The lost rally
        // names the item too, but its loot is not shown, so nothing is logged. A new row with two
        // cells and no unknown item would need another condition here.
        EXPECT_EQ(log.Count("item 999 is not in the catalogue"), c.cells == 2 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zolt::test
