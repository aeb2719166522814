// `UIReports`: the report tab of the mail window. While it is enabled it fetches the player's
// reports (`GameManager.GetReports`) and rebuilds its list on `GameManager.UpdateReports`: one
// typed record and one row per report of a known type (at most `MaxRows` per rebuild, the
// newest), newest first, each with its subject, body, date and read look, and a tap that opens the record's kind
// in the details view (`UIReportDetails`) at once or at the end of the frame. Five list-only types
// get a bare basic row with no record, date, read look or tap, and stay out of the mail window's
// report rows (select-all and delete never see them). An unknown type gets no row. The rebuild
// ends by lifting the blocker the fetch raised.
//
// Names and acronyms that players chose are escaped and put into the row texts last, so they
// show as written. Records live as long as their rows. Main thread only; the widgets are set by
// the scene and may be absent.
#pragma once

#include "comms/ReportKinds.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zolt {

namespace engine::widgets {
class Grid;
class Panel;
class ScrollView;
}  // namespace engine::widgets

class BattleReportEntry;
class UIReportDetails;
class UIReportMessage;

class UIReports : public engine::Component {
public:
    // Rows made by one rebuild: the newest reports by timestamp; the older ones beyond are skipped
    // with one log line that counts them.
    static constexpr std::size_t MaxRows = 500;

    template <typename R>
    using RecordMap = std::unordered_map<const engine::GameObject*, std::shared_ptr<const R>>;

    RecordMap<BattleReport> battleReportDetails;
    RecordMap<FortReport> fortReportDetails;
    RecordMap<MonsterReport> monsterReportDetails;
    RecordMap<ScoutReport> scoutReportDetails;
    RecordMap<GatherReport> gatherReportDetails;
    RecordMap<TradeReport> tradeReportDetails;
    RecordMap<ShieldExpirationReport> shieldExpirationReportDetails;
    RecordMap<SupplyExpirationReport> supplyExpirationReportDetails;
    RecordMap<KingTaxReport> kingTaxReportDetails;
    RecordMap<InviteReport> inviteReportDetails;
    RecordMap<EventPrizeReport> eventPrizeReportDetails;
    RecordMap<AllianceEventPrizeReport> allianceEventPrizeReportDetails;
    RecordMap<AllianceGiftLevelReport> allianceGiftLevelReportDetails;
    RecordMap<KingdomPassExpiredRaport> kingdomPassExpiredReportDetails;
    RecordMap<StaminaRefundReport> staminaRefundedReports;

    // The row under construction.
    std::shared_ptr<const Report> currentReport;
    std::string reportSubject;
    std::string reportBody;
    engine::Ref<UIReportMessage> reportMessage;

    engine::Ref<BattleReportEntry> battleReportEntry;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Panel> panel;
    engine::Ref<engine::GameObject> anchorObject;
    engine::Ref<engine::GameObject> noReportsContainer;
    engine::Ref<UIReportDetails> reportsScript;

    // Rebuilds the list from the server's report array (`GameManager.UpdateReports`).
    void OnUpdateReports(const engine::Json& reports);
    // The record, texts and result label of an "attack" or "rally" row.
    void CreateBattleReport(const engine::Json& report, UIReportMessage& row);
    void CreateFortReport(const engine::Json& report, UIReportMessage& row);
    // Destroys every row and empties the record maps (not while the hub shuts down).
    void ClearElements();

    // The row taps: these open the tapped row's record during the tap...
    void GetBattleReport();
    void GetGatherReport();
    void GetShieldDeactivatedReport();
    void GetSupplyExpirationReport();
    void GetStaminaRefundReport();
    // ...and these at the end of the frame of the tap.
    void GetFortReport();
    void GetMonsterReport();
    void GetScoutReport();
    void GetTradeReport();
    void GetKingTaxReport();
    void GetInviteReport();
    void GetEventPrizeReport();
    void GetAllianceEventPrizeReport();
    void GetAllianceGiftLevelReport();
    void GetKingdomPassExpiredReport();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Opener = void (UIReports::*)();

    // Builds the record and texts of one report of `type` on `row`; false for a list-only type.
    bool Build(std::string_view type, const engine::Json& report, UIReportMessage& row);
    void BindOpener(UIReportMessage& row, Opener opener);
    void ClearMaps();

    template <typename R, typename Show>
    void Open(const RecordMap<R>& map, const engine::GameObject* row, Show show);
    template <typename R, typename Show>
    void OpenTapped(const RecordMap<R>& map, Show show);
    template <typename R, typename Show>
    void OpenTappedAtEndOfFrame(RecordMap<R> UIReports::*map, Show show);
    template <typename R, typename Show>
    engine::Routine IOpenAtEndOfFrame(engine::Ref<engine::GameObject> row,
                                      RecordMap<R> UIReports::*map, Show show);
};

}  // namespace zolt
