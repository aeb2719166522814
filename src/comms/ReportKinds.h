// The report records by kind, declared for the list and the details view that pass them around
// without reading them.
#pragma once

namespace zolt {

class Report;
class BattleReport;
class FortReport;
class ScoutReport;
class MonsterReport;
class GatherReport;
class TradeReport;
class KingTaxReport;
class EventPrizeReport;
class AllianceEventPrizeReport;
class AllianceGiftLevelReport;
class ShieldExpirationReport;
class SupplyExpirationReport;
class KingdomPassExpiredRaport;
class InviteReport;
class StaminaRefundReport;

}  // namespace zolt
