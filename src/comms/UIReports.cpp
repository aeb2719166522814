/*
 * Turns the server's report array into a list of tappable rows and routes a tap back to the record
 * behind its row. A rebuild first drops the old rows, marks which elements fit the row limit, then
 * clones a template for each known type and lets `Build` make the record and texts. Each record
 * goes into a map keyed by the row's game object, and that key is the only link between a row and
 * its data. A tap finds its row through the current button, looks it up in the map of its kind and
 * hands the record to the details view. Rows and maps must therefore be cleared together, and a
 * rebuild works on one row at a time through the shared `currentReport`, `reportSubject` and
 * `reportBody`.
 */
#include "comms/UIReports.h"

#include "comms/AllianceEventPrizeReport.h"
#include "comms/AllianceGiftLevelReport.h"
#include "comms/BattleReport.h"
#include "comms/BattleReportEntry.h"
#include "comms/EventPrizeReport.h"
#include "comms/FortReport.h"
#include "comms/GatherReport.h"
#include "comms/InviteReport.h"
#include "comms/KingTaxReport.h"
#include "comms/KingdomPassExpiredRaport.h"
#include "comms/MonsterReport.h"
#include "comms/ReportTexts.h"
#include "comms/ScoutReport.h"
#include "comms/ShieldExpirationReport.h"
#include "comms/StaminaRefundReport.h"
#include "comms/SupplyExpirationReport.h"
#include "comms/TradeReport.h"
#include "comms/UIInbox.h"
#include "comms/UIMail.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReportMessage.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
namespace w = engine::widgets;

namespace {

// Which of the scene's row templates a report type is cloned from. Several types share `Basic`, so
// the template alone does not tell the type.
enum class Template { Battle, Basic, Invite, Event, Rally, AllianceEventPrize };

// One entry of the type table. `type` views a string literal, so it stays valid for the whole run.
struct TypeRow {
    std::string_view type;
    Template rowTemplate;
};

// The twenty types the list knows; the last five have no record.
constexpr std::array<TypeRow, 20> kTypes{{
    {"attack", Template::Battle},
    {"rally", Template::Rally},
    {"monsterAttack", Template::Battle},
    {"scout", Template::Basic},
    {"gather", Template::Basic},
    {"trade", Template::Basic},
    {"shieldDeactivated", Template::Basic},
    {"supplyExpired", Template::Basic},
    {"kingTax", Template::Basic},
    {"acceptedInvite", Template::Invite},
    {"eventPrize", Template::Event},
    {"allianceEventPrize", Template::AllianceEventPrize},
    {"allianceGiftLevel", Template::Basic},
    {"kingdomPassExpired", Template::Basic},
    {"staminaRefund", Template::Basic},
    {"shopEventRewards", Template::Basic},
    {"shopEventExchange", Template::Basic},
    {"dailyAllianceResearch", Template::Basic},
    {"weeklyAllianceResearch", Template::Basic},
    {"unlockedAllianceResearch", Template::Basic},
}};

// Exact, case-sensitive search; null means the type gets no row. The result points into the
// constant table, so it can be kept freely. Both `NewestRows` and the rebuild loop use it, which
// keeps the row count and the rows made in agreement.
const TypeRow* FindType(std::string_view type) {
    for (const TypeRow& row : kTypes)
        if (row.type == type) return &row;
    return nullptr;
}

// Returns the address of a member of `entry`, valid only as long as `entry` lives. The template
// behind it may itself be unset, so the caller tests both the pointer and what it points to.
const SceneTemplate* TemplateOf(const BattleReportEntry& entry, Template kind) {
    switch (kind) {
        case Template::Battle:
            return &entry.battleTemplate;
        case Template::Basic:
            return &entry.basicTemplate;
        case Template::Invite:
            return &entry.inviteTemplate;
        case Template::Event:
            return &entry.eventTemplate;
        case Template::Rally:
            return &entry.rallyTemplate;
        case Template::AllianceEventPrize:
            return &entry.allianceEventPrizeTemplate;
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new template is left out.
    return nullptr;
}

// Gives 0 while there is no user, so callers can compare ids without a null check.
std::int32_t PlayerId() {
    const auto& user = Game::Instance().User;
    return user ? user->Id() : 0;
}

// Gives an empty text when there is no user or the user has no name.
std::string PlayerName() {
    const auto& user = Game::Instance().User;
    return user && user->Name() ? *user->Name() : std::string();
}

// Where a battle took place: empty in an undefined kingdom, the wonder's name at its centre, else
// the coordinate text.
std::string PlaceText(engine::Vector2 position) {
    // The kingdom test comes first, so an undefined position gives an empty text even before the
    // wonder is considered.
    if (!KingdomsHandler::IsKingdomDefined(position)) return {};
    if (ReportTexts::AtWonder(position)) return L::WonderName();
    return KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position);
}

// Upper-cases the translated word before it is joined with the markup around it, so the tags
// themselves are left as written. Defeat is the fallback: `Lose` breaks out to the last return,
// and so would a value outside the enum.
std::string Result(BattleResult result) {
    switch (result) {
        case BattleResult::Win:
            return "[B5E121FF]" + StartSceneManager::ToUpper(L::Victory()) + "[-]";
        case BattleResult::Draw:
            return "[FFA71EFF]" + StartSceneManager::ToUpper(L::Draw()) + "[-]";
        case BattleResult::Lose:
            break;
    }
    return "[D8004CFF]" + StartSceneManager::ToUpper(L::Defeat()) + "[-]";
}

// For records that know only won or not won; a draw cannot come from here.
std::string Result(bool won) {
    return Result(won ? BattleResult::Win : BattleResult::Lose);
}

// The label is optional, so a row whose template has none simply shows no result.
void ShowResult(UIReportMessage& row, const std::string& text) {
    if (row.attackStatus) row.attackStatus->SetText(text);
}

}  // namespace

void UIReports::Awake() {
    // A grid set in the scene wins; otherwise the one held by the entry is used. Without either, a
    // rebuild makes no rows.
    if (!grid && battleReportEntry) grid = battleReportEntry->grid;
    if (grid) {
        // The custom sorter compares row names, which is why the rebuild names each row after its
        // timestamp. With another sorting mode the callback would not decide the order.
        grid->SetSorting(w::Sorting::Custom);
        grid->onCustomSort = &UIInbox::SortByNameReversed;
    }
}

void UIReports::OnEnable() {
    GameManager* hub = GameManager::Instance();
    UIMail* mail = hub && hub->uiScripts ? hub->uiScripts->uiMail.get() : nullptr;
    // Tells the mail window which of its tabs is active.
    if (mail) mail->activeType = "report";
    if (hub) hub->GetReports();
    // Paired with the `Remove` in `OnDisable`; both must name the same object and method.
    GameManager::UpdateReports.Add(this, &UIReports::OnUpdateReports);
    if (panel) UIWindow::SetCurrent(panel.get());
}

void UIReports::OnDisable() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiScripts)
        if (UIMail* mail = hub->uiScripts->uiMail.get()) mail->ResetLists();
    // From here on a late reply no longer rebuilds the list of a disabled tab. Unsubscribing comes
    // before the rows are destroyed.
    GameManager::UpdateReports.Remove(this, &UIReports::OnUpdateReports);
    ClearElements();
    if (hub && hub->uiWindows && hub->uiWindows->mail)
        UIWindow::CheckAndHideWindow(hub->uiWindows->mail.get());
}

// The keys are plain row addresses that own nothing. If a map kept its entries after its rows were
// gone, a new row at a reused address could find an old record, so a newly added record map must
// be cleared here as well.
void UIReports::ClearMaps() {
    battleReportDetails.clear();
    fortReportDetails.clear();
    monsterReportDetails.clear();
    scoutReportDetails.clear();
    gatherReportDetails.clear();
    tradeReportDetails.clear();
    shieldExpirationReportDetails.clear();
    supplyExpirationReportDetails.clear();
    kingTaxReportDetails.clear();
    inviteReportDetails.clear();
    eventPrizeReportDetails.clear();
    allianceEventPrizeReportDetails.clear();
    allianceGiftLevelReportDetails.clear();
    kingdomPassExpiredReportDetails.clear();
    staminaRefundedReports.clear();
}

void UIReports::ClearElements() {
    // Leaves before touching the maps too; during shutdown neither rows nor records are released
    // here.
    if (UtilsHooks::IsShuttingDown()) return;
    ClearMaps();
    if (!grid) return;
    GameObject& under = grid->gameObject();
    // Walks the children by index, so it reaches each of them only as long as `Destroy` does not
    // shrink the child list during the loop.
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

namespace {

// Which elements of the reply may get a row: all, or the `MaxRows` newest of those with a row.
std::vector<bool> NewestRows(const Json& reports) {
    constexpr std::size_t MaxRows = UIReports::MaxRows;
    // One flag for each element of the reply, in reply order, all true at first. Elements of
    // unknown type keep their true flag; the rebuild loop drops them by its own type check.
    std::vector<bool> listed(reports.Size(), true);
    // The reports that get a row, each with its timestamp (the text the rows sort by).
    std::vector<std::pair<std::string, std::size_t>> shown;
    // Counts all elements, unknown types included, so that the stored index is a position in the
    // reply and not in `shown`.
    std::size_t index = 0;
    for (const Json& report : reports.Elements()) {
        if (FindType(GetField<std::string>(report, "type")))
            shown.emplace_back(GetField<std::string>(report, "timestamp"), index);
        ++index;
    }
    // At or below the limit nothing is cut. Past this line `shown` has more than `MaxRows`
    // entries, so `begin() + MaxRows` below is a real element.
    if (shown.size() <= MaxRows) return listed;
    // The newest are kept, whatever order the reply has them in: newer text first, then the later
    // place in the reply.
    std::nth_element(shown.begin(), shown.begin() + MaxRows, shown.end(),
                     [](const auto& a, const auto& b) { return a > b; });
    // After the partition, the entries from `MaxRows` on are the oldest, in no particular order.
    // With 503 known reports, the three at places 500 to 502 get their flag cleared. Timestamps
    // compare as text, so "9" counts as newer than "10"; the order follows time only if the texts
    // are written with equal width.
    for (auto it = shown.begin() + MaxRows; it != shown.end(); ++it) listed[it->second] = false;
    // For 503 known reports this logs 3 of 503 not listed and the newest 500 kept.
    engine::Log::Warning("Reports: {} of {} reports are not listed, the oldest; the newest {} are",
                         shown.size() - MaxRows, shown.size(), MaxRows);
    return listed;
}

}  // namespace

// Runs the whole rebuild in one call and has no early return: a missing grid, entry or mail window
// only skips the steps that need it, and the closing steps still run.
void UIReports::OnUpdateReports(const Json& reports) {
    ClearElements();
    GameManager* hub = GameManager::Instance();
    UIMail* mail = hub && hub->uiScripts ? hub->uiScripts->uiMail.get() : nullptr;
    if (mail) mail->ResetLists();
    // The notice for an empty list also shows when the reply is not an array at all.
    if (noReportsContainer) noReportsContainer->SetActive(reports.Size() < 1 || !reports.IsArray());

    const std::vector<bool> listed = NewestRows(reports);
    BattleReportEntry* entry = battleReportEntry.get();
    w::Grid* list = grid.get();
    std::size_t index = 0;
    for (const Json& report : reports.Elements()) {
        // Cleared for each element before anything can skip it, so a row never inherits the texts
        // of the one before. `Build` relies on this: some types set no body and count on it being
        // empty.
        currentReport.reset();
        reportSubject.clear();
        reportBody.clear();
        reportMessage = nullptr;
        // The index must advance for every element, so this test has to stay ahead of the other
        // `continue` statements; a skip placed above it would shift all later flags by one.
        if (!listed[index++]) continue;
        const std::string type = GetField<std::string>(report, "type");
        const TypeRow* known = FindType(type);
        if (!known || !entry || !list) continue;
        const SceneTemplate* rowTemplate = TemplateOf(*entry, known->rowTemplate);
        GameObject* copy =
            rowTemplate && *rowTemplate ? (*rowTemplate)(list->gameObject()) : nullptr;
        // Inactive objects are searched too, so the row component is found even if the template is
        // kept switched off.
        auto* row = copy ? copy->GetComponentInChildren<UIReportMessage>(engine::Inactive::Include)
                         : nullptr;
        if (!row) continue;
        reportMessage = row;
        if (anchorObject)
            Utils::StretchWidget(copy->GetComponent<w::Widget>(), anchorObject.get(), 0, 0);
        // A list-only type stops here: its copy stays in the grid, but without a name, texts or an
        // entry in the mail window's rows.
        if (!Build(type, report, *row) || !currentReport) continue;
        if (mail) mail->reportMessages.emplace_back(row);
        // The name is the sort key read by the grid's custom sorter, so it must be set before
        // `Reposition` below.
        copy->SetName("report_" + currentReport->Timestamp);
        if (currentReport->IsRead)
            row->SetReadState();
        else
            row->SetUnreadState();
        row->SetMessageData(reportSubject, reportBody, currentReport->Timestamp, *currentReport);
    }
    if (scrollView) scrollView->ResetPosition();
    if (list) list->Reposition();
    // Must be reached on every path, including an empty reply or a missing grid, because the fetch
    // counts on this call to release the interface.
    GameManager::UnBlockUI();
}

// An if-chain over the type. Each branch makes the record, sets the texts, stores the record under
// the row, then moves it into `currentReport` and binds the tap. The order matters: `record` is
// empty after the move, so texts and map entry come first. A new type needs a row in `kTypes`, a
// branch here, a record map, a line in `ClearMaps` and an opener.
bool UIReports::Build(std::string_view type, const Json& report, UIReportMessage& row) {
    // The same object that `BindOpener` takes the button from, so the game object of a tapped
    // button is also the key of its record.
    GameObject* key = &row.gameObject();
    if (type == "attack" || type == "rally") {
        const Json* details = Report::Details(report);
        const Json* target = details ? details->Find("targetType") : nullptr;
        // Stays empty when the details, the target type or a known value for it is missing. An
        // empty optional never equals `Fort`, so such a report is logged and still gets a battle
        // row.
        const auto kind = target ? ParseReportTargetType(target->Text()) : std::nullopt;
        if (!kind)
            engine::Log::Warning("Report {}: no known target type; read as a gathering",
                                 GetField<std::int32_t>(report, "id"));
        if (kind == ReportTargetType::Fort)
            CreateFortReport(report, row);
        else
            CreateBattleReport(report, row);
        return true;
    }
    if (type == "monsterAttack") {
        auto record = std::make_shared<const MonsterReport>(report);
        // A first kill outranks the Halloween title when both apply.
        if (record->IsFirstKill)
            reportSubject = L::FirstKillMessageTitle();
        else if (record->SpecialEventType == SpecialEventType::Halloween)
            reportSubject = L::MonsterReportTitleHalloween();
        else
            reportSubject = L::MonsterReportTitle();
        // With "Level" as the translated word, a monster named Ogre of level 5 reads "Ogre Level
        // 5".
        reportBody =
            record->MonsterName() + " " + L::Level() + " " + std::to_string(record->MonsterLevel);
        ShowResult(row, Result(record->HasWon));
        monsterReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetMonsterReport);
        return true;
    }
    if (type == "scout") {
        auto record = std::make_shared<const ScoutReport>(report);
        const bool atWonder = ReportTexts::AtWonder(record->ScoutCoordinates);
        const std::string place =
            atWonder
                ? L::WonderName()
                : KingdomsHandler::GetDisplayCoordinatesWithKingdomString(record->ScoutCoordinates);
        // The wonder itself is the target only if no user was scouted there; a named user at the
        // wonder keeps the user's name.
        const bool wonderTarget = atWonder && record->ScoutedUserName.empty();
        const std::string scouted = wonderTarget ? L::WonderName() : record->ScoutedUserName;
        reportSubject = (record->IsAntiscout ? L::AntiScoutScoutAt() : L::ScoutAt()) + " " + place;
        const bool gathering = record->TargetType == ReportTargetType::Gathering;
        std::string term;
        // The wording depends on three things: whether this player sent the scout, whether
        // anti-scout was active, and, only when the player is not the scouter, whether a gathering
        // tile was scouted.
        if (record->ScouterUserId == PlayerId())
            term = record->IsAntiscout ? L::AntiScoutHaveScouted() : L::HaveScouted();
        else if (record->IsAntiscout)
            term = gathering ? L::AntiScoutTileHaveBeenScoutedReportTitle()
                             : L::AntiScoutHaveBeenScoutedReportTitle();
        else
            term =
                gathering ? L::TileHaveBeenScoutedReportTitle() : L::HaveBeenScoutedReportTitle();
        // If the scouted name is the player's own, the text names the scouter instead. The
        // comparison uses the raw names, and escaping comes after it, since an escaped name might
        // no longer match. The wonder's name is a translated text and goes in unescaped.
        const std::string name = scouted == PlayerName() ? w::EscapeSymbols(record->ScouterUserName)
                                 : wonderTarget          ? scouted
                                                         : w::EscapeSymbols(scouted);
        reportBody = L::Replace(term, "{PLAYER_NAME}", name);
        scoutReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetScoutReport);
        return true;
    }
    if (type == "gather") {
        auto record = std::make_shared<const GatherReport>(report);
        reportSubject = L::ResourceGatheringReportTitle();
        // A tile level of 0 or below selects the text for a gathering without resources. Otherwise
        // level 3 on a tile named Farm reads "Level 3 Farm", given "Level" as the translation.
        reportBody = record->TileLevel > 0 ? L::Level() + " " + std::to_string(record->TileLevel) +
                                                 " " + record->TileName()
                                           : L::NoResourceGatheringReportText();
        gatherReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetGatherReport);
        return true;
    }
    if (type == "trade") {
        auto record = std::make_shared<const TradeReport>(report);
        // The text names the other party: the receiver if this player sent the goods, else the
        // sender.
        if (record->SenderUserId == PlayerId()) {
            reportSubject = L::ResourcesDelivered();
            reportBody = L::Replace(L::ResourcesDeliveredMessage(), "{PLAYER}",
                                    w::EscapeSymbols(record->ReceiverUserName));
        } else {
            reportSubject = L::ResourcesReceived();
            reportBody = L::Replace(L::ResourcesReceivedMessage(), "{PLAYER}",
                                    w::EscapeSymbols(record->SenderUserName));
        }
        tradeReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetTradeReport);
        return true;
    }
    if (type == "shieldDeactivated") {
        auto record = std::make_shared<const ShieldExpirationReport>(report);
        reportSubject = L::ShieldDeactivatedReportTitle();
        std::string text;
        // A duration of 0 selects the text without a shield time. Otherwise the marks of the
        // description are filled now, before the reason is appended, because the reason can carry
        // a `{TIME}` mark of its own that stands for the new shield's duration.
        if (record->ShieldDuration != 0) {
            text =
                L::Replace(L::ShieldDeactivatedReportDescription(), "{TIME}",
                           Utils::FormatTimeFriendly(static_cast<float>(record->ShieldDuration)));
            text = L::Replace(
                std::move(text), "{TIMESTAMP}",
                Utils::FormatTimeToUniversalFromString(record->Timestamp) + " GMT" + "\n");
        } else {
            text = L::ShieldDeactivatedReportDescriptionNoShieldType();
        }
        // The reason's translation key is built from the record: a `ReasonType` of "attack" would
        // look up "ShieldDeactivatedReportReasonAttack".
        std::string body = text + "\n" +
                           L::Translate("ShieldDeactivatedReportReason" +
                                        Utils::UppercaseFirst(record->ReasonType));
        // The new shield's time before the player's name, so a name is never read as a mark.
        if (record->NewShield)
            body = L::Replace(
                std::move(body), "{TIME}",
                Utils::FormatTimeFriendly(static_cast<float>(record->NewShieldDuration)));
        // The name is filled in only if the player attacked and the defender is known.
        if (record->HasAttacked && record->DefenderName)
            body = L::Replace(std::move(body), "{PLAYER_NAME}",
                              w::EscapeSymbols(*record->DefenderName));
        reportBody = std::move(body);
        shieldExpirationReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetShieldDeactivatedReport);
        return true;
    }
    if (type == "supplyExpired") {
        auto record = std::make_shared<const SupplyExpirationReport>(report);
        // The item's name comes from a key built with its id; id 7 looks up "SupplyItem7".
        reportSubject = L::Replace(L::SupplyExpiredMessageTitle(), "{ITEM_NAME}",
                                   L::Translate("SupplyItem" + std::to_string(record->SupplyId)));
        reportBody = L::SupplyExpiredMessageSubtitle();
        supplyExpirationReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetSupplyExpirationReport);
        return true;
    }
    if (type == "kingTax") {
        auto record = std::make_shared<const KingTaxReport>(report);
        // Sets no body; the row shows the empty text left by the reset in the rebuild loop.
        reportSubject = L::ReportKingTaxTitle();
        kingTaxReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetKingTaxReport);
        return true;
    }
    if (type == "acceptedInvite") {
        auto record = std::make_shared<const InviteReport>(report);
        reportSubject = L::InvitedFriendJoinReportTitle();
        reportBody = L::InvitedFriendJoinReportSubtitle();
        inviteReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetInviteReport);
        return true;
    }
    if (type == "eventPrize") {
        auto record = std::make_shared<const EventPrizeReport>(report);
        // Position 0 means no rank; any other value picks the top 100 texts.
        const bool ranked = record->Position != 0;
        reportSubject = ranked ? L::EventPrizeMessageTitleTop100() : L::EventPrizeMessageTitle();
        reportBody = ranked ? L::EventPrizeMessageSubtitleTop100() : L::EventPrizeMessageSubtitle();
        eventPrizeReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetEventPrizeReport);
        return true;
    }
    if (type == "allianceEventPrize") {
        auto record = std::make_shared<const AllianceEventPrizeReport>(report);
        const bool top = record->IsTop10Prize;
        reportSubject =
            top ? L::AllianceEventPrizeMessageTitleTop10() : L::AlianceEventPrizeMessageTitle();
        reportBody = top ? L::AllianceEventPrizeMessageSubtitleTop10()
                         : L::AllianceEventPrizeMessageSubtitle();
        allianceEventPrizeReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetAllianceEventPrizeReport);
        return true;
    }
    if (type == "allianceGiftLevel") {
        auto record = std::make_shared<const AllianceGiftLevelReport>(report);
        reportSubject = L::AllianceGiftLevelIncreasedHeader();
        reportBody = L::AllianceGiftLevelIncreasedContent();
        allianceGiftLevelReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetAllianceGiftLevelReport);
        return true;
    }
    if (type == "kingdomPassExpired") {
        auto record = std::make_shared<const KingdomPassExpiredRaport>(report);
        reportSubject = L::KingdomPassExpiredReportTitle();
        reportBody = L::KingdomPassExpiredReportSubtitle();
        kingdomPassExpiredReportDetails[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetKingdomPassExpiredReport);
        return true;
    }
    if (type == "staminaRefund") {
        auto record = std::make_shared<const StaminaRefundReport>(report);
        // The record supplies its own subject, and the body stays empty.
        reportSubject = record->GetReportSubject();
        staminaRefundedReports[key] = record;
        currentReport = std::move(record);
        BindOpener(row, &UIReports::GetStaminaRefundReport);
        return true;
    }
    // Reached by the five types that are in `kTypes` but have no branch above; the caller then
    // leaves the row bare.
    return false;
}

// Serves both plain attacks and rallies. The wording describes the named side, not the player:
// when the player attacked, the opponent is named with the "have been attacked" text, and when the
// player was attacked, the attacker is named with the "have attacked" text.
void UIReports::CreateBattleReport(const Json& report, UIReportMessage& row) {
    auto record = std::make_shared<const BattleReport>(report);
    const engine::Vector2 position = record->BattlePosition();
    const std::string place = PlaceText(position);
    const std::string opponent = ReportTexts::Opponent(*record, ReportTexts::AtWonder(position));
    const std::string attackerName =
        ReportTexts::Named(record->AttackerAllianceAcronym, record->AttackerName);
    std::string term, name;
    if (record->Type == "rally") {
        reportSubject = L::RallyMessageTitle() + " " + place;
        // A rally goes by the player's side in the battle and not by the attacker's id. Any side
        // other than `Defender` is told as an attack on the opponent.
        if (record->PlayerSide == BattleSide::Defender) {
            term = L::HaveAttackedReportSubTitle();
            name = attackerName;
        } else {
            term = L::HaveBeenAttackedReportSubTitle();
            name = opponent;
        }
    } else {
        reportSubject = L::BattleAt() + " " + place;
        // For a plain attack the ids decide: with player id 7, an `AttackerId` of 7 names the
        // opponent, any other id names the attacker. The gathering texts differ only in wording,
        // not in who is named.
        const bool playerAttacked = record->AttackerId == PlayerId();
        if (record->TargetType != ReportTargetType::Gathering)
            term = playerAttacked ? L::HaveBeenAttackedReportSubTitle()
                                  : L::HaveAttackedReportSubTitle();
        else
            term = playerAttacked ? L::HaveBeenAttackedGatheringReportSubTitle()
                                  : L::HaveAttackedGatheringReportSubTitle();
        name = playerAttacked ? opponent : attackerName;
    }
    reportBody = L::Replace(term, "{PLAYER_NAME}", name);
    ShowResult(row, Result(record->IsWinner));
    // Stored before the move below, which leaves `record` empty; the map and `currentReport` then
    // share one record.
    battleReportDetails[&row.gameObject()] = record;
    currentReport = std::move(record);
    BindOpener(row, &UIReports::GetBattleReport);
}

// The battle row of an "attack" or "rally" whose target is a fort. The fort's name goes into both
// the title and the subtitle, its level only into the title.
void UIReports::CreateFortReport(const Json& report, UIReportMessage& row) {
    auto record = std::make_shared<const FortReport>(report);
    const std::string fortName = ReportTexts::FortName(*record);
    reportSubject =
        L::Replace(L::Replace(L::MonsterRallyReportTitleDynamic(), "{MONSTER_FORT}", fortName),
                   "{LEVEL}", std::to_string(record->FortLevel));
    reportBody = L::Replace(L::MonsterRallyReportSubtitleDynamic(), "{MONSTER_FORT}", fortName);
    ShowResult(row, Result(record->IsWinner));
    fortReportDetails[&row.gameObject()] = record;
    currentReport = std::move(record);
    BindOpener(row, &UIReports::GetFortReport);
}

// Connects a row's button to the opener of its kind. A row without a button keeps its record but
// cannot be tapped. The opener gets no row argument; it finds the row through the current button.
void UIReports::BindOpener(UIReportMessage& row, Opener opener) {
    auto* button = row.gameObject().GetComponent<w::Button>();
    if (!button) return;
    // The callback holds a reference it can test instead of a bare `this`, so a click that comes
    // after this component is gone does nothing.
    engine::Ref<UIReports> held(this);
    button->onClick.Add([held, opener] {
        if (held) (held.get()->*opener)();
    });
}

// The common last step of every tap. A null row, a row without a record in this map or an absent
// details view ends it silently. `show` is a member of the details view that takes the record kind
// stored in `map`, so a mismatched pair does not compile.
template <typename R, typename Show>
void UIReports::Open(const RecordMap<R>& map, const GameObject* row, Show show) {
    if (!row) return;
    const auto found = map.find(row);
    if (found == map.end() || !reportsScript) return;
    (reportsScript.get()->*show)(found->second);
}

// Reads the current button at once, so it must run inside the click; with no current button it
// passes null and nothing opens.
template <typename R, typename Show>
void UIReports::OpenTapped(const RecordMap<R>& map, Show show) {
    w::Button* tapped = w::Button::current();
    Open(map, tapped ? &tapped->gameObject() : nullptr, show);
}

// Notes the tapped row now, because the current button may be another one or none after the wait.
// The map is passed as a member pointer so that the lookup happens later, in the map as it stands
// then.
template <typename R, typename Show>
void UIReports::OpenTappedAtEndOfFrame(RecordMap<R> UIReports::*map, Show show) {
    w::Button* tapped = w::Button::current();
    if (!tapped) return;
    StartRoutine(IOpenAtEndOfFrame(engine::Ref<GameObject>(&tapped->gameObject()), map, show));
}

// Takes its arguments by value, so they live in the coroutine and not in the caller's ended stack
// frame.
template <typename R, typename Show>
engine::Routine UIReports::IOpenAtEndOfFrame(engine::Ref<GameObject> row,
                                             RecordMap<R> UIReports::*map, Show show) {
    co_await engine::EndOfFrame();
    // A rebuild or a closed tab may have destroyed the row during the wait; the reference is
    // tested first, and a row no longer in the map opens nothing.
    if (row) Open(this->*map, row.get(), show);
}

// The openers differ only in the map and the details method they pair; the two must be of the same
// record kind.
void UIReports::GetBattleReport() {
    OpenTapped(battleReportDetails, &UIReportDetails::ShowBattleReport);
}
void UIReports::GetGatherReport() {
    OpenTapped(gatherReportDetails, &UIReportDetails::ShowGatherReport);
}
void UIReports::GetShieldDeactivatedReport() {
    OpenTapped(shieldExpirationReportDetails, &UIReportDetails::ShowShieldReport);
}
void UIReports::GetSupplyExpirationReport() {
    OpenTapped(supplyExpirationReportDetails, &UIReportDetails::ShowSupplyReport);
}
void UIReports::GetStaminaRefundReport() {
    OpenTapped(staminaRefundedReports, &UIReportDetails::ShowStaminaRefundReport);
}
// Forts and the kinds below wait for the end of the frame, so they pass the map's member pointer
// instead of the map.
void UIReports::GetFortReport() {
    OpenTappedAtEndOfFrame(&UIReports::fortReportDetails, &UIReportDetails::ShowFortReport);
}
void UIReports::GetMonsterReport() {
    OpenTappedAtEndOfFrame(&UIReports::monsterReportDetails, &UIReportDetails::ShowMonsterReport);
}
void UIReports::GetScoutReport() {
    OpenTappedAtEndOfFrame(&UIReports::scoutReportDetails, &UIReportDetails::ShowScoutReport);
}
void UIReports::GetTradeReport() {
    OpenTappedAtEndOfFrame(&UIReports::tradeReportDetails, &UIReportDetails::ShowTradeReport);
}
void UIReports::GetKingTaxReport() {
    OpenTappedAtEndOfFrame(&UIReports::kingTaxReportDetails, &UIReportDetails::ShowKingTaxReport);
}
void UIReports::GetInviteReport() {
    OpenTappedAtEndOfFrame(&UIReports::inviteReportDetails, &UIReportDetails::ShowInviteReport);
}
void UIReports::GetEventPrizeReport() {
    OpenTappedAtEndOfFrame(&UIReports::eventPrizeReportDetails,
                           &UIReportDetails::ShowEventPrizeReport);
}
void UIReports::GetAllianceEventPrizeReport() {
    OpenTappedAtEndOfFrame(&UIReports::allianceEventPrizeReportDetails,
                           &UIReportDetails::ShowAllianceEventPrizeReport);
}
void UIReports::GetAllianceGiftLevelReport() {
    OpenTappedAtEndOfFrame(&UIReports::allianceGiftLevelReportDetails,
                           &UIReportDetails::ShowAllianceGiftLevelReport);
}
void UIReports::GetKingdomPassExpiredReport() {
    OpenTappedAtEndOfFrame(&UIReports::kingdomPassExpiredReportDetails,
                           &UIReportDetails::ShowKingdomPassExpiredReport);
}

}  // namespace zolt
