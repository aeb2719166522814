// The scout panel of `UIReportDetails`. The player who sent the scout sees what it found:
// resources, troops, reinforcements and who sent them, a rally in preparation, wounded and
// healing troops, the lord and the buildings, as far as the server revealed them and the scouting
// research allows. The player who was scouted sees only who scouted him.
#include "city/Research.h"
#include "city/TroopTypes.h"
#include "comms/ReportDetailsParts.h"
#include "comms/ReportTexts.h"
#include "comms/ScoutReport.h"
#include "comms/UIReportDetails.h"
#include "core/Game.h"
#include "core/User.h"
#include "data/BuildingsTypes.h"
#include "data/ResearchTypes.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIRowListing.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
using reportdetails::RowLimit;
using reportdetails::SetActive;
using reportdetails::SetText;
namespace w = engine::widgets;

namespace {

// Rows of one module, and of the buildings module (the city's tiles).
constexpr int kBuildingRows = 53;
// From this scouting level the lord is shown; from the second the troops' tiers.
constexpr int kLordLevel = 6;
// Below this level the reinforcement and rally rows carry the plain "attack_icon"; from it on they
// get an icon taken from the troop's name. The names and counts in those rows are the same either
// way.
constexpr int kTierLevel = 10;
// A building's row name takes the character 80 - level, printable down to level 47.
constexpr std::int32_t kNamedLevels = 47;

// Reads the viewer's own research as it stands when the report is opened, so the same report can
// show more after an upgrade. With no research entry the level is 0, which hides the lord and
// keeps the plain icons.
std::uint8_t ScoutLevel() {
    const auto& research =
        Game::Instance()
            .Researches()[static_cast<std::size_t>(ResearchTypes::Type::Military_Scout)];
    return research ? research->CurrentLevel : 0;
}

// Picks the second game atlas or the first. The result is null while there is no texture handler;
// `ModuleRows::Add` then sets the row without naming an atlas.
std::shared_ptr<const w::Atlas> IconAtlas(bool second) {
    TextureHandler* textures = TextureHandler::Instance();
    if (!textures) return nullptr;
    return second ? textures->gameAtlas2.Reference : textures->gameAtlas.Reference;
}

// "<acronym>name", or the name alone without an acronym; escaped.
std::string Tagged(const std::string& acronym, const std::string& name) {
    // The escape covers the joined text, not just the name, because the angle brackets around the
    // acronym must show as characters and not be read as markup. "ABC" and "Bob" join to
    // "<ABC>Bob" before escaping.
    return w::EscapeSymbols(acronym.empty() ? name : "<" + acronym + ">" + name);
}

// "~ " and the estimated count when there is one, else the exact count.
std::string CountText(const DoubleNodes& number) {
    // The first node is the estimate and wins when both are set. A value that can't be converted
    // to a number shows as 0.
    if (number.firstNode)
        return "~ " + Utils::FormatNumber(ConvertJson::ToInt64(number.firstNode.get()).value_or(0));
    return Utils::FormatNumber(ConvertJson::ToInt64(number.secondNode.get()).value_or(0));
}

// Prefers the estimate as `CountText` does. It returns a reference into the group, so the group
// must outlive its use; the result may be a null pointer when neither detail is set.
const engine::JsonPtr& DetailNode(const AditionalTroops& group) {
    return group.Details.estimated ? group.Details.estimated : group.Details.total;
}

// Takes no room: invisible, its top and bottom held at its anchors.
void Collapse(const engine::Ref<w::Widget>& widget) {
    // Changed anchor values are applied by the final call, so it has to follow both assignments.
    // The object is made transparent here, not deactivated.
    if (!widget) return;
    widget->SetAlpha(0);
    widget->topAnchor.absolute = 0;
    widget->bottomAnchor.absolute = 0;
    widget->ResetAndUpdateAnchors();
}

// The panel is used again for each report, so a grid must be emptied before it is filled or the
// previous report's rows would stay among the new ones.
void Clear(const engine::Ref<w::Grid>& grid) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
}

// The rows of one module: each from the panel's template, held inside the anchor's sides.
class ModuleRows {
public:
    // Holds the grid as a raw pointer and the panel by reference, so it is meant to live only
    // while one module is being filled. Add the rows first, then call `Done` once to lay them out
    // and learn how many there are for the module's size.
    ModuleRows(UIReportDetails& details, const engine::Ref<w::Grid>& grid, std::string_view module,
               int limit = reportdetails::kModuleRows, GameObject* anchor = nullptr)
        : details_(details), grid_(grid.get()), limit_(module, limit) {
        // An explicit anchor wins; otherwise rows are held to the grid's parent. Without a grid
        // the anchor stays null, which does no harm because `Add` then stops before using it.
        anchor_ = anchor ? anchor : grid_ ? grid_->gameObject().parent() : nullptr;
    }

    // The new row, or null when the module is full or has no grid.
    UIRowListing* Add() {
        // The grid is tested first, so a module without one never draws on the row limit and makes
        // no rows.
        if (!grid_ || !limit_.Take()) return nullptr;
        GameObject* row = details_.AddRow(grid_, details_.scoutReport.row, anchor_);
        return row ? row->GetComponent<UIRowListing>() : nullptr;
    }
    // Fills a new row with a left text, a right text and an icon. A row refused by `Add()` is
    // dropped silently, so callers needn't test for a full module. Without an atlas, the shorter
    // `Set` is used.
    void Add(std::string left, std::string right, std::string sprite,
             std::shared_ptr<const w::Atlas> atlas = nullptr) {
        if (UIRowListing* row = Add()) {
            if (atlas)
                row->Set(std::move(left), std::move(right), std::move(sprite), std::move(atlas));
            else
                row->Set(std::move(left), std::move(right), std::move(sprite));
        }
    }
    // Lays the rows out; their count.
    int Done() {
        // Laying out once after the last row is enough, and it lets a sorted grid place all its
        // rows together.
        if (grid_) grid_->Reposition();
        return limit_.rows();
    }

private:
    UIReportDetails& details_;
    w::Grid* grid_;
    GameObject* anchor_ = nullptr;
    RowLimit limit_;
};

}  // namespace

// Resets the panel for a new report: empties the grids, shows the scout panel alone, then decides
// module by module what is visible and what gives up its room. It must run before any row is
// added, since it clears them. A viewer who is neither scout nor scouted has both flags false and
// gets the map button but none of the scout's modules.
void UIReportDetails::SetupScoutVisuals(bool iWasScouted, bool iScouted, bool hasReinforcments,
                                        bool hasRally, bool hasInjured, bool hasHealing,
                                        bool hasBuildings, bool showLord, bool hasLord,
                                        bool isWonder, bool isTileScout, bool isAntiscout) {
    ScoutReportDetails& panel = scoutReport;
    // All grids are emptied, even those of modules hidden this time, so nothing old reappears when
    // a later report shows them.
    for (const auto* grid :
         {&panel.totalTroopsGrid, &panel.resourceGrid, &panel.buildingsGrid,
          &panel.injuredTroopsGrid, &panel.healingTroopsGrid, &panel.reinforcingTroopsGrid,
          &panel.reinforcingPlayersGrid, &panel.ralliedTroopsGrid})
        Clear(*grid);

    // Everything under the holder is switched off before the scout panel is switched on. In the
    // reverse order the panel would be switched off again if it is one of these children.
    if (reportsDetailsHolder)
        for (std::size_t i = 0; i < reportsDetailsHolder->childCount(); ++i)
            reportsDetailsHolder->GetChild(i)->SetActive(false);
    if (scoutReportHolder) scoutReportHolder->gameObject().SetActive(true);
    SetActive(goToMapButton, !iWasScouted);

    using reportdetails::SetShown;
    // What only the scout's own player sees of a castle, beside the wonder.
    const bool castleDetails = iScouted && !isWonder && !isTileScout && !isAntiscout;
    SetShown(panel.ralliedTroopsWidget, castleDetails && hasRally);
    SetShown(panel.injuredTroopsWidget, castleDetails && hasInjured);
    SetShown(panel.healingTroopsWidget, castleDetails && hasHealing);
    // Unlike the castle details, this has no wonder test, because reinforcements are filled in at
    // the wonder too.
    const bool reinforcements = iScouted && hasReinforcments && !isTileScout && !isAntiscout;
    SetShown(panel.reinforcingTroopsWidget, reinforcements);
    SetShown(panel.reinforcingPlayersWidget, reinforcements);
    SetShown(panel.buildingsWidget, iScouted && hasBuildings && !isWonder && !isAntiscout);
    // The two lord flags are separate: `showLord` comes from the viewer's research, `hasLord` from
    // the report. With the research but no lord the module is shown without avatar, level and
    // status, leaving the name label to say there is no lord.
    SetShown(panel.heroLevelWidget, iScouted && showLord && !isAntiscout);
    SetShown(panel.heroAvatarIcon, hasLord);
    SetShown(panel.heroLevelLabel, hasLord);
    SetShown(panel.heroStatusLabel, hasLord);
    // Resources and total troops aren't tied to `iScouted` here; for other viewers the else branch
    // below collapses both.
    SetShown(panel.resourceWidget, !isTileScout && !isAntiscout);
    SetShown(panel.totalTroopsWidget, !isAntiscout);

    // Modules the scout has no data or research for also give up their height. For example, a tile
    // scouted at research level 3 collapses both the resources and the lord.
    if (iScouted) {
        if (!hasReinforcments) {
            Collapse(panel.reinforcingTroopsWidget);
            Collapse(panel.reinforcingPlayersWidget);
        }
        if (isTileScout) Collapse(panel.resourceWidget);
        if (!showLord) Collapse(panel.heroLevelWidget);
        if (!hasBuildings) Collapse(panel.buildingsWidget);
        if (!hasHealing) Collapse(panel.healingTroopsWidget);
        if (!hasInjured) Collapse(panel.injuredTroopsWidget);
        if (!hasRally) Collapse(panel.ralliedTroopsWidget);
    } else {
        Collapse(panel.resourceWidget);
        Collapse(panel.totalTroopsWidget);
    }

    // At the wonder these three get size 0, whoever is looking. `ShowScoutReport` skips resources
    // and total troops there, so no later call gives them a height again.
    if (isWonder)
        for (const auto* module :
             {&panel.totalTroopsWidget, &panel.resourceWidget, &panel.resourceHeaderWidget})
            SetupModuleAnchors(module->get(), 0, true, -10, -3, 3);
}

// Works out the viewer's role and the kind of target, resets the panel with `SetupScoutVisuals`,
// then writes the title and subtitle. Viewers other than the scout get a short message and leave
// early; for the scout each module is filled and then sized by its row count. A null report leaves
// the panel untouched.
void UIReportDetails::ShowScoutReport(std::shared_ptr<const ScoutReport> report) {
    if (!report) return;
    const ScoutReport& r = *report;
    const User* user = Game::Instance().User.get();
    const std::int32_t playerId = user ? user->Id() : 0;
    const bool iWasScouted = r.ScoutedUserId == playerId;
    const bool iScouted = r.ScouterUserId == playerId;
    const bool isWonder = ReportTexts::AtWonder(r.ScoutCoordinates);
    const bool isTileScout = r.TargetType == ReportTargetType::Gathering;
    const bool isAntiscout = r.IsAntiscout;
    const int scoutLevel = ScoutLevel();
    const bool showLord = scoutLevel >= kLordLevel;
    const bool hasLord = r.HeroLevel != nullptr;

    // Comes before all filling because it clears the grids. An optional group counts as present
    // when the server sent it, even if its list gives no rows.
    SetupScoutVisuals(iWasScouted, iScouted, r.ScoutedReinforcedTroops.has_value(),
                      r.ScoutedRalliedTroops.has_value(), r.ScoutedInjuredTroops.has_value(),
                      r.ScoutedHealingTroops.has_value(), r.Buildings != nullptr, showLord, hasLord,
                      isWonder, isTileScout, isAntiscout);
    // The coordinates are only needed when the map button is active, which is under this same
    // condition.
    if (!iWasScouted)
        goToMapCoords = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(r.ScoutCoordinates);
    Open(report, scoutReportHolder.get(), !iWasScouted);

    SetText(reportTitle, (isAntiscout ? L::AntiScoutScoutAt() : L::ScoutAt()) + " " +
                             (isWonder ? L::WonderName()
                                       : KingdomsHandler::GetDisplayCoordinatesWithKingdomString(
                                             r.ScoutCoordinates)));

    // The scouted name, or the scout's when that is the player's own; the wonder's for nobody.
    std::string named;
    // Names are compared as received and escaped afterwards; comparing an escaped name could miss
    // the player's own. The wonder's name is a localized text and goes in unescaped.
    if (isWonder && r.ScoutedUserName.empty())
        named = L::WonderName();
    else if (user && r.ScoutedUserName == user->Name())
        named = w::EscapeSymbols(r.ScouterUserName);
    else
        named = w::EscapeSymbols(r.ScoutedUserName);
    // The text is chosen from the viewer's role, anti-scouting and, for those who didn't scout,
    // whether the target was a tile. All the choices go through the same placeholder replacement
    // below.
    std::string subtitle;
    if (iScouted)
        subtitle = isAntiscout ? L::AntiScoutHaveScouted() : L::HaveScouted();
    else if (!isAntiscout)
        subtitle =
            isTileScout ? L::TileHaveBeenScoutedReportTitle() : L::HaveBeenScoutedReportTitle();
    else
        subtitle = isTileScout ? L::AntiScoutTileHaveBeenScoutedReportTitle()
                               : L::AntiScoutHaveBeenScoutedReportTitle();
    SetText(reportDetails, L::Replace(std::move(subtitle), "{PLAYER_NAME}", named));

    ScoutReportDetails& panel = scoutReport;
    // For everyone but the scout, the body names the scout with the alliance acronym and reveals
    // nothing of what was found. Returning here keeps the module code below for the scout alone.
    if (!iScouted) {
        std::string content = L::HaveBeenScoutedReportTitle();
        std::string header = L::HaveBeenScoutedReportMessage();
        if (isAntiscout && !isTileScout) {
            content = L::AntiScoutHaveBeenScoutedReportTitle();
            header = L::AntiScoutHaveBeenScoutedReportMessage();
        } else if (isAntiscout) {
            content = L::AntiScoutTileHaveBeenScoutedReportTitle();
            header = L::AntiScoutTileHaveBeenScoutedReportMessage();
        }
        SetText(panel.infoLabelContent,
                L::Replace(std::move(content), "{PLAYER_NAME}",
                           Tagged(r.ScouterAllianceAcronym, r.ScouterUserName)));
        SetText(panel.infoLabelHeader, std::move(header));
        return;
    }

    SetText(panel.infoLabelContent,
            L::Replace(isAntiscout ? L::AntiScoutScoutReturnedInformation()
                                   : L::ScoutReturnedInformation(),
                       "{PLAYER_NAME}", Tagged(r.ScoutedAllianceAcronym, r.ScoutedUserName)));
    SetText(panel.infoLabelHeader,
            isAntiscout ? L::AntiScoutScoutReturnedSubTitle() : L::ScoutReturnedSubTitle());

    // Resources.
    if (!isWonder && !isAntiscout && r.ScoutedResources) {
        ModuleRows rows(*this, panel.resourceGrid, "the scouted resources");
        // Resources are looked up under the keys "1" to "5" in that fixed order. A missing key
        // gives no row, while an amount of 0 still gets one.
        for (int id = 1; id <= 5; ++id) {
            const Json* amount = r.ScoutedResources->Find(std::to_string(id));
            if (!amount) continue;
            if (UIRowListing* row = rows.Add())
                reportdetails::SetResourceRow(
                    *row, id, Utils::FormatNumber(ConvertJson::ToInt64(amount).value_or(0)));
        }
        // `Done` lays out the rows and gives the count for the height: three resources make three
        // row heights plus 70. The header has a fixed size of 52.
        const int count = rows.Done();
        SetupModuleAnchors(panel.resourceWidget.get(), reportdetails::kRowHeight * count + 70, true,
                           -30, -3, 3);
        SetupModuleAnchors(panel.resourceHeaderWidget.get(), 52, true, -10, -3, 3);
    }

    // Reinforcements, at the wonder too.
    if (const auto& group = r.ScoutedReinforcedTroops) {
        // A first size for a module with no rows. The call after the loop replaces it with the
        // same 100 plus one row height for each row.
        SetupModuleAnchors(panel.reinforcingTroopsWidget.get(), 100, true, -10, -3, 3);
        SetText(panel.reinforcingHeaderEstimatedLabel, CountText(group->Number));
        ModuleRows rows(*this, panel.reinforcingTroopsGrid, "the reinforcing troops");
        for (auto& [name, count] : ScoutReport::GetTroopsTiers(DetailNode(*group))) {
            // With the tier research, the icon's name is built from the tier number: tier 3 gives
            // "3_roman_small", looked up in the second atlas.
            if (scoutLevel < kTierLevel)
                rows.Add(name, count, "attack_icon");
            else
                rows.Add(name, count,
                         std::to_string(TroopTypes::GetTierFromName(name)) + "_roman_small",
                         IconAtlas(true));
        }
        SetupModuleAnchors(panel.reinforcingTroopsWidget.get(),
                           reportdetails::kRowHeight * rows.Done() + 100, true, -10, -3, 3);

        SetupModuleAnchors(panel.reinforcingPlayersWidget.get(), 100, true, -10, -3, 3);
        // This number is the report's own count field, not the length of the list of names below.
        SetText(panel.reinforcingPlayersHeaderEstimatedLabel,
                Utils::FormatNumber(r.ScoutedReinforcingPlayersCount));
        // The player rows are held to the parent of the troops' grid, not of their own. If the
        // troops' grid is missing, null is passed and `ModuleRows` falls back to the players'
        // grid's parent.
        ModuleRows players(*this, panel.reinforcingPlayersGrid, "the reinforcing players",
                           reportdetails::kModuleRows,
                           panel.reinforcingTroopsGrid
                               ? panel.reinforcingTroopsGrid->gameObject().parent()
                               : nullptr);
        for (const std::string& player : r.ScoutedReinforcingPlayers)
            players.Add(w::EscapeSymbols(player), std::string(), "reinforce_icon");
        SetupModuleAnchors(panel.reinforcingPlayersWidget.get(),
                           reportdetails::kRowHeight * players.Done() + 100, true, -10, -3, 3);
    }

    // A rally in preparation.
    if (const auto& group = r.ScoutedRalliedTroops; group && !isWonder) {
        SetupModuleAnchors(panel.ralliedTroopsWidget.get(), 100, true, -10, -3, 3);
        SetText(panel.ralliedHeaderEstimatedLabel, CountText(group->Number));
        ModuleRows rows(*this, panel.ralliedTroopsGrid, "the rallied troops");
        // Same scheme as the reinforcements, but with the tier research the icon is the troop's
        // own sprite from the first atlas instead of a tier numeral.
        for (auto& [name, count] : ScoutReport::GetTroopsTiers(DetailNode(*group))) {
            if (scoutLevel < kTierLevel)
                rows.Add(name, count, "attack_icon");
            else
                rows.Add(name, count, TroopTypes::GetTroopSpriteFromName(name), IconAtlas(false));
        }
        SetupModuleAnchors(panel.ralliedTroopsWidget.get(),
                           reportdetails::kRowHeight * rows.Done() + 100, true, -10, -3, 3);
    }

    // The troops, whatever the scouting level.
    if (const auto& troops = r.ScoutedTroops; troops && !isWonder) {
        // Tests the same node as `CountText`, so the "estimated" wording and the "~ " before the
        // number always go together.
        SetText(panel.totalTroopsKindLabel, troops->Number.firstNode
                                                ? L::EstimatedTroopsScoutReport()
                                                : L::TotalTroopsScoutReport());
        SetText(panel.totalTroopsTotalLabel, CountText(troops->Number));
        ModuleRows rows(*this, panel.totalTroopsGrid, "the scouted troops");
        const TroopsDetails& details = troops->Details;
        // The detail comes in one of three depths, tried in turn: names without counts, counts by
        // troop type, or counts by tier. A names list wins over the others and leaves the right
        // column empty.
        if (details.names) {
            for (std::string& name : ScoutReport::GetTroopsNames(details.names))
                rows.Add(std::move(name), std::string(), "attack_icon");
        } else {
            const auto& source = details.estimated ? details.estimated : details.total;
            const std::string prefix = details.estimated ? "~ " : "";
            // Taking the node as a pointer to member lets one test serve both depths. A detail
            // that is null simply doesn't hold the node.
            const auto holds = [&](engine::JsonPtr DoubleNodes::*node) {
                return (details.estimated && (*details.estimated).*node) ||
                       (details.total && (*details.total).*node);
            };
            // Rows by type use the plain icon. The prefix marks each estimated count, so "500"
            // becomes "~ 500" when the estimated detail is present.
            if (holds(&DoubleNodes::firstNode)) {
                for (auto& [name, count] :
                     ScoutReport::GetTroopsTypes(source ? source->firstNode : engine::JsonPtr()))
                    rows.Add(name, prefix + count, "attack_icon");
            } else if (holds(&DoubleNodes::secondNode)) {
                // Rows by tier get the troop's own sprite without asking for the tier research,
                // unlike reinforcements and rallies.
                for (auto& [name, count] :
                     ScoutReport::GetTroopsTiers(source ? source->secondNode : engine::JsonPtr()))
                    rows.Add(name, prefix + count, TroopTypes::GetTroopSpriteFromName(name),
                             IconAtlas(false));
            }
        }
        SetupModuleAnchors(panel.totalTroopsWidget.get(),
                           reportdetails::kRowHeight * rows.Done() + 100, true, -20, -3, 3);
    }

    // The lord.
    if (scoutLevel >= kLordLevel) {
        // `hasLord` guarantees that the level node below isn't null. The avatar is optional:
        // without an id the sprite is left alone.
        if (hasLord) {
            if (r.DefenderAvatarId && panel.heroAvatarIcon)
                panel.heroAvatarIcon->SetSpriteName(User::ComputeAvatarSpriteName(
                    ConvertJson::ToInt32(r.DefenderAvatarId.get()).value_or(0)));
            SetText(panel.heroLevelLabel,
                    L::Level() + ": " +
                        std::to_string(ConvertJson::ToInt32(r.HeroLevel.get()).value_or(0)));
            SetText(panel.heroNameLabel,
                    L::Replace(L::LordName(), "{NAME}", w::EscapeSymbols(r.ScoutedUserName)));
        } else {
            // Avatar, level and status were already hidden by `SetupScoutVisuals`, so this label
            // is all the module says.
            SetText(panel.heroNameLabel, L::NoLord());
        }
        // The lord's module has no rows, so its size is fixed, with or without a lord.
        SetupModuleAnchors(panel.heroLevelWidget.get(), 131, true, -10, -3, 3);
    }

    // Wounded and healing troops.
    const auto lowerGroup = [&](const std::optional<AditionalTroops>& group,
                                const engine::Ref<w::Widget>& widget,
                                const engine::Ref<w::Grid>& grid,
                                const engine::Ref<w::Label>& header, std::string_view module) {
        // Without the group, or at the wonder, the module stays as `SetupScoutVisuals` left it.
        if (!group || isWonder) return;
        // These lower modules pass a negative size and false where the upper ones pass a positive
        // size and true. The first size, for an empty module, is replaced after the rows: two rows
        // give minus two row heights minus 120.
        SetupModuleAnchors(widget.get(), -110, false, -10, -3, 3);
        SetText(header, CountText(group->Number));
        ModuleRows rows(*this, grid, module);
        for (auto& [name, count] : ScoutReport::GetTroopsTiers(DetailNode(*group)))
            rows.Add(name, count, TroopTypes::GetTroopSpriteFromName(name), IconAtlas(false));
        SetupModuleAnchors(widget.get(), -reportdetails::kRowHeight * rows.Done() - 120, false, -10,
                           -3, 3);
    };
    lowerGroup(r.ScoutedInjuredTroops, panel.injuredTroopsWidget, panel.injuredTroopsGrid,
               panel.injuredHeaderEstimatedLabel, "the wounded troops");
    lowerGroup(r.ScoutedHealingTroops, panel.healingTroopsWidget, panel.healingTroopsGrid,
               panel.healingHeaderEstimatedLabel, "the healing troops");

    // Buildings: urban before rural, then by type, then the higher level first.
    if (r.Buildings && !isWonder) {
        // The order isn't made by sorting the list: the grid sorts its rows by object name, and
        // each row below gets a name that encodes its place. Without this setting those names
        // would have no effect on the layout.
        if (panel.buildingsGrid) panel.buildingsGrid->SetSorting(w::Sorting::Alphabetic);
        ModuleRows rows(*this, panel.buildingsGrid, "the scouted buildings", kBuildingRows);
        bool loggedLevel = false;
        for (const Json& building : r.Buildings->Elements()) {
            const auto type = GetField<std::int32_t>(building, "type");
            const auto level = GetField<std::int32_t>(building, "level");
            // Such a building gets no row and, because this comes before the type test, no warning
            // either.
            if (level <= 0) continue;
            // The type indexes the table of names and goes into the row's name as a character, so
            // one outside the table must not get further.
            if (type < 0 || static_cast<std::size_t>(type) >= BuildingsTypes::Count) {
                engine::Log::Warning("Scout report {}: building type {} is no building; no row",
                                     r.Id, type);
                continue;
            }
            // Only the sorting level is capped; the label keeps the real one. Level 50 is named as
            // 47, giving character 33, "!", and still reads "50". Levels above 47 therefore sort
            // alike within a type.
            std::int32_t named = level;
            if (level > kNamedLevels) {
                // One warning per report is enough, so further capped buildings pass without one.
                if (!loggedLevel)
                    engine::Log::Warning("Scout report {}: building level {} sorts as level {}",
                                         r.Id, level, kNamedLevels);
                loggedLevel = true;
                named = kNamedLevels;
            }
            UIRowListing* row = rows.Add();
            if (!row) continue;
            // Subtracting the level from 80 makes a higher level sort earlier. An urban building
            // of type 2 is named "AC2" at level 30 and "ACK" at level 5, and "2" comes before "K".
            // Rural ones start with "B" and so follow all urban ones.
            row->gameObject().SetName(std::string(BuildingsTypes::IsUrban(type) ? "A" : "B") +
                                      static_cast<char>(65 + type) + static_cast<char>(80 - named));
            row->Set(BuildingsTypes::names()[static_cast<std::size_t>(type)], std::to_string(level),
                     "construction_icon");
        }
        // `Done` sorts and lays out the rows by the names given above, then the count sets the
        // size as for the wounded and healing troops.
        SetupModuleAnchors(panel.buildingsWidget.get(),
                           -reportdetails::kRowHeight * rows.Done() - 120, false, -10, -3, 3);
    }
}

}  // namespace zolt
