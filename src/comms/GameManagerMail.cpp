// The hub's mail operations: opening the mail window on the right view, the inbox fetch, new
// mails, replies and leaving a conversation, each a routine of the hub around one request.
#include "comms/DestinationUser.h"
#include "comms/InboxReply.h"
#include "comms/UICompose.h"
#include "comms/UIMail.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Toggle.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;

namespace {

constexpr int kCodeOk = Response::OK;
constexpr int kNoAnswer = static_cast<int>(RequestManager::ResponseCode::Error);

// Null when the hub has no window holder or the holder has no mail panel; callers check before
// showing it.
engine::widgets::Panel* MailWindow(const GameManager& hub) {
    return hub.uiWindows ? hub.uiWindows->mail.get() : nullptr;
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, icon);
}

}  // namespace

void GameManager::ComposeMessage(DestinationUser destinationUser, bool showClean) {
    StartRoutine(IComposeMessage(std::move(destinationUser), showClean));
}

// The recipient is taken by value because the routine waits for the end of the frame before using
// it. The view and recipient are static, so they are set before the window is shown and stay set
// even when there is no window.
engine::Routine GameManager::IComposeMessage(DestinationUser destinationUser, bool showClean) {
    co_await engine::EndOfFrame();
    UIMail::selectedView = UIMail::View::Compose;
    UICompose::destinationUser = std::move(destinationUser);
    // Compose belongs to neither tab, so both toggles are switched off; each may be missing on its
    // own.
    if (UIMail* mail = uiScripts ? uiScripts->uiMail.get() : nullptr) {
        if (mail->mailTab) mail->mailTab->SetValue(false);
        if (mail->reportsTab) mail->reportsTab->SetValue(false);
    }
    engine::widgets::Panel* window = MailWindow(*this);
    if (!window) {
        Log::Warning("Mail: no mail window to compose in");
        co_return;
    }
    UIWindow::ShowClean(nullptr, true);
    if (showClean)
        UIWindow::ShowClean(window, true);
    else
        UIWindow::Show(window, true);
}

// Does nothing while the mail is marked open. The flag is set last, so a call that finds no window
// leaves it false and a later call can try again.
void GameManager::OpenMail() {
    if (isMailOpen) return;
    engine::widgets::Panel* window = MailWindow(*this);
    if (!window) {
        Log::Warning("Mail: no mail window to open");
        return;
    }
    const Game& game = Game::Instance();
    // Reports open only when they alone hold something unread: 0 conversations and 3 reports give
    // Reports, while 2 and 3, or 0 and 0, give Inbox.
    UIMail::selectedView = game.UnreadConversations == 0 && game.UnreadReports >= 1
                               ? UIMail::View::Reports
                               : UIMail::View::Inbox;
    UIWindow::ShowClean(nullptr, true);
    UIWindow::ShowClean(window, true);
    isMailOpen = true;
}

void GameManager::GetInbox() {
    StartRoutine(StartGetInbox());
}

// Raises the blocker but does not lift it: that passes to AnnounceInbox or, when conversations are
// delivered, to the view listening for them. The response lives in this routine's frame, which
// keeps the document alive during the call.
engine::Routine GameManager::StartGetInbox() {
    Response response;
    BlockUI();
    co_await RequestManager::Instance().GetInbox(response);
    mail::AnnounceInbox(response);
}

// Splits one inbox reply into two events, one for conversations and one for system messages. Each
// part is checked separately, so a missing or malformed one does not hold back the other. A
// refused or unanswered request raises neither event and lifts the blocker at once.
void mail::AnnounceInbox(const Response& response) {
    if (response.Code == Response::FAIL || response.Code == kNoAnswer) {
        Log::Warning("Mail: the inbox was not fetched (code {})", response.Code);
        GameManager::UnBlockUI();
        return;
    }
    const Json* message = response.Message.get();
    const Json* conversations = message ? message->Find("conversations") : nullptr;
    const Json* systemMessages = message ? message->Find("systemMessages") : nullptr;
    // A value of the wrong kind is treated as missing from here on, so the blocker check below
    // also covers it.
    if (conversations && !conversations->IsObject()) {
        Log::Warning("Mail: the inbox's conversations are no object: {}", conversations->Write());
        conversations = nullptr;
    }
    if (systemMessages && !systemMessages->IsObject()) {
        Log::Warning("Mail: the inbox's system messages are no object: {}",
                     systemMessages->Write());
        systemMessages = nullptr;
    }
    // The inbox view lifts the blocker once it has read the conversations; with none to read,
    // or no view listening, nothing else would.
    if (!conversations || !GameManager::UpdateMessages.HasSubscribers()) GameManager::UnBlockUI();
    // The reply's document lives in `response` until both raises return.
    if (conversations) GameManager::UpdateMessages.Raise(*conversations);
    // Raised after the conversations and independent of them; the blocker may already be lifted by
    // then.
    if (systemMessages) GameManager::UpdateSystemMessages.Raise(*systemMessages);
}

void GameManager::StartConversation(std::int32_t recipientId, std::string recipientName,
                                    std::string subject, std::string body) {
    StartRoutine(IStartConversation(recipientId, std::move(recipientName), std::move(subject),
                                    std::move(body)));
}

// The subject and body are moved into the request, while the recipient's name stays in the frame
// for the notification after the reply.
engine::Routine GameManager::IStartConversation(std::int32_t recipientId,
                                                std::string recipientName, std::string subject,
                                                std::string body) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().StartConversation(recipientId, std::move(subject),
                                                          std::move(body), response);
    // Three outcomes: code 200 notifies and counts the event, a refusal or no answer shows the
    // failure text, and any other code shows nothing. The blocker lifts after each of them.
    if (response.Code == kCodeOk) {
        // The name is escaped because it goes into a notification text, where markup in a player's
        // name could otherwise take effect.
        Toast("Message sent",
              "Your message has been sent to " + engine::widgets::EscapeSymbols(recipientName),
              "mail_icon");
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::startConversation);
    } else if (response.Code == Response::FAIL || response.Code == kNoAnswer) {
        // Code 0: the mail never reached the server, and the compose view is closed already.
        Toast(ScriptLocalization::MessageNotSentNotificationTitle(),
              ScriptLocalization::MessageNotSentNotificationMessage(), "error_icon");
    }
    UnBlockUI();
}

void GameManager::SendReply(std::int32_t conversationId, std::string body) {
    StartRoutine(ISendReply(conversationId, std::move(body)));
}

// The blocker covers the whole request and lifts whatever code comes back.
engine::Routine GameManager::ISendReply(std::int32_t conversationId, std::string body) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().ReplyToConversation(conversationId, std::move(body),
                                                            response);
    UnBlockUI();
}

void GameManager::LeaveConversation(std::int32_t conversationId, bool goBack) {
    StartRoutine(ILeaveConversation(conversationId, goBack));
}

// Runs without the blocker, so the player can navigate while the request is pending. Only code 200
// together with goBack leaves the current window; otherwise the view stays as it is.
engine::Routine GameManager::ILeaveConversation(std::int32_t conversationId, bool goBack) {
    Response response;
    co_await RequestManager::Instance().LeaveConversation(conversationId, response);
    if (response.Code == kCodeOk && goBack) UIWindow::GoBack();
}

// South has to match explicitly; any other side, and a game with no user yet, gets the north
// side's adviser.
std::string GameManager::AdviserName() {
    const auto& user = Game::Instance().User;
    return user && user->PlayerSide() == PlayerSide::South
               ? ScriptLocalization::SouthSideAdviserName()
               : ScriptLocalization::NorthSideAdviserName();
}

}  // namespace zolt
