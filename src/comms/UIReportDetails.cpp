#include "comms/UIReportDetails.h"

#include "comms/AllianceEventPrizeReport.h"
#include "comms/AllianceGiftLevelReport.h"
#include "comms/BattleReport.h"
#include "comms/EventPrizeReport.h"
#include "comms/FortReport.h"
#include "comms/GatherReport.h"
#include "comms/InviteReport.h"
#include "comms/KingTaxReport.h"
#include "comms/KingdomPassExpiredRaport.h"
#include "comms/MonsterReport.h"
#include "comms/ScoutReport.h"
#include "comms/ShieldExpirationReport.h"
#include "comms/StaminaRefundReport.h"
#include "comms/SupplyExpirationReport.h"
#include "comms/TradeReport.h"
#include "ui/UIWindow.h"

#include <utility>

namespace zolt {

void UIReportDetails::Open(std::shared_ptr<const Report> report) {
    currentReport = std::move(report);
    if (thisPanel) UIWindow::Show(thisPanel.get(), true);
}

void UIReportDetails::ShowBattleReport(std::shared_ptr<const BattleReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowFortReport(std::shared_ptr<const FortReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowScoutReport(std::shared_ptr<const ScoutReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowMonsterReport(std::shared_ptr<const MonsterReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowGatherReport(std::shared_ptr<const GatherReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowTradeReport(std::shared_ptr<const TradeReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowKingTaxReport(std::shared_ptr<const KingTaxReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowEventPrizeReport(std::shared_ptr<const EventPrizeReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowAllianceEventPrizeReport(
    std::shared_ptr<const AllianceEventPrizeReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowAllianceGiftLevelReport(
    std::shared_ptr<const AllianceGiftLevelReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowShieldReport(std::shared_ptr<const ShieldExpirationReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowSupplyReport(std::shared_ptr<const SupplyExpirationReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowKingdomPassExpiredReport(
    std::shared_ptr<const KingdomPassExpiredRaport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowInviteReport(std::shared_ptr<const InviteReport> report) {
    Open(std::move(report));
}
void UIReportDetails::ShowStaminaRefundReport(std::shared_ptr<const StaminaRefundReport> report) {
    Open(std::move(report));
}

}  // namespace zolt
