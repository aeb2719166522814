// The scout panel of the report details view, opened from the report list as a player taps a
// row: what the scout's own player sees of a castle, a gathering party and the wonder at each
// scouting level, what the scouted player sees, estimated and exact figures, the buildings' order,
// names shown as written, and the bounds on what the server may send.
#include "city/Research.h"
#include "comms/support/ReportDetailsFixture.h"
#include "data/ResearchTypes.h"
#include "engine/Log.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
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

// Each test turns a JSON text into an open scout panel and reads the result back from the widgets.
// ByMe() makes the player the attacker and splices in what the target reveals, often the full
// kCastle; Show() opens the report; the labels, grid rows, active flags, alphas and sizes are then
// compared. The scouting level and the highest troop tier live in the shared Game and are set
// before a report is shown. Several tests show one report after another on the same panel, so each
// showing must also clear what the last one left.
class ScoutReportPanel : public ReportDetailsTest {
protected:
    // Level 10 is the one at which the panel shows the lord and the tier icons, and five tiers
    // leave room for the tier 4 troops used below. A test that needs less lowers the level itself.
    ScoutReportPanel() {
        Game::Instance().MaxTroopsTierLevel = 5;
        SetScoutLevel(10);
    }
    // The whole research entry is replaced, so a test can change the level between two showings.
    static void SetScoutLevel(std::uint8_t level) {
        Game::Instance()
            .Researches()[static_cast<std::size_t>(ResearchTypes::Type::Military_Scout)] =
            std::make_shared<Research>(level, 10);
    }
    // This overload hides the base class's Show, so the call has to name the base class to reach
    // the version that takes a type.
    void Show(const std::string& detailsJson) { ReportDetailsTest::Show("scout", detailsJson); }
    ScoutReportDetails& scout() { return details().scoutReport; }
    std::string Panel() { return w::Dump(details().scoutReportHolder->gameObject()); }
    static std::string Text(const engine::Ref<w::Label>& label) { return label->text(); }
    template <typename W>
    static bool Shown(const engine::Ref<W>& widget) {
        // This reads the active flag and not the alpha, so a module that is merely faded out still
        // counts as shown; tests that expect fading check the alpha as well.
        return widget->gameObject().activeSelf();
    }
    bool MapButton() { return details().goToMapButton->activeSelf(); }
    // The rows of a module's grid as "left|right|icon".
    template <typename G>
    static std::vector<std::string> Rows(const G& grid) {
        // The rows keep the order in which the grid lists its children, which is what the ordering
        // checks rely on.
        std::vector<std::string> rows;
        for (GameObject* row : grid->GetChildList()) {
            // Each row must carry a UIRowListing, since the pointer is used unchecked.
            auto* listing = row->template GetComponent<UIRowListing>();
            // A row of stone reads "Stone|9,000|stone_s"; an empty figure leaves nothing between
            // the two bars.
            rows.push_back(listing->leftLabel->text() + "|" + listing->rightLabel->text() + "|" +
                           listing->icon->spriteName());
        }
        return rows;
    }
};

// A scout sent by the player (77) at (730, 400) of real kingdom 1, the target's keys added.
std::string ByMe(std::string_view defender, std::string_view extra = "\"targetType\": \"Player\"") {
    // The extra keys are followed by a comma and the defender's keys come after one, so neither
    // argument may be empty or the JSON would not parse. A caller that passes its own extra keys
    // replaces the default target type and has to name it again.
    return fmt::format(
        R"({{"battleAt": {{"x": 730, "y": 400}}, {},
            "attacker": {{"id": 77, "name": "Me", "allianceAcronym": "WLF"}},
            "defender": {{"id": 10, "name": "Valkyrie", "allianceAcronym": "RED", {}}}}})",
        extra, defender);
}

// These are bare keys without outer braces, ready to be placed inside a defender object. They mix
// estimated and total figures, and breakdowns by type and by tier. Some entries test what is
// dropped or bounded: resource 9, the building of level 0, building type 18 and level 120. The
// name "[b]Ally" tests that markup is shown as text.
constexpr std::string_view kCastle = R"(
    "resources": {"1": 9000, "4": 1200, "5": 7, "9": 1},
    "troops": {"count": {"estimated": 4000},
               "details": {"estimated": {"types": {"1": 0, "3": 1200}}}},
    "reinforcements": {"count": {"total": 300}, "details": {"total": {"2": {"1": 300}}},
                       "players": {"count": 2, "details": ["[b]Ally", "Other"]}},
    "rally": {"count": {"estimated": 50}, "details": {"estimated": {"4": {"3": 50}}}},
    "injured": {"count": {"total": 20}, "details": {"total": {"1": {"1": 20}}}},
    "healing": {"count": {"total": 5}, "details": {"total": {"2": {"2": 5}}}},
    "buildings": [{"type": 2, "level": 12}, {"type": 6, "level": 3}, {"type": 1, "level": 10},
                  {"type": 5, "level": 0}, {"type": 18, "level": 4}, {"type": 9, "level": 120}],
    "heroLevel": 9, "avatarId": 203)";

TEST_F(ScoutReportPanel, TheScoutsPlayerSeesEverythingTheServerRevealed) {
    // The capture has to start before the report is shown, because the building messages are
    // logged while the panel is filled.
    engine::LogCapture log;
    Show(ByMe(kCastle));
    // The title gives the place within the kingdom: 730 on the whole map becomes 218, which is 730
    // - 512, and real kingdom 1 is shown as 2.
    EXPECT_EQ(Text(details().reportTitle), L::ScoutAt() + " [S:2  X:218  Y:400]");
    EXPECT_EQ(Text(details().reportDetails),
              L::Replace(L::HaveScouted(), "{PLAYER_NAME}", "Valkyrie"));
    EXPECT_TRUE(MapButton());
    // The map button uses the same local place and displayed kingdom as the title.
    EXPECT_EQ(details().goToMapCoords, (engine::Vector3{218, 400, 2}));
    // The dump lists the buildings in the order they were sent, while the grid sorts them by name.
    // A name is built from three characters: A for urban or B for rural, a letter that rises with
    // the type, and one that falls as the level rises. The walls, type 2 at level 12, are "ACD";
    // the farm, type 6 at level 3, is "BGM". Infantry with amount 0 keeps the estimate mark but
    // shows no figure, and the rally has the mark on its total but not on its row.
    const std::string expected = fmt::format(
        R"(Scout Report [widget]
  Info Header [label "{header}"]
  Info [label "{info}"]
  Resources [widget]
    Header [widget]
    Grid [grid]
      Row [widget]
        Icon [sprite "stone_s"]
        Left [label "Stone"]
        Right [label "9,000"]
      Row [widget]
        Icon [sprite "food_s"]
        Left [label "Food"]
        Right [label "1,200"]
      Row [widget]
        Icon [sprite "silver_s"]
        Left [label "Silver"]
        Right [label "7"]
  Troops [widget]
    Kind [label "{estimated}"]
    Total [label "~ 4,000"]
    Grid [grid]
      Row [widget]
        Icon [sprite "attack_icon"]
        Left [label "Infantry"]
        Right [label "~ "]
      Row [widget]
        Icon [sprite "attack_icon"]
        Left [label "Cavalry"]
        Right [label "~ 1,200"]
  Lord [widget]
    Avatar [sprite "2_avatar_3"]
    Name [label "{lord}"]
    Level [label "{level}: 9"]
    Status [label "{lordPresent}"]
  Reinforcing Troops [widget]
    Count [label "300"]
    Grid [grid]
      Row [widget]
        Icon [sprite "2_roman_small"]
        Left [label "Pikemen"]
        Right [label "300"]
  Reinforcing Players [widget]
    Count [label "2"]
    Grid [grid]
      Row [widget]
        Icon [sprite "reinforce_icon"]
        Left [label "[[]b]Ally"]
        Right [label ""]
      Row [widget]
        Icon [sprite "reinforce_icon"]
        Left [label "Other"]
        Right [label ""]
  Rally [widget]
    Count [label "~ 50"]
    Grid [grid]
      Row [widget]
        Icon [sprite "troop_tier_4_3"]
        Left [label "War Elephants"]
        Right [label "50"]
  Wounded [widget]
    Count [label "20"]
    Grid [grid]
      Row [widget]
        Icon [sprite "troop_tier_1_1"]
        Left [label "Footmen"]
        Right [label "20"]
  Healing [widget]
    Count [label "5"]
    Grid [grid]
      Row [widget]
        Icon [sprite "troop_tier_2_2"]
        Left [label "Longbowmen"]
        Right [label "5"]
  Buildings [widget]
    Count [label "{buildings}"]
    Grid [grid]
      ACD [widget]
        Icon [sprite "construction_icon"]
        Left [label "Walls"]
        Right [label "12"]
      BGM [widget]
        Icon [sprite "construction_icon"]
        Left [label "Farm"]
        Right [label "3"]
      ABF [widget]
        Icon [sprite "construction_icon"]
        Left [label "Castle"]
        Right [label "10"]
      BJ! [widget]
        Icon [sprite "construction_icon"]
        Left [label "Quarry"]
        Right [label "120"]
)",
        fmt::arg("header", L::ScoutReturnedSubTitle()),
        fmt::arg("info",
                 L::Replace(L::ScoutReturnedInformation(), "{PLAYER_NAME}", "<RED>Valkyrie")),
        fmt::arg("estimated", L::EstimatedTroopsScoutReport()),
        fmt::arg("lord", L::Replace(L::LordName(), "{NAME}", "Valkyrie")),
        fmt::arg("level", L::Level()),
        fmt::arg("buildings", L::Translate("ScoutReportBuildings")),
        fmt::arg("lordPresent", L::Translate("ScoutReportLordPresent")));
    // Comparing the whole tree also catches an extra or missing widget, which the single checks
    // below would not notice.
    EXPECT_EQ(Panel(), expected);
    // Urban before rural, then by type, the level 0 and the type that is no building left out;
    // the level past the named ones sorts as the last named one.
    EXPECT_EQ(
        Rows(scout().buildingsGrid),
        (std::vector<std::string>{"Castle|10|construction_icon", "Walls|12|construction_icon",
                                  "Farm|3|construction_icon", "Quarry|120|construction_icon"}));
    // Type 18 is left out with one message; the building of level 0 is left out too.
    EXPECT_EQ(log.Count("building type 18 is no building"), 1u);
    // The level character is the one with code 80 minus the level, so 12 gives 68, "D", and 47
    // gives 33, "!". Level 120 would fall below zero, so it is held at 47 for sorting while the
    // row still shows 120.
    EXPECT_EQ(log.Count("building level 120 sorts as level 47"), 1u);
    // Sized to their rows.
    EXPECT_EQ(scout().resourceWidget->height(), 60 * 3 + 70);
    EXPECT_EQ(scout().resourceHeaderWidget->height(), 52);
    // The troop and player modules add 100 to their rows: 60 * 2 + 100 = 220.
    EXPECT_EQ(scout().totalTroopsWidget->height(), 60 * 2 + 100);
    EXPECT_EQ(scout().reinforcingPlayersWidget->height(), 60 * 2 + 100);
    EXPECT_EQ(scout().heroLevelWidget->height(), 131);
    // This module and the wounded one are sized through their bottom anchor, which moves further
    // down with each row: four buildings give -360 and one wounded row -180.
    EXPECT_EQ(scout().buildingsWidget->bottomAnchor.absolute, -60 * 4 - 120);
    EXPECT_EQ(scout().injuredTroopsWidget->bottomAnchor.absolute, -60 - 120);
}

TEST_F(ScoutReportPanel, TheScoutedPlayerSeesOnlyWhoScoutedHim) {
    struct Case {
        // The subtitle stands in the view's own details line, while content and header belong to
        // the panel's info block.
        bool anti;
        const char* target;
        std::string subtitle, content, header;
    };
    // Without anti-scout a gathering target changes the subtitle alone; with it, all three texts
    // change.
    const Case cases[] = {
        {false, "Player", L::HaveBeenScoutedReportTitle(), L::HaveBeenScoutedReportTitle(),
         L::HaveBeenScoutedReportMessage()},
        {false, "Gathering", L::TileHaveBeenScoutedReportTitle(), L::HaveBeenScoutedReportTitle(),
         L::HaveBeenScoutedReportMessage()},
        {true, "Player", L::AntiScoutHaveBeenScoutedReportTitle(),
         L::AntiScoutHaveBeenScoutedReportTitle(), L::AntiScoutHaveBeenScoutedReportMessage()},
        {true, "Gathering", L::AntiScoutTileHaveBeenScoutedReportTitle(),
         L::AntiScoutTileHaveBeenScoutedReportTitle(),
         L::AntiScoutTileHaveBeenScoutedReportMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.anti ? " anti-scout" : ""));
        // The player is now the defender, and the full castle data is still sent. Empty modules
        // therefore prove that the panel withholds the data, not that it was missing.
        Show(fmt::format(
            R"({{"battleAt": {{"x": 700, "y": 380}}, "antiscout": {}, "targetType": "{}",
                "attacker": {{"id": 10, "name": "[i]Spy", "allianceAcronym": "RED"}},
                "defender": {{"id": 77, "name": "Me", {}}}}})",
            c.anti ? "true" : "false", c.target, kCastle));
        // The scouted player gets no way to jump to the map, unlike the player who sent the scout.
        EXPECT_FALSE(MapButton());
        // Here 700 on the whole map is 188 in the kingdom, and the anti-scout case changes the
        // words before the place but not the place.
        EXPECT_EQ(Text(details().reportTitle),
                  (c.anti ? L::AntiScoutScoutAt() : L::ScoutAt()) + " [S:2  X:188  Y:380]");
        // The player's own name gives way to the scout's.
        EXPECT_EQ(Text(details().reportDetails),
                  L::Replace(c.subtitle, "{PLAYER_NAME}", "[[]i]Spy"));
        // The content puts the scout's alliance before the name and the subtitle does not. In
        // both, the opening bracket of "[i]Spy" is escaped so that it shows as written.
        EXPECT_EQ(Text(scout().infoLabelContent),
                  L::Replace(c.content, "{PLAYER_NAME}", "<RED>[[]i]Spy"));
        EXPECT_EQ(Text(scout().infoLabelHeader), c.header);
        // Nothing of the target is filled in, nor shown.
        for (const auto* grid :
             {&scout().resourceGrid, &scout().totalTroopsGrid, &scout().reinforcingTroopsGrid,
              &scout().reinforcingPlayersGrid, &scout().ralliedTroopsGrid,
              &scout().injuredTroopsGrid, &scout().healingTroopsGrid, &scout().buildingsGrid})
            EXPECT_TRUE((*grid)->GetChildList().empty());
        // These modules are switched off altogether, whereas the resources and troops below are
        // checked for being fully transparent.
        for (const auto* module :
             {&scout().reinforcingTroopsWidget, &scout().reinforcingPlayersWidget,
              &scout().ralliedTroopsWidget, &scout().injuredTroopsWidget,
              &scout().healingTroopsWidget, &scout().buildingsWidget, &scout().heroLevelWidget})
            EXPECT_FALSE(Shown(*module)) << (*module)->gameObject().name();
        EXPECT_EQ(scout().resourceWidget->alpha(), 0.0f);
        EXPECT_EQ(scout().totalTroopsWidget->alpha(), 0.0f);
        EXPECT_EQ(Text(scout().totalTroopsTotalLabel), "");
    }
}

TEST_F(ScoutReportPanel, TheTargetDecidesTheModules) {
    struct Case {
        const char* what;
        std::string details;
        // The flags stand in the order of the checks in the loop; one flag covers both the
        // reinforcing troops and the reinforcing players.
        bool resources, troops, reinforcements, rally, wounded, healing, buildings;
    };
    // All three cases send the same castle data, so the differences come from the target type and
    // the anti-scout flag. The gathering party keeps its troops and buildings, and the anti-scout
    // shows none of the modules.
    const Case cases[] = {
        {"a castle", ByMe(kCastle), true, true, true, true, true, true, true},
        {"a gathering party", ByMe(kCastle, R"("targetType": "Gathering")"), false, true, false,
         false, false, false, true},
        {"an anti-scout", ByMe(kCastle, R"("targetType": "Player", "antiscout": true)"), false,
         false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.details);
        EXPECT_EQ(Shown(scout().resourceWidget), c.resources);
        EXPECT_EQ(Shown(scout().totalTroopsWidget), c.troops);
        EXPECT_EQ(Shown(scout().reinforcingTroopsWidget), c.reinforcements);
        EXPECT_EQ(Shown(scout().reinforcingPlayersWidget), c.reinforcements);
        EXPECT_EQ(Shown(scout().ralliedTroopsWidget), c.rally);
        EXPECT_EQ(Shown(scout().injuredTroopsWidget), c.wounded);
        EXPECT_EQ(Shown(scout().healingTroopsWidget), c.healing);
        EXPECT_EQ(Shown(scout().buildingsWidget), c.buildings);
        // The button stays in every case, the anti-scout included, because the player sent the
        // scout.
        EXPECT_TRUE(MapButton());
    }
    // The anti-scout's texts.
    EXPECT_EQ(Text(details().reportTitle), L::AntiScoutScoutAt() + " [S:2  X:218  Y:400]");
    EXPECT_EQ(Text(scout().infoLabelHeader), L::AntiScoutScoutReturnedSubTitle());
    // The resources were sent with the anti-scout report too, but no row is built for them.
    EXPECT_TRUE(scout().resourceGrid->GetChildList().empty());
}

TEST_F(ScoutReportPanel, AtTheWonderOnlyTheReinforcementsAreShown) {
    // Resources, troops and buildings are sent along to show that the panel leaves them out at the
    // wonder. The defender has no name, so the wonder's own name has to stand in for it.
    Show(R"({"battleAt": {"x": 768, "y": 512}, "targetType": "Wonder",
             "attacker": {"id": 77, "name": "Me"},
             "defender": {"resources": {"1": 5}, "troops": {"count": {"total": 9}},
                          "reinforcements": {"count": {"estimated": 900},
                                             "details": {"estimated": {"1": {"4": 900}}},
                                             "players": {"count": 1, "details": ["Ally"]}},
                          "buildings": [{"type": 1, "level": 3}]}})");
    // The wonder's name takes the place of the coordinates in the title.
    EXPECT_EQ(Text(details().reportTitle), L::ScoutAt() + " " + L::WonderName());
    EXPECT_EQ(Text(details().reportDetails),
              L::Replace(L::HaveScouted(), "{PLAYER_NAME}", L::WonderName()));
    EXPECT_TRUE(Shown(scout().reinforcingTroopsWidget));
    // The estimate mark goes on the header; the row below shows a plain 900.
    EXPECT_EQ(Text(scout().reinforcingHeaderEstimatedLabel), "~ 900");
    EXPECT_EQ(Rows(scout().reinforcingTroopsGrid),
              (std::vector<std::string>{"Battering Ram|900|1_roman_small"}));
    EXPECT_EQ(Rows(scout().reinforcingPlayersGrid),
              (std::vector<std::string>{"Ally||reinforce_icon"}));
    // The active flag is not what is tested here: these modules must be transparent with their top
    // anchor at 0.
    for (const auto* module :
         {&scout().totalTroopsWidget, &scout().resourceWidget, &scout().resourceHeaderWidget}) {
        EXPECT_EQ((*module)->topAnchor.absolute, 0) << (*module)->gameObject().name();
        EXPECT_EQ((*module)->alpha(), 0.0f) << (*module)->gameObject().name();
    }
    EXPECT_TRUE(scout().resourceGrid->GetChildList().empty());
    EXPECT_TRUE(scout().totalTroopsGrid->GetChildList().empty());
    EXPECT_FALSE(Shown(scout().buildingsWidget));
    // The one building that was sent gets no row, so the module is empty as well as hidden.
    EXPECT_TRUE(scout().buildingsGrid->GetChildList().empty());
}

TEST_F(ScoutReportPanel, TheScoutingLevelShowsTheLordAndTheTiers) {
    struct Case {
        std::uint8_t level;
        bool lord;
        const char* reinforcementIcon;
        const char* rallyIcon;
    };
    // The levels sit on either side of the two steps: the lord appears from 6, and the tier icons
    // of reinforcements and rally replace the general one from 10.
    const Case cases[] = {
        {5, false, "attack_icon", "attack_icon"},
        {6, true, "attack_icon", "attack_icon"},
        {9, true, "attack_icon", "attack_icon"},
        {10, true, "2_roman_small", "troop_tier_4_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The level has to be set before the report is shown, since the panel is filled at that
        // moment.
        SetScoutLevel(c.level);
        // No lord level sent.
        Show(ByMe(
            R"("reinforcements": {"count": {"total": 3}, "details": {"total": {"2": {"1": 3}}}},
                     "rally": {"count": {"total": 4}, "details": {"total": {"4": {"3": 4}}}},
                     "troops": {"count": {"total": 7}, "details": {"total": {"tiers": {"4": {"3": 7}}}}})"));
        EXPECT_EQ(Shown(scout().heroLevelWidget), c.lord);
        // At level 5 the name stays empty, while from 6 a report without a lord's level says that
        // there is no lord. Missing knowledge and a missing lord are thus told apart.
        EXPECT_EQ(Text(scout().heroNameLabel), c.lord ? L::NoLord() : "");
        // Without a lord there is no portrait, whatever the scouting level.
        EXPECT_FALSE(Shown(scout().heroAvatarIcon));
        // The troop's name and amount appear at every level tested; the level changes the icon
        // alone.
        EXPECT_EQ(Rows(scout().reinforcingTroopsGrid),
                  (std::vector<std::string>{"Pikemen|3|" + std::string(c.reinforcementIcon)}));
        EXPECT_EQ(Rows(scout().ralliedTroopsGrid),
                  (std::vector<std::string>{"War Elephants|4|" + std::string(c.rallyIcon)}));
        // The troops' rows do not depend on the level.
        EXPECT_EQ(Rows(scout().totalTroopsGrid),
                  (std::vector<std::string>{"War Elephants|7|troop_tier_4_3"}));
    }
}

TEST_F(ScoutReportPanel, EstimatesCarryTheirMarkAndTotalsNone) {
    struct Case {
        const char* what;
        const char* troops;
        std::string kind, total;
        std::vector<std::string> rows;
    };
    // An estimate puts the mark on the total and on each row with a figure, and an exact total
    // puts it on neither. With names only, the 1 beside each name is no amount, so the figure
    // stays empty without a mark, and the types come out in rising order though 4 was sent first.
    // A total of 0 is still written as "0", whereas a row's zero is left empty.
    const Case cases[] = {
        {"estimated types",
         R"({"count": {"estimated": 1500}, "details": {"estimated": {"types": {"2": 1500}}}})",
         L::EstimatedTroopsScoutReport(),
         "~ 1,500",
         {"Ranged|~ 1,500|attack_icon"}},
        {"total types",
         R"({"count": {"total": 1500}, "details": {"total": {"types": {"2": 1500}}}})",
         L::TotalTroopsScoutReport(),
         "1,500",
         {"Ranged|1,500|attack_icon"}},
        {"estimated tiers",
         R"({"count": {"estimated": 8}, "details": {"estimated": {"tiers": {"1": {"1": 8}}}}})",
         L::EstimatedTroopsScoutReport(),
         "~ 8",
         {"Footmen|~ 8|troop_tier_1_1"}},
        {"names only",
         R"({"count": {"estimated": 8}, "details": {"names": {"4": 1, "1": 1}}})",
         L::EstimatedTroopsScoutReport(),
         "~ 8",
         {"Infantry||attack_icon", "Siege||attack_icon"}},
        {"no breakdown", R"({"count": {"total": 0}})", L::TotalTroopsScoutReport(), "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(ByMe(std::string(R"("troops": )") + c.troops));
        EXPECT_EQ(Text(scout().totalTroopsKindLabel), c.kind);
        EXPECT_EQ(Text(scout().totalTroopsTotalLabel), c.total);
        EXPECT_EQ(Rows(scout().totalTroopsGrid), c.rows);
        // With no rows the module keeps its base height of 100; two rows make it 220.
        EXPECT_EQ(scout().totalTroopsWidget->height(), 60 * static_cast<int>(c.rows.size()) + 100);
    }
}

TEST_F(ScoutReportPanel, ModulesListABoundedNumberOfRows) {
    engine::LogCapture log;
    std::string players, buildings;
    // The comma goes before every entry but the first, so the list is valid JSON inside the
    // brackets added below.
    for (int i = 0; i < 150; ++i) players += fmt::format(R"({}"P{}")", i ? "," : "", i);
    // The types run from 1 to 17 and start again, staying below 18, which the castle test shows to
    // be no building, and the level is never 0. Rows are therefore missing because of the limit
    // and not because an entry was refused.
    for (int i = 0; i < 60; ++i)
        buildings += fmt::format(R"({}{{"type": {}, "level": 1}})", i ? "," : "", i % 17 + 1);
    Show(ByMe(fmt::format(R"("reinforcements": {{"count": {{"total": 150}},
                                                  "players": {{"count": 150, "details": [{}]}}}},
                             "buildings": [{}])",
                          players, buildings)));
    // Of 150 players the first 100 get a row, while the header still shows the 150 that the server
    // counted.
    EXPECT_EQ(scout().reinforcingPlayersGrid->GetChildList().size(), 100u);
    EXPECT_EQ(Text(scout().reinforcingPlayersHeaderEstimatedLabel), "150");
    // The height follows the rows that were built: 60 * 100 + 100 = 6100, and not the 9100 that
    // 150 rows would need.
    EXPECT_EQ(scout().reinforcingPlayersWidget->height(), 60 * 100 + 100);
    // The buildings have their own, lower limit: 53 of the 60 sent are listed.
    EXPECT_EQ(scout().buildingsGrid->GetChildList().size(), 53u);
    // The cut is logged once for each module, however many rows were dropped.
    EXPECT_EQ(log.Count("the reinforcing players lists its first 100 rows"), 1u);
    EXPECT_EQ(log.Count("the scouted buildings lists its first 53 rows"), 1u);
}

}  // namespace
}  // namespace zolt::test
