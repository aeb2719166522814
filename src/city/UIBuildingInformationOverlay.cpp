// The building tables of the information overlay; the hero tables are in
// UIBuildingInformationOverlayHero.cpp.
#include "city/UIBuildingInformationOverlay.h"

#include "city/ActiveTile.h"
#include "core/Game.h"
#include "data/BuildingsTypes.h"
#include "data/ConstructionRequirements.h"
#include "data/Requirements.h"
#include "data/ResourcesTypes.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Panel.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace {

using B = BuildingsTypes;
using S = ScriptLocalization;

// The first level of the walls column and of every bonus table but the barracks'.
constexpr int kBonusLevels = 21;

// Gives callers a table in every case: while the game's requirements are not loaded, a single
// empty one that lives as long as the program. That is why the functions below read from it
// without a null test.
const ConstructionRequirements& Table() {
    static const ConstructionRequirements none;
    const auto& requirements = Game::Instance().Requirements;
    return requirements ? requirements->ConstructionRequirements() : none;
}

// The level is narrowed to 8 bits, so it must stay within 0 to 255; 256 would be looked up as 0.
// JoinedBonuses reads a result of -1 as no value for that level.
std::int32_t Total(std::string_view key, int level, int type, bool skipNoIncrease) {
    return Table().GetTotalBonusesValue(key, static_cast<std::uint8_t>(level), type,
                                        skipNoIncrease);
}

// Puts a space before the sign, so 12 becomes "12 %".
std::string Percent(std::int32_t value) { return Utils::FormatNumber(value) + " %"; }

// The text of a term that may not exist; none when it has no text.
std::optional<std::string> TermText(const std::string& term) {
    std::string text;
    if (!engine::LocalizationManager::Instance().TryGetTranslation(term, text)) return std::nullopt;
    return text;
}

// Level 7 looks up the term "WatchTowerAbility7". A level that the table does not mark as a bonus
// has only that term. A marked level may fall back to the shared max-level text, and its
// "{Amount}" is replaced by the level's total defence debuff. When no text is found the result is
// empty, and DetailsOf then gives the level no row.
std::optional<std::string> WatchtowerAbility(int level) {
    const std::string term = "WatchTowerAbility" + std::to_string(level);
    if (!Table().DisplayDetailsAsBonus(B::WATCHTOWER, level)) return TermText(term);
    auto text = TermText(term);
    if (!text) text = TermText("WatchTowerAbilityMaxLevel");
    if (!text) return std::nullopt;
    return S::Replace(std::move(*text), "{Amount}",
                      std::to_string(Total("troopAttackDebuffInDefense", level, B::WATCHTOWER,
                                           true)));
}

// The details values of a level; none when the level gets no row.
std::optional<std::vector<std::string>> DetailsOf(int type, int level) {
    // The values of a kind must match, in number and order, the headings that LayoutOf gives for
    // it, since nothing else ties a value to its column. A change to one of the two functions
    // needs the same change in the other.
    const ConstructionRequirements& t = Table();
    // A generic lambda, because the getters need not share one number type.
    const auto n = [](auto value) { return Utils::FormatNumber(value); };
    // The embassy and hall of war getters are called with an 8-bit level, the same narrowing as in
    // Total.
    const auto byte = static_cast<std::uint8_t>(level);
    switch (type) {
        case B::CASTLE:
            return std::vector{n(t.GetMarchSize(level)), n(t.GetActiveMarchesCapacity(level)),
                               n(t.GetMaxAllianceHelp(level))};
        case B::WALLS: return std::vector{Percent(Total("troopAttack", level, type, true))};
        case B::STOREHOUSE:
            // Food, iron, stone, wood: the order of the storehouse headings, not that of the
            // resource numbers.
            return std::vector{n(t.GetVaultCapacity(ResourcesTypes::FOOD, level)),
                               n(t.GetVaultCapacity(ResourcesTypes::IRON, level)),
                               n(t.GetVaultCapacity(ResourcesTypes::STONE, level)),
                               n(t.GetVaultCapacity(ResourcesTypes::WOOD, level))};
        case B::HOUSE:
            return std::vector{n(t.getBuildingIncome(type, level)), n(t.GetCapacity(type, level)),
                               n(Total("trainingSpeed", level, type, false))};
        // These six kinds have one column, the capacity, and differ only in the heading above it.
        case B::FARM:
        case B::LUMBER_CAMP:
        case B::IRON_MINE:
        case B::QUARRY:
        case B::BARRACKS:
        case B::HOSPITAL: return std::vector{n(t.GetCapacity(type, level))};
        case B::UNIVERSITY: return std::vector{Percent(Total("researchSpeed", level, type, false))};
        case B::WATCHTOWER:
            // An ability without text leaves the level out of the table instead of adding a blank
            // row.
            if (auto ability = WatchtowerAbility(level)) return std::vector{std::move(*ability)};
            return std::nullopt;
        case B::MARKETPLACE:
            // The king's tax is the one value here formatted with a decimal place; the other two
            // go through the plain number format.
            return std::vector{n(t.GetResourceHelpCapacity(level)), n(t.GetTradeTax(level)),
                               Utils::FormatNumberDecimal(t.GetKingTax(level), 1)};
        case B::EMBASSY: return std::vector{n(t.GetEmbassyReinforceCapacity(byte))};
        case B::HALL_OF_WAR: return std::vector{n(t.GetHallOfWarRallyCapacity(byte))};
        default: return std::nullopt;
    }
}

// The parts of a bonus text that are at least 1, each value, " % " and its term; every part
// but the table's first starts on a new line.
std::optional<std::string> JoinedBonuses(int type, int level,
                                         std::initializer_list<std::pair<const char*, std::string>>
                                             parts) {
    // Two flags steer the result. any is set once a part has a value other than -1; if none has,
    // the level gets no row. A part of 0 still counts, so a level with only zeros gets a row with
    // an empty text. first is cleared after the first part even if that part wrote nothing. With
    // values 10, -1, 5 and 0 the text is "10 % " and the first term, a line break, then "5 % " and
    // the third term.
    std::string text;
    bool any = false;
    bool first = true;
    for (const auto& [key, term] : parts) {
        const std::int32_t value = Total(key, level, type, true);
        if (value != -1) any = true;
        if (value >= 1) text += (first ? "" : "\n") + Utils::FormatNumber(value) + " % " + term;
        first = false;
    }
    if (!any) return std::nullopt;
    return text;
}

// The bonus text of a level; none when the level gets no row.
std::optional<std::string> BonusOf(int type, int level) {
    // The storehouse shows the same fixed text at every level. The kinds that go straight through
    // Percent always return a text, so they get a row for each level asked for; only the joined
    // kinds can leave a level out.
    switch (type) {
        case B::STOREHOUSE: return S::VaultTableRightColumnContent();
        case B::HOUSE:
        case B::HALL_OF_WAR: return Percent(Total("troopAttack", level, type, true));
        case B::HOSPITAL: return Percent(Total("troopHealth", level, type, true));
        case B::EMBASSY: return Percent(Total("troopDefense", level, type, true));
        case B::BARRACKS:
            return JoinedBonuses(type, level, {{"troopDefense", S::ResearchTroopDefense()},
                                               {"troopDefenseDebuff",
                                                S::ResearchTroopDefenseDebuff()}});
        case B::MARKETPLACE:
            return JoinedBonuses(type, level, {{"tradeMarchSpeed", S::HeroSkillTradeMarchSpeed()},
                                               {"gatheringSpeed", S::ResearchGathering()},
                                               {"troopLoad", S::ResearchTroopLoad()},
                                               {"goldGathering", S::ResearchGoldGathering()}});
        default: return std::nullopt;
    }
}

// Has to agree with two other places: the kinds listed here are those with a bonus heading in
// LayoutOf and a case in BonusOf. A kind added to only one of them would end up with a heading and
// no rows, or with no table at all.
bool HasBonusTable(int type) {
    switch (type) {
        case B::STOREHOUSE:
        case B::HOUSE:
        case B::BARRACKS:
        case B::HOSPITAL:
        case B::MARKETPLACE:
        case B::EMBASSY:
        case B::HALL_OF_WAR: return true;
        default: return false;
    }
}

struct Layout {
    // A localization term, not display text; DisplayBuildingInformation translates it. The pointer
    // stays valid because LayoutOf fills it with string literals.
    const char* description;
    std::vector<std::string> headings;
    std::string bonusHeading;  // empty: no bonus table
};

// The description strings are lookup keys, so their uneven spelling ("Tooltip", "ToolTip",
// "Tooptip") is part of the key and must not be tidied here alone. The headings are already
// translated and are fetched anew at each call. An unknown kind gives no layout, and the window
// then shows no table.
std::optional<Layout> LayoutOf(int type) {
    switch (type) {
        case B::CASTLE:
            return Layout{"CastleBuildingLongDescription",
                          {S::MarchCapacity(), S::TotalMarches(), S::MaxAllianceHelp()}, {}};
        case B::WALLS: return Layout{"WallsMoreInformationTooltip", {S::AttackBonus()}, {}};
        case B::STOREHOUSE:
            return Layout{"VaultMoreInformationTooltip",
                          {S::FoodResource(), S::IronResource(), S::StoneResource(),
                           S::WoodResource()},
                          S::VaultMoreInfoRightColumnHeader()};
        case B::HOUSE:
            return Layout{"HouseMoreInformationTooltip",
                          {S::HourlyIncome(), S::SilverCapacity(), S::ResearchTrainingSpeed()},
                          S::AttackBonus()};
        case B::FARM: return Layout{"FarmBuildingLongDescription", {S::FoodCapacity()}, {}};
        case B::LUMBER_CAMP:
            return Layout{"LumberCampBuildingLongDescription", {S::WoodCapacity()}, {}};
        case B::IRON_MINE:
            return Layout{"IronMineBuildingLongDescription", {S::IronCapacity()}, {}};
        case B::QUARRY: return Layout{"QuarryBuildingLongDescription", {S::StoneCapacity()}, {}};
        case B::BARRACKS:
            return Layout{"BarracksMoreInformationTooltip", {S::TrainCapacity()}, S::ArmyBonuses()};
        case B::UNIVERSITY:
            return Layout{"UniversityBuildingLongDescription", {S::ResearchSpeedBonus()}, {}};
        case B::HOSPITAL:
            return Layout{"HospitalMoreInformationTooltip", {S::HealCapacity()},
                          S::HospitalMoreInfoRighColumnHeader()};
        case B::WATCHTOWER:
            return Layout{"WatchTowerMoreInfoTooptip", {S::WatchTowerAbilities()}, {}};
        case B::MARKETPLACE:
            return Layout{"TradeHouseMoreInfoTooltip",
                          {S::ResourceHelpCapacity(), S::TradeTax(), S::KingTax()},
                          S::TradeHouseRightColumnHeader()};
        case B::EMBASSY:
            return Layout{"GarrisonMoreInformationToolTip", {S::ReinforceCapacity()},
                          S::ResearchTroopDefense()};
        case B::HALL_OF_WAR:
            return Layout{"RallyPointMoreInformationToolTip", {S::RallyCapacity()},
                          S::AttackBonus()};
        default: return std::nullopt;
    }
}

// The level of the player's building, whose rows are highlighted; 0 (none) without one.
int HighlightedLevel() {
    // The 0 matches no row, because the tables start at level 1 or at kBonusLevels.
    const auto building = ActiveTileBuilding();
    return building ? building->Level() : 0;
}

}  // namespace

// An object that carries a Panel is opened through UIWindow; one without is simply activated.
void UIBuildingInformationOverlay::ShowPanel() {
    if (auto* panel = gameObject().GetComponent<engine::widgets::Panel>())
        UIWindow::Show(panel, false);
    else
        gameObject().SetActive(true);
}

// The flag lasts for one showing at most, since hiding the overlay resets it.
void UIBuildingInformationOverlay::OnDisable() { isPreset = false; }

// Clears both tables, refills them for the given kind and refreshes them at the end, once all rows
// are in. Both are hidden and emptied first because the overlay is reused: going from the barracks
// to the castle, which has no bonus table, would otherwise leave the barracks' bonuses on screen.
void UIBuildingInformationOverlay::ShowInformation(int buildingType) {
    ShowPanel();
    for (InformationView* view : {&detailsView, &bonusesView}) {
        view->SwitchActive(false);
        view->EmptyList();
    }
    // Must be set before the call below, which reads the kind from this field, as do
    // DisplayDetails and DisplayBonuses.
    activeBuildingType = buildingType;
    DisplayBuildingInformation();
    detailsView.Refresh();
    bonusesView.Refresh();
}

void UIBuildingInformationOverlay::DisplayBuildingInformation() {
    if (windowTitle) windowTitle->SetText(S::MoreInformationTitleWindow());
    const auto layout = LayoutOf(activeBuildingType);
    // The title is already set at this point, while the description keeps its earlier text and
    // both tables stay hidden as ShowInformation left them.
    if (!layout) {
        engine::Log::Info("No building type.");
        return;
    }
    if (windowDescription)
        windowDescription->SetText(
            engine::LocalizationManager::Instance().GetTranslation(layout->description, false));
    // A single heading goes in as a plain string and several as a list, which picks a different
    // overload of SetupTableView.
    if (layout->headings.size() == 1)
        detailsView.SetupTableView(layout->headings.front());
    else
        detailsView.SetupTableView(layout->headings);
    DisplayDetails();
    // An empty bonus heading means the kind has no second table, so bonusesView stays switched
    // off.
    if (!layout->bonusHeading.empty()) {
        bonusesView.SetupTableView(layout->bonusHeading);
        DisplayBonuses();
    }
}

// Walls start at level 21 and every other kind at 1. With a maximum level of 30 that would make 10
// rows for the walls and 30 for the castle; with a maximum below 21 the walls' table would be
// shown without rows. Levels for which DetailsOf returns nothing are skipped.
bool UIBuildingInformationOverlay::DisplayDetails() {
    const int buildingLevel = HighlightedLevel();
    const int first = activeBuildingType == B::WALLS ? kBonusLevels : 1;
    for (int level = first; level <= Game::constructionMaxLevel; ++level)
        if (const auto values = DetailsOf(activeBuildingType, level))
            detailsView.AddRow(buildingLevel, level, *values);
    detailsView.SwitchActive(true);
    return true;
}

bool UIBuildingInformationOverlay::DisplayBonuses() {
    // Returns before the view is switched on, so a kind without bonuses never shows an empty
    // table.
    if (!HasBonusTable(activeBuildingType)) return false;
    const int buildingLevel = HighlightedLevel();
    // The barracks list their bonuses from level 1; the other kinds start at level 21, so lower
    // levels do not appear in their tables.
    const int first = activeBuildingType == B::BARRACKS ? 1 : kBonusLevels;
    for (int level = first; level <= Game::constructionMaxLevel; ++level)
        if (const auto text = BonusOf(activeBuildingType, level))
            bonusesView.AddRow(buildingLevel, level, {*text});
    bonusesView.SwitchActive(true);
    return true;
}

}  // namespace zolt
