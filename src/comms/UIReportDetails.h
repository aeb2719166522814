// `UIReportDetails`: the mail window's view of one report in full. The report list calls the show
// operation of the tapped row's kind with its record. Every show runs the same opening: the map
// button shown or hidden for the kind, every panel hidden and the kind's own shown, the subtitle
// visible, the record kept as `currentReport`, and the view shown on the window stack (the list
// behind it goes to the history); then the kind fills its header and its panel.
//
// Enabled with an unread report, the view marks it read on the server once, after 0.5 s; leaving
// or deleting the report before then sends nothing. A successful read changes neither the record,
// the list row nor the unread count: they follow the next fetch of the list. The delete, the map
// button and the copy button (battle reports only) act on the report shown.
//
// Main thread only. The elements are set by the scene, and any of them may be absent.
#pragma once

#include "comms/BattleReport.h"
#include "comms/ReportDetailsPanels.h"
#include "comms/ReportKinds.h"
#include "data/Timer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <optional>

namespace zolt {

namespace engine::widgets {
class Label;
class Panel;
class Widget;
}  // namespace engine::widgets

class UIReportDetails : public engine::Component {
public:
    // Seconds an unread report stays open before it is marked read, and before the battle panel
    // fades in (over `kFadeSeconds`).
    static constexpr float kReadDelay = 0.5f;
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::GameObject> reportsDetailsHolder;  // parent of every kind's panel
    engine::Ref<engine::widgets::Label> reportTitle;
    engine::Ref<engine::widgets::Label> reportDetails;
    engine::Ref<engine::widgets::Widget> battleReportHolder;
    engine::Ref<engine::widgets::Widget> gatherReportHolder;
    engine::Ref<engine::widgets::Widget> scoutReportHolder;
    engine::Ref<engine::widgets::Widget> tradeReportHolder;
    engine::Ref<engine::widgets::Widget> inviteReportHolder;
    engine::Ref<engine::widgets::Widget> eventPrizeReportHolder;
    engine::Ref<engine::widgets::Widget> monsterReportHolder;
    engine::Ref<engine::widgets::Widget> allianceGiftLevelReportHolder;
    engine::Ref<engine::widgets::Widget> allianceEventPrizeReportHolder;
    engine::Ref<engine::widgets::Widget> kingTaxReportHolder;
    engine::Ref<engine::widgets::Widget> shieldDeactivateReportHolder;
    engine::Ref<engine::widgets::Widget> supplyExpirationReportHolder;
    engine::Ref<engine::widgets::Widget> kingdomPassExpiredReportHolder;
    engine::Ref<engine::GameObject> goToMapButton;
    engine::Ref<engine::GameObject> copyCoordinatesButton;
    engine::Ref<engine::widgets::Widget> fortReportHolder;
    engine::Ref<engine::widgets::Widget> staminaRefundReportHolder;

    BattleReportDetails battleReport;
    GatherReportDetails gatherReport;
    ScoutReportDetails scoutReport;
    TradeReportDetails tradeReport;
    InviteReportDetails inviteReport;
    AllianceGiftLevelReportDetails allianceGiftLevelReport;
    AllianceEventPrizeReportDetails allianceEventPrizeReport;
    EventPrizeReportDetails eventPrizeReport;
    MonsterReportDetails monsterReport;
    TradeReportDetails kingTaxReport;
    ShieldDeactivateReportDetails shieldDeactivateReport;
    KingdomPassExpiredReportDetails kingdomPassExpiredReport;
    SupplyExpirationReportDetails supplyExpiredReport;
    StaminaRefundReportDetails staminaRefundReport;
    FortReportDetails fortReport;

    std::optional<Timer> timeToMarkAsRead;
    std::optional<Timer> timeToShowMessages;
    // Set once the report is being deleted: no read request may start any more.
    bool forceStopReadMessageCo = false;
    // The record on display; none until the first show. Kept after the view closes.
    std::shared_ptr<const Report> currentReport;
    // The map button's target: kingdom-local x, y and the displayed kingdom.
    engine::Vector3 goToMapCoords{0, 0, 0};
    // The copy button's world-grid position.
    engine::Vector2 battleReportCoords{0, 0};

    void ShowBattleReport(std::shared_ptr<const BattleReport> report);
    void ShowFortReport(std::shared_ptr<const FortReport> report);
    void ShowScoutReport(std::shared_ptr<const ScoutReport> report);
    void ShowMonsterReport(std::shared_ptr<const MonsterReport> report);
    void ShowGatherReport(std::shared_ptr<const GatherReport> report);
    void ShowTradeReport(std::shared_ptr<const TradeReport> report);
    void ShowKingTaxReport(std::shared_ptr<const KingTaxReport> report);
    void ShowEventPrizeReport(std::shared_ptr<const EventPrizeReport> report);
    void ShowAllianceEventPrizeReport(std::shared_ptr<const AllianceEventPrizeReport> report);
    void ShowAllianceGiftLevelReport(std::shared_ptr<const AllianceGiftLevelReport> report);
    void ShowShieldReport(std::shared_ptr<const ShieldExpirationReport> report);
    void ShowSupplyReport(std::shared_ptr<const SupplyExpirationReport> report);
    void ShowKingdomPassExpiredReport(std::shared_ptr<const KingdomPassExpiredRaport> report);
    void ShowInviteReport(std::shared_ptr<const InviteReport> report);
    void ShowStaminaRefundReport(std::shared_ptr<const StaminaRefundReport> report);

    // The map button: the kingdom map centred on `goToMapCoords`.
    void GoToMap();
    // The copy button: `battleReportCoords` to the clipboard as a chat link.
    void CopyCoordinates();
    // The delete control: no read request from now on; the mail window deletes the report shown
    // and, on success, reloads the list and goes back to it.
    void DeleteCurrentMessage();
    // The read timer's callback: starts `IReadReport` unless the report is being deleted.
    void MarkReportAsRead();
    engine::Routine IReadReport();

    // A row from `rowTemplate`, the last child of `grid`, its sides held 15 inside `anchor`'s.
    // The grid is not repositioned. Null without a grid or a template.
    engine::GameObject* AddRow(engine::widgets::Grid* grid,
                               const engine::ObjectTemplate& rowTemplate,
                               engine::GameObject* anchor);
    // Sizes a module: its height (or, with `isHeight` false, its bottom offset) to `value` and its
    // top, left and right offsets, its anchors applied. A height of 0 collapses the module and
    // hides it (alpha 0); any other call shows it.
    static void SetupModuleAnchors(engine::widgets::Widget* widget, int value, bool isHeight,
                                   int top, int left, int right);
    // Two frames later, sizes the fort panel's loot grid to whole lines of 150 for `lootCount`
    // cells at its cells per line (fewer than one counts as one), and the background 50 taller.
    engine::Routine ResizeLootGrid(engine::Ref<engine::widgets::Widget> gridWidget, int lootCount,
                                   engine::Ref<engine::widgets::Widget> background);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The opening every show runs before it fills its panel.
    void Open(std::shared_ptr<const Report> report, engine::widgets::Widget* panel,
              bool mapButtonShown);
    // Empties the scout panel's grids, shows its modules for what the reader may see and
    // collapses those without data; the first step of `ShowScoutReport`.
    void SetupScoutVisuals(bool iWasScouted, bool iScouted, bool hasReinforcments, bool hasRally,
                           bool hasInjured, bool hasHealing, bool hasBuildings, bool showLord,
                           bool hasLord, bool isWonder, bool isTileScout, bool isAntiscout);
    // The trade and king tax panels' rows of resources 1 to 5, the module sized to them.
    void ShowResourcesPanel(TradeReportDetails& panel, const engine::Json* resources);
    // Shows and sizes the battle panel's modules; the last step of `ShowBattleReport`.
    void SetupBattleVisuals(bool lostAllTroops, BattleResult isWinner, bool isWonder,
                            bool isAttackOnTile, bool attackerHasHero, bool defenderHasHero,
                            int itemsGainedCount);
};

}  // namespace zolt
