/*
 * Opens a report in the mail window, runs its two delayed steps and offers shared layout helpers
 * for the kinds' panels. `Open` stores the record and shows the window; `OnEnable` then reads that
 * record and starts one timer for the read mark and one for the fade-in. `OnDisable` and
 * `DeleteCurrentMessage` stop the read timer, so a report left early sends no read request.
 */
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
#include "comms/UIMail.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <utility>

namespace zolt {

using engine::GameObject;
namespace w = engine::widgets;

namespace {

// How often a module's anchors are applied in a row, as the panels' layout expects.
constexpr int kModuleAnchorPasses = 15;
constexpr int kLootLineHeight = 150;
constexpr int kLootBackgroundExtra = 50;

UIMail* Mail() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiMail.get() : nullptr;
}

void SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIReportDetails::Open(std::shared_ptr<const Report> report, w::Widget* panel,
                           bool mapButtonShown) {
    SetActive(goToMapButton, mapButtonShown);
    if (reportsDetailsHolder)
        for (std::size_t i = 0; i < reportsDetailsHolder->childCount(); ++i)
            reportsDetailsHolder->GetChild(i)->SetActive(false);
    // Must follow the loop: the kind's panel is one of the holder's children and would be hidden
    // again.
    if (panel) panel->gameObject().SetActive(true);
    if (reportDetails) reportDetails->gameObject().SetActive(true);
    // Set first: enabling the view reads it.
    currentReport = std::move(report);
    if (thisPanel) UIWindow::Show(thisPanel.get(), true);
}

void UIReportDetails::OnEnable() {
    UIMail* mail = Mail();
    if (currentReport && mail) mail->activeMessageId = currentReport->Id;
    if (mail) mail->CloseQuickAction();
    // Clears what an earlier deletion set; otherwise no later report would be marked read.
    forceStopReadMessageCo = false;
    const engine::Ref<UIReportDetails> held(this);
    if (currentReport && !currentReport->IsRead) {
        // `emplace` builds a fresh timer for each opening, and the callback tests `held` because
        // it runs after the delay.
        timeToMarkAsRead.emplace(kReadDelay, false, [held] {
            if (held) held->MarkReportAsRead();
        });
        StartRoutine(timeToMarkAsRead->Start());
    }
    // Hidden at every enable, so a kind that offers the button has to switch it on afterwards.
    SetActive(copyCoordinatesButton, false);
    // Starts invisible; the fade begins after 0.1 s and takes 0.2 s, so the panel is fully visible
    // after about 0.3 s.
    if (battleReportHolder) battleReportHolder->SetAlpha(0);
    timeToShowMessages.emplace(kShowDelay, false, [held] {
        if (held && held->battleReportHolder)
            engine::Tweens::AlphaTo(*held->battleReportHolder, 1.0f, kFadeSeconds);
    });
    if (currentReport)
        MetricsManagerHandler::Log_ActionCityView(
            {"Mail", "Open Report " + currentReport->Type + " Details"});
    StartRoutine(timeToShowMessages->Start());
}

void UIReportDetails::OnDisable() {
    if (currentReport && !currentReport->IsRead && timeToMarkAsRead) timeToMarkAsRead->Stop();
    if (timeToShowMessages) timeToShowMessages->Stop();
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->mail)
        UIWindow::CheckAndHideWindow(hub->uiWindows->mail.get());
}

void UIReportDetails::MarkReportAsRead() {
    // A second guard beside stopping the timer: a callback that still arrives after a delete
    // starts nothing.
    if (forceStopReadMessageCo) return;
    StartRoutine(IReadReport());
}

engine::Routine UIReportDetails::IReadReport() {
    if (!currentReport) co_return;
    Response response;
    // The record is not used after this wait, so opening another report in the meantime does not
    // disturb the reply.
    co_await RequestManager::Instance().ReadReport(currentReport->Id, response);
    // The record, its row and the unread count follow the next fetch of the list.
    if (response.Code == static_cast<int>(RequestManager::ResponseCode::Success))
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::readReport);
}

// The flag and the stop come before the mail window's delete, so no read request starts for a
// report that is being removed.
void UIReportDetails::DeleteCurrentMessage() {
    forceStopReadMessageCo = true;
    if (timeToMarkAsRead) timeToMarkAsRead->Stop();
    if (UIMail* mail = Mail()) mail->DeleteCurrentMessage();
}

void UIReportDetails::GoToMap() {
    // The casts drop any fraction, so 12.9 becomes 12.
    if (GameManager* hub = GameManager::Instance())
        hub->GoToMapCoordinates(static_cast<int>(goToMapCoords.x),
                                static_cast<int>(goToMapCoords.y),
                                static_cast<int>(goToMapCoords.z));
}

void UIReportDetails::CopyCoordinates() {
    if (GameManager* hub = GameManager::Instance()) hub->CopyCoordinates(battleReportCoords);
}

GameObject* UIReportDetails::AddRow(w::Grid* grid, const engine::ObjectTemplate& rowTemplate,
                                    GameObject* anchor) {
    if (!grid || !rowTemplate) return nullptr;
    GameObject* row = rowTemplate(grid->gameObject());
    if (!row) return nullptr;
    // Without an anchor, or without a widget on the row, the row is still returned but keeps the
    // template's own sides.
    if (anchor)
        if (auto* widget = row->GetComponent<w::Widget>())
            Utils::StretchWidget(widget, anchor, 15, -15);
    return row;
}

void UIReportDetails::SetupModuleAnchors(w::Widget* widget, int value, bool isHeight, int top,
                                         int left, int right) {
    if (!widget) return;
    // Every pass writes all the values again before applying them, so each one starts from the
    // same offsets.
    for (int pass = 0; pass < kModuleAnchorPasses; ++pass) {
        if (isHeight)
            widget->SetHeight(value);
        else
            widget->bottomAnchor.absolute = value;
        widget->topAnchor.absolute = top;
        widget->leftAnchor.absolute = left;
        widget->rightAnchor.absolute = right;
        widget->ResetAndUpdateAnchors();
    }
    // Only a height of 0 means an empty module. With `isHeight` false, 0 is an ordinary bottom
    // offset and the module stays visible.
    if (value == 0 && isHeight) {
        widget->topAnchor.absolute = 0;
        widget->SetAlpha(0);
    } else {
        widget->SetAlpha(1);
    }
}

// Takes the widgets as references by value and tests them after the two waits, since they may be
// gone by then. Five cells at four per line give 5 / 4 = 1, so the grid is 150 * 1 + 150 = 300
// high and the background 350. A negative count is treated as 0, which leaves one line of 150, and
// the lower bound of 1 per line prevents a division by zero.
engine::Routine UIReportDetails::ResizeLootGrid(engine::Ref<w::Widget> gridWidget, int lootCount,
                                                engine::Ref<w::Widget> background) {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    const int perLine = fortReport.lootItemsGrid ? fortReport.lootItemsGrid->maxPerLine() : 0;
    engine::Log::Info("uIGridHeight --->> *{}", perLine);
    // The scene sets the cells per line; a grid without a limit lays out as one per line here.
    const int rows = std::max(lootCount, 0) / std::max(perLine, 1);
    if (gridWidget) gridWidget->SetHeight(kLootLineHeight * rows + kLootLineHeight);
    if (background) {
        background->SetHeight(kLootLineHeight * rows + kLootLineHeight + kLootBackgroundExtra);
        background->topAnchor.absolute = 0;
    }
}

}  // namespace zolt
