/*
 * Runs the frame around the lists: it shows the chosen view, keeps the tab labels current and
 * manages the selection and its deletion. Rows report their toggles by changing `selectedMessages`
 * and calling `ToggleQuickAction`, which opens or closes the bar. A delete sends the ids with
 * `activeType`, and only after an accepted answer takes them out of the selection.
 * `tempUnreadMessages` links the two ways to a reload: `OnUnreadMessagesUpdate` reloads when it is
 * above zero, `IDeleteMessages` when it is zero.
 */
#include "comms/UIMail.h"

#include "comms/UIInboxMessage.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <utility>

namespace zolt {

using engine::Json;
using L = ScriptLocalization;
namespace w = engine::widgets;

namespace {

// Height and alpha share this duration, so the bar grows and fades in step.
constexpr float kBarSeconds = 0.1f;
constexpr int kNoAnswer = static_cast<int>(RequestManager::ResponseCode::Error);

// `Counted("Mail", 3)` gives "Mail (3)"; a count of zero or less gives the plain term.
std::string Counted(std::string term, int count) {
    if (count >= 1) term += " (" + std::to_string(count) + ")";
    return term;
}

// Shows a view while the tab's group allows none selected, so both tabs may end off.
void SetTab(w::Toggle* tab, bool on) {
    if (!tab) return;
    // The group's own setting is put back afterwards, so the permission lasts only for this one
    // change.
    const bool canBeNone = tab->optionCanBeNone();
    tab->SetOptionCanBeNone(true);
    tab->SetValue(on);
    tab->SetOptionCanBeNone(canBeNone);
}

}  // namespace

UIMail* UIMail::Shared() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiMail.get() : nullptr;
}

std::int32_t UIMail::PlayerId() {
    const auto& user = Game::Instance().User;
    return user ? user->Id() : 0;
}

void UIMail::Awake() {
    TakeViews();
    BindDeleteButton();
}

// Fills only the panels that are still null, so a panel set by the scene wins and the repeated
// call from `OnEnable` changes nothing already set.
void UIMail::TakeViews() {
    if (!inboxPanel) inboxPanel = mailView.inbox;
    if (!composePanel) composePanel = mailView.compose;
    if (!reportsPanel) reportsPanel = mailView.reports;
}

void UIMail::BindDeleteButton() {
    // The button is looked for on the label's parent. The flag is set only once it is found, so an
    // early call without a button does not prevent a later binding.
    if (deleteBound_ || !deleteMessagesButtonLabel) return;
    w::Button* button = nullptr;
    if (engine::GameObject* parent = deleteMessagesButtonLabel->gameObject().parent())
        button = parent->GetComponent<w::Button>();
    if (!button) return;
    deleteBound_ = true;
    engine::Ref<UIMail> held(this);
    button->onClick.Add([held] {
        if (held) held->DeleteMessages();
    });
}

void UIMail::OnEnable() {
    TakeViews();
    // Forgets the message opened earlier, so `DeleteCurrentMessage` does nothing until a new one
    // is set.
    activeMessageId.reset();
    switch (selectedView) {
        case View::Reports:
            if (reportsPanel) UIWindow::Show(reportsPanel.get(), false);
            SetTab(mailTab.get(), false);
            SetTab(reportsTab.get(), true);
            break;
        case View::Compose:
            // Compose belongs to neither tab, so both end up off.
            if (composePanel) UIWindow::Show(composePanel.get(), false);
            SetTab(mailTab.get(), false);
            SetTab(reportsTab.get(), false);
            break;
        case View::Inbox:
            if (inboxPanel) UIWindow::Show(inboxPanel.get(), false);
            SetTab(mailTab.get(), true);
            SetTab(reportsTab.get(), false);
            break;
    }
    // The labels are refreshed here because the window takes no unread updates while it is
    // disabled.
    UpdateUnreadMessagesLabels();
    GameManager::UpdateUnreadMessages.Add(this, &UIMail::OnUnreadMessagesUpdate);
}

void UIMail::OnDisable() {
    GameManager::isMailOpen = false;
    GameManager::UpdateUnreadMessages.Remove(this, &UIMail::OnUnreadMessagesUpdate);
}

void UIMail::UpdateUnreadMessagesLabels() {
    const Game& game = Game::Instance();
    if (mailTabLabel)
        mailTabLabel->SetText(
            Counted(L::MailMenu(), AddCounts(game.UnreadConversations, game.UnreadSystemMessages)));
    if (reportsTabLabel) reportsTabLabel->SetText(Counted(L::ReportsTab(), game.UnreadReports));
}

void UIMail::OnUnreadMessagesUpdate(int unreadMessages) {
    // Stored before anything else, as `IDeleteMessages` reads it to decide whether it must reload
    // by itself.
    tempUnreadMessages = unreadMessages;
    GameManager* hub = GameManager::Instance();
    if (unreadMessages > 0 && hub && hub->uiWindows) {
        // A list is reloaded only while its panel is the current one; with another view in front,
        // only the labels change.
        w::Panel* current = UIWindow::current();
        if (current && current == hub->uiWindows->inbox.get())
            hub->GetInbox();
        else if (current && current == hub->uiWindows->reports.get())
            hub->GetReports();
    }
    UpdateUnreadMessagesLabels();
}

// Called when either height tween ends, so the scroll view updates against the bar's final height.
void UIMail::AfterBarTween() {
    if (!inboxPanel) return;
    if (auto* scroll = inboxPanel->gameObject().GetComponent<w::ScrollView>())
        scroll->UpdatePosition();
}

void UIMail::OpenQuickAction() {
    quickActionOpen = true;
    // The tween may finish after the window is gone, so its callback holds a checked reference and
    // not a bare `this`.
    engine::Ref<UIMail> held(this);
    if (quickActionHeightModifier)
        engine::Tweens::HeightTo(*quickActionHeightModifier, QuickActionHeight, kBarSeconds)
            .SetEase(engine::Ease::EaseIn)
            .OnComplete([held] {
                if (held) held->AfterBarTween();
            });
    if (quickActionPanel) engine::Tweens::AlphaTo(*quickActionPanel, 1.0f, kBarSeconds);
}

void UIMail::CloseQuickAction() {
    quickActionOpen = false;
    engine::Ref<UIMail> held(this);
    if (quickActionHeightModifier)
        engine::Tweens::HeightTo(*quickActionHeightModifier, 0, kBarSeconds)
            .SetEase(engine::Ease::EaseOut)
            .OnComplete([held] {
                if (held) held->AfterBarTween();
            });
    if (quickActionPanel) engine::Tweens::AlphaTo(*quickActionPanel, 0.0f, kBarSeconds);
    if (quickActionToggle) quickActionToggle->Set(false, false);
    allMessagesSelected = false;
}

// Runs after each selection change, so an open bar is sent to the same height again and only the
// label's number changes. Three selected ids give a label ending in "(3)".
void UIMail::ToggleQuickAction() {
    if (selectedMessages.empty())
        CloseQuickAction();
    else
        OpenQuickAction();
    if (deleteMessagesButtonLabel)
        deleteMessagesButtonLabel->SetText(L::Delete() + " (" +
                                           std::to_string(selectedMessages.size()) + ")");
}

void UIMail::ToggleAllMessages() {
    // A copy: switching a toggle runs the row's selection, which may touch the lists.
    const std::vector<engine::Ref<UIInboxMessage>> rows =
        activeType == "conversation" ? inboxMessages : reportMessages;
    // With nothing selected there is nothing to extend or clear, so select-all needs at least one
    // selected row.
    if (selectedMessages.empty()) return;
    // Cleared first so that the ids enter again in row order. With rows 4, 5 and 6 and only 5
    // selected, the loop below switches 4 on, adds 5 directly and switches 6 on, which gives {4,
    // 5, 6}.
    selectedMessages.clear();
    if (allMessagesSelected) {
        for (const auto& row : rows)
            if (row && row->toggle) row->toggle->Set(false, false);
        CloseQuickAction();
        allMessagesSelected = false;
        return;
    }
    for (const auto& row : rows) {
        if (!row || !row->toggle) continue;
        // Each row's id enters the selection once, through the row's own selection.
        if (row->toggle->value())
            row->ToggleSelectMessage();
        else
            row->toggle->SetValue(true);
    }
    allMessagesSelected = true;
}

void UIMail::DeleteMessages() {
    // The routine gets its own copy of the ids, because a reload can empty `selectedMessages`
    // while the answer is awaited.
    StartRoutine(IDeleteMessages(selectedMessages, false));
}

void UIMail::DeleteCurrentMessage() {
    if (activeMessageId) StartRoutine(IDeleteMessages({*activeMessageId}, true));
}

engine::Routine UIMail::IDeleteMessages(std::vector<std::int32_t> messageIds, bool singleMessage) {
    // Each way out below has to call `UnBlockUI`, or the interface would stay blocked.
    GameManager::BlockUI();
    Json ids = Json::Array();
    // `ids` is moved into the request, while `messageIds` stays whole for the clean-up after the
    // answer.
    for (const std::int32_t id : messageIds) ids.Push(Json::Number(id));
    Response response;
    co_await RequestManager::Instance().DeleteMessages(std::move(ids), activeType, response);
    // Code 0 never reached the server: like a refusal, the selection and the view stay.
    if (response.Code == Response::FAIL || response.Code == kNoAnswer) {
        engine::Log::Warning("Mail: the delete was not done (code {})", response.Code);
        GameManager::UnBlockUI();
        co_return;
    }
    GameManager* hub = GameManager::Instance();
    // With unread messages the reload comes from the unread update that follows the delete.
    if (tempUnreadMessages == 0 && hub) {
        if (activeType == "conversation")
            hub->GetInbox();
        else
            hub->GetReports();
    }
    // Only the ids that were sent are removed. If {4, 6} were sent and the selection is now {4, 6,
    // 9}, 9 stays selected and the bar stays open; ids already gone are simply not found.
    for (const std::int32_t sent : messageIds) std::erase(selectedMessages, sent);
    if (singleMessage)
        UIWindow::GoBack();
    else
        ToggleQuickAction();
    GameManager::UnBlockUI();
}

// The row lists and the selection are emptied together, since a selected id stands for a row in
// one of the lists.
void UIMail::ResetLists() {
    inboxMessages = {};
    reportMessages = {};
    selectedMessages = {};
}

}  // namespace zolt
