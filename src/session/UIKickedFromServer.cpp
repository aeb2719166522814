/*
 * Runs the panel shown when the player has lost the game session, either at once or after a
 * repeating check. The check reads the hub's state through callbacks shared by all instances, and
 * each tick keeps the inner panel hidden, closes the whole panel or shows the inner one. TryAgain
 * starts the game again if there is a connection.
 */
#include "session/UIKickedFromServer.h"

#include "engine/GameObject.h"
#include "session/NetworkConnectionManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UINotification.h"

#include <utility>

namespace zolt {
namespace {

constexpr const char* kTimerInvoke = "UpdateTimer";

UIKickedFromServer::HubFlags& Flags() {
    static UIKickedFromServer::HubFlags flags;
    return flags;
}

// Calling an empty std::function throws, so an unset flag is answered with false.
bool Read(const std::function<bool()>& flag) { return flag && flag(); }

}  // namespace

void UIKickedFromServer::SetHubFlags(HubFlags flags) { Flags() = std::move(flags); }

void UIKickedFromServer::ShowKickPanel(bool isKick) {
    gameObject().SetActive(true);
    if (isKick) {
        if (actualPanel) actualPanel->SetActive(true);
        return;
    }
    timerTimeOut = 0;
    // Cancelled first so that a repeated call restarts the check and never leaves two running.
    CancelInvoke(kTimerInvoke);
    InvokeRepeating(kTimerInvoke, [this] { UpdateTimer(); }, 0.001, 1.0);
}

bool UIKickedFromServer::IsChecking() const { return IsInvoking(kTimerInvoke); }

void UIKickedFromServer::UpdateTimer() {
    // The counter passes at 0 to 9, which makes ten checks; at 10 the panel is no longer held
    // back, even if the hub still initialises.
    if (Read(Flags().isInitialising) && timerTimeOut <= kMaxInitialisingChecks) {
        ++timerTimeOut;
        if (actualPanel) actualPanel->SetActive(false);
    } else if (Read(Flags().isGameInit)) {
        CancelInvoke(kTimerInvoke);
        gameObject().SetActive(false);
    } else if (actualPanel) {
        // The check keeps running, so a game that becomes ready later still closes the panel.
        actualPanel->SetActive(true);
    }
}

void UIKickedFromServer::TryAgain() {
    auto* network = NetworkConnectionManager::Instance();
    if (network && network->HasInternetConnection()) {
        gameObject().SetActive(false);
        UIHooks::InitGame();
        return;
    }
    if (auto* toasts = UINotification::Instance())
        toasts->Show(ScriptLocalization::NoInternetConnectionTitle(),
                     ScriptLocalization::NoInternetConnectionDescription(), "error_icon");
}

void UIKickedFromServer::OnDisable() {
    if (Flags().clearKickedActive) Flags().clearKickedActive();
}

}  // namespace zolt
