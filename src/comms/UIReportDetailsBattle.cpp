// The battle and fort panels of `UIReportDetails`: who fought whom and where, the result, the
// resources and items won or lost, each side's army and lord; a fort rally's losses and the
// player's own loot and experience.
#include "comms/BattleReport.h"
#include "comms/FortReport.h"
#include "comms/ReportDetailsParts.h"
#include "comms/ReportTexts.h"
#include "comms/UIMonsterReportLootItem.h"
#include "comms/UIReportDetails.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/MemoryManagedUISprite.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"
#include "map/UIModalCoordonatesButton.h"
#include "marches/UIRallyMembersInformationOverlay.h"
#include "quests/SpecialEventHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIRowListing.h"
#include "ui/UIScripts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Json;
using engine::Vector2;
using L = ScriptLocalization;
namespace w = engine::widgets;
using reportdetails::LookUpItem;
using reportdetails::SetActive;
using reportdetails::SetPlace;
using reportdetails::SetShown;
using reportdetails::SetText;
using reportdetails::StatLine;

namespace {

// Height of one item row. `SetupBattleVisuals` gives the items module one row more than it lists,
// so 3 items make 55 * 3 + 55 = 220, while no items make 0.
constexpr int kItemRowHeight = 55;
constexpr int kResourcesHeight = 392;
constexpr std::uint8_t kStatusAlpha = 190;

// Borrowed from the game, which keeps ownership, and tested for null by its callers. Without a
// user the player counts as on neither side, and a fort report uses kingdom 0 and shows no loot.
const User* Player() {
    return Game::Instance().User.get();
}

// Whether the player fought on a side; an id outside the members' range is on neither.
bool Among(const RallyMemberReports& members) {
    const User* user = Player();
    // The sign is tested before the cast, because an id of -1 would turn into 4294967295 and be
    // looked up as if it were a real member.
    return user && user->Id() > 0 && members.Contains(static_cast<std::uint32_t>(user->Id()));
}

// Earned plus earned times the bonus, held to the figure's range instead of wrapping.
template <typename T>
T ExperienceWithBonus(T earned, T bonus) {
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    // The bonus is a multiplier on top of the base: 100 earned with a bonus of 2 gives 100 + 200 =
    // 300. For 32-bit figures the sum fits 64 bits even at the extremes, so the clamp sees the
    // true total; a wider `T` would lose that.
    const Wide total = static_cast<Wide>(earned) + static_cast<Wide>(earned) * bonus;
    return static_cast<T>(
        std::clamp<Wide>(total, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// `Lose` leaves the switch and shares the last return, so a value outside the enum also reads as a
// defeat and every path returns a word.
std::string ResultWord(BattleResult result) {
    switch (result) {
        case BattleResult::Win:
            return L::Victory();
        case BattleResult::Draw:
            return L::Draw();
        case BattleResult::Lose:
            break;
    }
    return L::Defeat();
}

// Starts from red, which a loss keeps; a win turns it green and a draw orange. Bytes are divided
// by 255 to give fractions, so the win's 75 becomes about 0.294.
engine::Color StatusColour(BattleResult result) {
    std::array<std::uint8_t, 3> rgb{255, 0, 0};
    if (result == BattleResult::Win) rgb = {75, 137, 33};
    if (result == BattleResult::Draw) rgb = {255, 135, 0};
    return {static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
            static_cast<float>(rgb[2]) / 255.0f, static_cast<float>(kStatusAlpha) / 255.0f};
}

// One side's figures, taken from either half of the record.
struct Side {
    // Both callers fill this by position in a braced list, and the five figures after the position
    // share one type, as do the three hero figures. Swapping two of them still compiles and puts
    // the numbers under the wrong labels.
    std::string name;
    Vector2 position;
    std::int32_t powerLost, initial, lost, killed, wounded;
    bool hasHero;
    std::int32_t heroLevel, heroXp, heroXpBonus;
};

// `shownName` is the heading, which may be the wonder's name, while `side.name` is the bare name
// and serves only the lord's label. `yours` picks the army and lord headings and has no effect on
// the figures.
void FillSide(ReportSideDetails& panel, const Side& side, const std::string& shownName,
              bool yours) {
    SetText(panel.name, shownName);
    SetText(panel.coordinates,
            "[FFFFAAFF]" + L::KingdomCoord() + "[-] [2DA3DA]" +
                KingdomsHandler::GetDisplayCoordinatesWithKingdomString(side.position) + "[-]");
    if (panel.coordinates)
        if (auto* button =
                panel.coordinates->gameObject().GetComponent<UIModalCoordonatesButton>()) {
            const engine::Vector3 v =
                KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(side.position);
            SetPlace(*button, v);
        }
    SetText(panel.power, L::Power() + ": " + (side.powerLost >= 1 ? "-" : "") +
                             Utils::FormatNumberKilo(side.powerLost));
    SetText(panel.totalTroops, Utils::FormatNumber(side.initial));
    SetText(panel.troopsLost, Utils::FormatNumber(side.lost));
    SetText(panel.troopsKilled, Utils::FormatNumber(side.killed));
    SetText(panel.troopsWounded, Utils::FormatNumber(side.wounded));
    // `Side` carries no survivors, so they are worked out: 500 at the start and 120 lost leave
    // 380. Widening one operand first keeps the subtraction from overflowing.
    SetText(panel.troopsSurvived,
            Utils::FormatNumber(static_cast<std::int64_t>(side.initial) - side.lost));
    // Without a lord the experience and level labels are left as they were; `SetupBattleVisuals`
    // later switches off that side's `heroDetailsHolder` by the same flag.
    if (side.hasHero) {
        SetText(panel.heroNameLabel,
                L::Replace(L::LordName(), "{NAME}", engine::widgets::EscapeSymbols(side.name)));
        SetText(panel.heroXPLabel,
                Utils::FormatNumber(ExperienceWithBonus(side.heroXp, side.heroXpBonus)));
        SetText(panel.heroLevelLabel, std::to_string(side.heroLevel));
    } else {
        SetText(panel.heroNameLabel, L::NoLord());
    }
    SetText(panel.armyLabel, yours ? L::YourArmy() : L::EnemyArmy());
    SetText(panel.heroHeaderLabel, yours ? L::YourLord() : L::EnemyLord());
}

UIRallyMembersInformationOverlay* MembersOverlay() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->rallyMembersInformationOverlay.get() : nullptr;
}

// Old handlers are cleared first, since the button serves report after report and would otherwise
// run the earlier ones too. The overlay is looked up at the click, not here, so it may appear
// later. `show` is kept by value together with the shared pointer its caller captured, so the
// report lives as long as the handler.
template <typename Show>
void BindDetails(const engine::Ref<w::Button>& button, Show show) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add([show] {
        if (UIRallyMembersInformationOverlay* overlay = MembersOverlay()) show(*overlay);
    });
}

}  // namespace

// Works out which side the player was on, opens the panel and writes the header, then either stops
// at the notice of lost troops or fills resources, items and both sides. Both paths end in
// `SetupBattleVisuals`, which decides what shows. A null report changes nothing.
void UIReportDetails::ShowBattleReport(std::shared_ptr<const BattleReport> report) {
    if (!report) return;
    const BattleReport& r = *report;
    const Vector2 defenderPosition = Report::Position(r.DefenderCoordinates);
    const Vector2 attackerPosition = Report::Position(r.AttackerCoordinates);
    const Vector2 battlePosition = r.BattlePosition();
    const bool atWonder = ReportTexts::AtWonder(defenderPosition);
    const bool amongAttackers = Among(r.AttackerMembers);
    const bool amongDefenders = Among(r.DefenderMembers);
    const bool gathering = r.TargetType == ReportTargetType::Gathering;
    const bool lostAllTroops =
        (r.AttackerInitialTroopsAmount == r.AttackerTroopsLostAmount && amongAttackers) ||
        (gathering && amongDefenders &&
         r.DefenderInitialTroopsAmount == r.DefenderTroopsKilledAmount);
    const std::string opponent = ReportTexts::Opponent(r, atWonder);
    const std::string attacker = ReportTexts::Named(r.AttackerAllianceAcronym, r.AttackerName);
    // Borrowed from the report. The attackers' list is passed over if the player isn't among them,
    // and the defenders' list is then tried by the same rule; with neither it stays null.
    const Json* itemsGained = nullptr;
    if (r.AttackerItemsGained && amongAttackers)
        itemsGained = r.AttackerItemsGained.get();
    else if (r.DefenderItemsGained && amongDefenders)
        itemsGained = r.DefenderItemsGained.get();

    Open(report, battleReportHolder.get(), true);
    BindDetails(battleReport.battleDetailsButton, [report](UIRallyMembersInformationOverlay& o) {
        o.DisplayRallyDetails(report->AttackerMembers, report->DefenderMembers);
    });
    battleReportCoords = battlePosition;

    const std::string battlePlace =
        KingdomsHandler::GetDisplayCoordinatesWithKingdomString(battlePosition);
    // The rally is tested first, so a rally at the wonder gets the rally title with its
    // coordinates and not the wonder's header.
    if (r.IsRallyReport)
        SetText(reportTitle, L::RallyMessageTitle() + " " + battlePlace);
    else if (atWonder)
        SetText(reportTitle, L::WonderBattleReportHeader());
    else
        SetText(reportTitle, L::BattleAt() + " " + battlePlace);
    // After the opening: enabling the view hides the copy button.
    SetActive(copyCoordinatesButton, true);

    if (atWonder) {
        SetText(reportDetails, attacker + " " + L::Attacked() + " " + L::WonderName());
    } else {
        std::string term;
        if (!gathering)
            term = amongAttackers ? L::HaveBeenAttackedReportSubTitle()
                                  : L::HaveAttackedReportSubTitle();
        else
            term = amongAttackers ? L::HaveBeenAttackedGatheringReportSubTitle()
                                  : L::HaveAttackedGatheringReportSubTitle();
        SetText(reportDetails,
                L::Replace(std::move(term), "{PLAYER_NAME}", amongAttackers ? opponent : attacker));
    }

    if (battleReport.battleBanner)
        if (auto* banner = battleReport.battleBanner->GetComponent<MemoryManagedUISprite>()) {
            // There are only two banner names, so a draw takes the defeat one, though its word and
            // colour are its own.
            banner->spriteName = r.IsWinner == BattleResult::Win ? "attackWon" : "attackDefeat";
            banner->Setup();
        }
    SetText(battleReport.battleStatusLabel, r.IsRallyReport
                                                ? L::RallyMessage() + ": " + ResultWord(r.IsWinner)
                                                : ResultWord(r.IsWinner));
    // The map button leads to the other side: attackers go to the defender's place, and everyone
    // else to the attacker's.
    goToMapCoords = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(
        amongAttackers ? defenderPosition : attackerPosition);

    // The modules filled below are hidden in this case, so the work is skipped. Passing an item
    // count of 0 also hides the items module, whose grid has not been cleared for this report.
    if (lostAllTroops) {
        SetupBattleVisuals(true, r.IsWinner, atWonder, gathering, r.AttackerHasHero,
                           r.DefenderHasHero, 0);
        return;
    }

    if (!atWonder) {
        const ResourcesResult& labels = battleReport.resources;
        // The order matters: place `i` belongs to resource id `i + 1`, so stone is read from key
        // "1" and silver from key "5". Reordering the list would mix up the amounts.
        const std::array<const engine::Ref<w::Label>*, 5> amounts{
            &labels.stoneResourceAmoutLabel, &labels.woodResourceAmoutLabel,
            &labels.ironResourceAmoutLabel, &labels.foodResourceAmoutLabel,
            &labels.silverResourceAmoutLabel};
        const Json* resources = r.ResourcesResult.get();
        const bool any = resources && !resources->IsScalar() && !resources->Empty();
        // Runs even without resources and writes 0 into the labels, so that amounts from an
        // earlier report don't stay. The amount is held in 64 bits so that negating the lowest
        // 32-bit value can't overflow. A recorded 500 reads as -500 for a defender.
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            std::int64_t amount = 0;
            if (any && resources->IsObject())
                amount = GetField<std::int32_t>(*resources, std::to_string(i + 1));
            // What the player's side lost, as the defender sees it.
            if (amongDefenders) amount = -amount;
            if (*amounts[i]) (*amounts[i])->SetText(Utils::FormatNumber(amount));
        }
    }

    int itemCount = 0;
    if (w::Grid* grid = battleReport.ItemsGainedGrid.get()) {
        Utils::ClearChildren(&grid->gameObject());
        itemCount = reportdetails::AddItemRows(*grid, battleReport.itemRow, itemsGained,
                                               battleReport.itemsGainedWidget
                                                   ? &battleReport.itemsGainedWidget->gameObject()
                                                   : nullptr,
                                               "the items gained");
        grid->Reposition();
    }

    FillSide(
        battleReport.attackerDetails,
        {r.AttackerName, attackerPosition, r.AttackerPowerLost, r.AttackerInitialTroopsAmount,
         r.AttackerTroopsLostAmount, r.AttackerTroopsKilledAmount, r.AttackerTroopsWoundedAmount,
         r.AttackerHasHero, r.AttackerHeroLevel, r.AttackerHeroXpEarned, r.AttackerHeroXpBonus},
        attacker, r.IsRallyReport ? r.RallySide == "attacker" : amongAttackers);
    // Mirrors the attacker's call: in a rally any `RallySide` other than "attacker" marks this
    // side, so exactly one panel is the player's. Outside rallies the wonder never counts as the
    // player's army, even for a player among its defenders.
    FillSide(
        battleReport.defenderDetails,
        {r.DefenderName, defenderPosition, r.DefenderPowerLost, r.DefenderInitialTroopsAmount,
         r.DefenderTroopsLostAmount, r.DefenderTroopsKilledAmount, r.DefenderTroopsWoundedAmount,
         r.DefenderHasHero, r.DefenderHeroLevel, r.DefenderHeroXpEarned, r.DefenderHeroXpBonus},
        atWonder ? L::WonderName() : ReportTexts::Named(r.DefenderAllianceAcronym, r.DefenderName),
        r.IsRallyReport ? r.RallySide != "attacker" : amongDefenders && !atWonder);

    SetupBattleVisuals(false, r.IsWinner, atWonder, gathering, r.AttackerHasHero, r.DefenderHasHero,
                       itemCount);
}

// Switches the panel between the notice of lost troops and the full set of modules. Both are set
// on each call, because the panel is reused and would otherwise keep the earlier report's state.
void UIReportDetails::SetupBattleVisuals(bool lostAllTroops, BattleResult isWinner, bool isWonder,
                                         bool isAttackOnTile, bool attackerHasHero,
                                         bool defenderHasHero, int itemsGainedCount) {
    BattleReportDetails& panel = battleReport;
    for (const auto* module :
         {&panel.attackerNameWidget, &panel.defenderNameWidget, &panel.troopsLostWidget,
          &panel.yourArmyWidget, &panel.opponentArmyWidget, &panel.resourceWidget,
          &panel.yourHeroWidget, &panel.opponentHeroWidget})
        SetShown(*module, !lostAllTroops);
    SetShown(panel.battleDetailsButton, !lostAllTroops);
    SetShown(panel.lostAllTroopsWidget, lostAllTroops);

    SetShown(panel.itemsGainedWidget, itemsGainedCount != 0);
    SetupModuleAnchors(
        panel.itemsGainedWidget.get(),
        itemsGainedCount != 0 ? kItemRowHeight * itemsGainedCount + kItemRowHeight : 0, true, -10,
        -3, 3);
    if (panel.itemsGainedWidget) panel.itemsGainedWidget->UpdateAnchors();

    if (panel.battleStatusSprite) panel.battleStatusSprite->SetColor(StatusColour(isWinner));
    // The status colour and the items module are handled above this return because they apply in
    // both modes; what follows belongs to the full view.
    if (lostAllTroops) return;

    // The resource module is folded to height 0 at the wonder, where its labels weren't written,
    // and for a fight on a gathering tile.
    SetupModuleAnchors(panel.resourceWidget.get(),
                       isWonder || isAttackOnTile ? 0 : kResourcesHeight, true, -30, -3, 3);
    SetActive(panel.attackerDetails.heroDetailsHolder, attackerHasHero);
    SetActive(panel.defenderDetails.heroDetailsHolder, defenderHasHero);
}

// Fills the fort, troop and power figures for any reader, then adds loot and experience only for a
// player who took part in a won rally.
void UIReportDetails::ShowFortReport(std::shared_ptr<const FortReport> report) {
    if (!report) return;
    const FortReport& r = *report;
    Open(report, fortReportHolder.get(), true);

    const User* user = Player();
    const std::int32_t kingdom = user ? user->DisplayKingdomId() : 0;
    const Vector2 local = KingdomsHandler::GetDisplayGridPosition(r.BattlePosition());
    goToMapCoords = {local.x, local.y, static_cast<float>(kingdom)};
    BindDetails(fortReport.battleDetailsButton, [report](UIRallyMembersInformationOverlay& o) {
        o.DisplayRallyFortDetails(report->AttackerMembers);
    });

    w::Grid* grid = fortReport.lootItemsGrid.get();
    // The loop counts on `DestroyImmediate` removing the child at once; with a delayed destroy the
    // count would not fall and the loop would not end. It runs ahead of the loot checks, so a lost
    // rally keeps no old cells.
    if (grid)
        while (grid->gameObject().childCount() > 0)
            engine::Object::DestroyImmediate(grid->gameObject().GetChild(0));

    const SpecialEventType variant = ReportTexts::FortVariant(r);
    const std::string fort = ReportTexts::FortName(r);
    const std::string level = std::to_string(r.FortLevel);
    SetText(fortReport.messageBody,
            L::Replace(r.IsWinner ? L::MonsterRallyReportVictoryMessageDynamic()
                                  : L::MonsterRallyReportDefeatMessageDynamic(),
                       "{MONSTER_FORT}", fort));
    SetText(reportTitle,
            L::Replace(L::Replace(L::MonsterRallyReportTitleDynamic(), "{MONSTER_FORT}", fort),
                       "{LEVEL}", level));
    SetText(reportDetails,
            L::Replace(L::MonsterRallyReportSubtitleDynamic(), "{MONSTER_FORT}", fort));
    SetText(fortReport.fortName,
            L::Replace(L::Replace(L::FortLevelTitlePopUp(), "{FORT}", fort), "{LEVEL}", level));
    if (fortReport.fortIcon)
        fortReport.fortIcon->SetSpriteName(
            SpecialEventHandler::GetReportSpriteName(variant, "fort_icon"));

    // The cast drops the fraction, so 12.7 reads as 12, and the label and the button then use the
    // same whole numbers.
    const auto x = static_cast<std::int32_t>(local.x);
    const auto y = static_cast<std::int32_t>(local.y);
    SetText(fortReport.fortLocation, "X: " + std::to_string(x) + "  Y: " + std::to_string(y));
    if (fortReport.fortLocationButton) {
        // The player's kingdom is known by its displayed number.
        const engine::Vector3 v = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(
            KingdomsHandler::GetGridPosition(x, y, kingdom));
        SetPlace(*fortReport.fortLocationButton, v);
    }
    SetText(fortReport.powerLost, StatLine(L::Power(), r.PowerLost, true));
    SetText(fortReport.injuredTroops, StatLine(L::Wounded(), r.TroopsInjuredAmount));
    SetText(fortReport.totalTroops, StatLine(L::Troops(), r.InitialTroopsAmount));
    SetText(fortReport.remainingTroops, StatLine(L::Survived(), r.TroopsRemaining));

    // The player's own part in the rally, or null for someone who wasn't in it. It points into the
    // report, which `report` keeps alive, and the id is tested before it is made unsigned.
    const RallyMemberReport* share =
        user && user->Id() > 0 ? r.AttackerMembers.Find(static_cast<std::uint32_t>(user->Id()))
                               : nullptr;
    if (!r.IsWinner || !share) {
        SetActive(fortReport.lootHolder, false);
        return;
    }
    SetActive(fortReport.lootHolder, true);
    if (!grid || !fortReport.reportLootItem) return;
    // Counts the item cells actually made: an unknown item or a cell that failed adds nothing, and
    // the experience cell below is left out.
    int lootCells = 0;
    for (const FortRallyMemberReward& reward : share->LootItems) {
        const std::shared_ptr<Item> item = LookUpItem(std::to_string(reward.ItemId));
        if (!item) continue;
        GameObject* cell = fortReport.reportLootItem(grid->gameObject());
        if (!cell) continue;
        ++lootCells;
        if (auto* loot = cell->GetComponent<UIMonsterReportLootItem>())
            loot->Set(*item, reward.ItemAmount);
    }
    // Experience takes a cell of its own after the items, so a won rally without any known item
    // can still show one.
    if (GameObject* cell = fortReport.reportLootItem(grid->gameObject()))
        if (auto* loot = cell->GetComponent<UIMonsterReportLootItem>())
            loot->Set(Utils::FormatNumber(ExperienceWithBonus(share->XpEarned, share->XpBonus)) +
                          " " + L::XPResource(),
                      "xp_l");
    grid->Reposition();
    engine::Log::Info("uIGridHeight --->> *{}", grid->maxPerLine());
    StartRoutine(ResizeLootGrid(grid->gameObject().GetComponent<w::Widget>(), lootCells,
                                fortReport.background));
}

}  // namespace zolt
