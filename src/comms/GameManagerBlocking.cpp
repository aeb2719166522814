// The hub's block and unblock operations: a confirmation, then one request under the blocker.
// Only code 200 changes the blocked players; a refused block says so, a refused unblock is
// silent.
#include "comms/BlockedUser.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/widgets/Markup.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"

#include <memory>
#include <string>
#include <utility>

namespace zolt {

using engine::Log;
using engine::widgets::EscapeSymbols;
using L = ScriptLocalization;

namespace {

// Looks the shared dialog up anew at each call, so a button pressed after the dialog has gone does
// nothing.
void CloseDialog() {
    if (UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared())
        dialog->CloseModal();
}

// The shared dialog with OK running `ok` and closing, cancel closing; shown at once, dimmed.
void Confirm(const std::string& header, const std::string& statement, std::function<void()> ok) {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) {
        Log::Warning("Blocking: no confirmation dialog in the scene");
        return;
    }
    // OK runs the action before closing the dialog; cancel only closes it. The values are set
    // before the dialog is shown.
    dialog->SetValues(
        [ok = std::move(ok)] {
            ok();
            CloseDialog();
        },
        &CloseDialog, header, statement);
    UIModal::Show(&dialog->gameObject(), 0, true);
}

}  // namespace

// Nothing is sent until the player confirms. The escaped name is made for the dialog's text alone;
// the closure carries the raw acronym and name, because IBlockUser stores them and escapes them
// again for its own notification.
void GameManager::BlockUser(std::string allianceAcronym, std::string userName,
                            std::int32_t userId) {
    const std::string shown = EscapeSymbols(BlockedUser::ShownName(allianceAcronym, userName));
    Confirm(L::BlockUser(), L::Replace(L::BlockUserMessagePopUp(), "{PLAYER_NAME}", shown),
            [acronym = std::move(allianceAcronym), name = std::move(userName), userId] {
                // The hub is looked up when OK is pressed, not captured, so a hub that has gone by
                // then means no request.
                if (GameManager* hub = GameManager::Instance())
                    hub->StartRoutine(hub->IBlockUser(acronym, name, userId));
            });
}

// Takes its strings by value, since the routine's frame must keep them across the wait for the
// reply.
engine::Routine GameManager::IBlockUser(std::string allianceAcronym, std::string userName,
                                        std::int32_t userId) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().BlockUser(userId, response);
    // Built before the branch below moves both strings into the stored record; afterwards they
    // could no longer be read.
    const std::string shown = EscapeSymbols(BlockedUser::ShownName(allianceAcronym, userName));
    if (response.Code == Response::OK) {
        // Assigning by id replaces an existing entry, so blocking the same player twice leaves one
        // record.
        blockedUsers[userId] =
            std::make_shared<BlockedUser>(std::move(allianceAcronym), std::move(userName), userId);
        ActionExtensions::Fire(HubHooks::ShowNotification, L::BlockedUserNotificationTitle(),
                               L::Replace(L::BlockedUserNotificationMessage(), "{PLAYER_NAME}",
                                          shown),
                               std::string("advisor_circle"));
        // Raised after the map is updated, so listeners that look the player up find the new
        // state.
        BlockUserEvent.Raise(userId);
        UIWindow::GoBack();
    } else {
        Log::Warning("Blocking: user {} not blocked (code {})", userId, response.Code);
        ActionExtensions::Fire(HubHooks::ShowNotification, std::string("Ooops"),
                               "We encountered a problem while blocking " + shown,
                               std::string("error_icon"));
    }
    // Both outcomes pass through here: the blocker stays up one more frame, then lifts whether or
    // not the block succeeded.
    co_await engine::NextFrame();
    UnBlockUI();
}

void GameManager::UnblockUser(std::int32_t userId) {
    Confirm(L::UnblockUserPopUpTitle(), L::UnblockUserPopUpMessage(), [userId] {
        if (GameManager* hub = GameManager::Instance())
            hub->StartRoutine(hub->IUnblockUser(userId));
    });
}

// Shares the shape of IBlockUser, but shows no notification and leaves the current window open.
engine::Routine GameManager::IUnblockUser(std::int32_t userId) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().UnblockUser(userId, response);
    if (response.Code == Response::OK) {
        // Erased before the event, so listeners see the player already gone. Erasing an id that is
        // not in the map does nothing.
        blockedUsers.erase(userId);
        UnblockUserEvent.Raise(userId);
    } else {
        Log::Warning("Blocking: user {} not unblocked (code {})", userId, response.Code);
    }
    co_await engine::NextFrame();
    UnBlockUI();
}

}  // namespace zolt
