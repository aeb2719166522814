/*
 * Fills the compose view from the static recipient each time it is enabled, cleans and checks the
 * typed text on send, and passes it to the hub. The recipient has to be set before the view is
 * enabled, because the name box and the send button take their state from it there. On sending,
 * the id is read from the recipient again, while the name comes from the box.
 */
#include "comms/UICompose.h"

#include "comms/UIConversation.h"
#include "core/GameManager.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Markup.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

using L = ScriptLocalization;
namespace w = engine::widgets;

namespace {

constexpr int kRightToLeftLine = 50;

// A missing box gives an empty string, so it stops the send in the same way as a box left blank.
std::string Typed(const w::Input* input) {
    return input ? w::StripSymbols(input->value()) : std::string();
}

}  // namespace

void UICompose::OnEnable() {
    if (playerNameInput) {
        playerNameInput->Set(destinationUser.playerName, false);
        playerNameInput->SetEnabled(false);
    }
    const std::string placeholder = UIConversation::ReplyPlaceholder();
    // Both boxes are emptied on every opening, so text from an earlier mail is not carried over to
    // a new recipient.
    for (w::Input* box : {subjectInput.get(), messageInput.get()}) {
        if (!box) continue;
        box->Set("", false);
        box->SetDefaultText(placeholder);
    }
    if (subjectInput) subjectInput->SetSelected(true);
    GameManager* hub = GameManager::Instance();
    // With no hub the block list cannot be asked and the button stays on; `StartConversation` then
    // returns before sending.
    if (sendMessageButton)
        sendMessageButton->SetIsEnabled(!hub ||
                                        !hub->CheckIfUserIsBlocked(destinationUser.ownerId));
}

void UICompose::OnDisable() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->mail)
        UIWindow::CheckAndHideWindow(hub->uiWindows->mail.get());
}

void UICompose::StartConversation() {
    // A tile pop-up queued by the castle window must not reopen after sending.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
    std::string body = Typed(messageInput.get());
    std::string subject = Typed(subjectInput.get());
    std::string recipient = playerNameInput ? playerNameInput->value() : std::string();
    // The fix is applied to the local copies only; the boxes keep what the player typed.
    if (engine::LocalizationManager::Instance().IsRight2Left()) {
        body = engine::LocalizationManager::ApplyRTLfix(body, kRightToLeftLine);
        subject = engine::LocalizationManager::ApplyRTLfix(subject, kRightToLeftLine);
    }
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // Returning here skips `GoBack`, so the view stays open with the typed text and the player can
    // fill in the rest.
    if (body.empty() || subject.empty()) {
        hub->ShowGeneralModal(L::PleaseFillBodyAndSubjectTitle(), "",
                              L::PleaseFillBodyAndSubjectDescription(), true);
        return;
    }
    // The three strings are moved into the call and must not be read after it.
    hub->StartConversation(destinationUser.ownerId, std::move(recipient), std::move(subject),
                           std::move(body));
    UIWindow::GoBack();
}

}  // namespace zolt
