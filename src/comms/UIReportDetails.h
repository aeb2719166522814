// `UIReportDetails`: the mail window's view of one report in full. The report list calls the show
// operation of the tapped row's kind with its record; each keeps the record as `currentReport`
// and shows the view's panel on the window stack (the list behind it goes to the history). What
// each kind's panel shows, the read marking, the map and copy buttons and the delete come with
// the details panels. Main thread only; the panel is set by the scene and may be absent.
#pragma once

#include "comms/ReportKinds.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>

namespace zolt {

namespace engine::widgets {
class Panel;
}

class UIReportDetails : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    // The record on display; none until the first show.
    std::shared_ptr<const Report> currentReport;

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

private:
    // Keeps the record and shows the view's panel; set before the show, as enabling reads it.
    void Open(std::shared_ptr<const Report> report);
};

}  // namespace zolt
