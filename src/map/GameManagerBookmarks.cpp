// The hub's bookmark saves and deletes.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/RecordField.h"
#include "map/Bookmark.h"
#include "map/UIBookmarksWindow.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace zolt {

namespace {

// Drops the entry of this slot from the model's list, and with it every null entry, since the test
// takes those too.
void RemoveSlot(std::int32_t slot) {
    auto& list = Game::Instance().Bookmarks;
    std::erase_if(list, [slot](const std::shared_ptr<Bookmark>& b) { return !b || b->Slot == slot; });
}

// The list is rebuilt when the window shows; a shown window rebuilds now.
void RefreshBookmarksWindow(const GameManager& hub) {
    engine::GameObject* window = hub.uiWindows && hub.uiWindows->uiBookmarksWindow
                                     ? &hub.uiWindows->uiBookmarksWindow->gameObject()
                                     : nullptr;
    if (!window || !window->activeInHierarchy()) return;
    if (auto* bookmarks = window->GetComponent<UIBookmarksWindow>()) bookmarks->RefreshView();
}

}  // namespace

void GameManager::SaveBookmark(std::int32_t coordinates1D, std::int32_t category, std::string name,
                               std::int32_t slot) {
    // The name is moved into the routine, which holds its own copy; the caller's string may be
    // gone by the time the server answers.
    StartRoutine(ISaveBookmark(coordinates1D, category, std::move(name), slot));
}

// Saves on the server first and changes the local list only on an OK answer. The interface stays
// blocked from before the request until one frame after the list is updated, on failure as well.
engine::Routine GameManager::ISaveBookmark(std::int32_t coordinates1D, std::int32_t category,
                                           std::string name, std::int32_t slot) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().SaveBookmark(response, coordinates1D, category, name,
                                                     slot);
    const bool saved = response.Code == Response::OK;
    if (saved) {
        std::int32_t newSlot = 0;
        // A "slot" in the answer marks a bookmark the server has just created. Asked with slot 0
        // and answered with "slot" 7, the new entry is appended as 7 and the `slot` argument goes
        // unused; without the key, the entry at `slot` is replaced.
        const bool isNew = response.Message && response.Message->IsObject() &&
                           ReadField(*response.Message, "slot", newSlot);
        auto& list = Game::Instance().Bookmarks;
        if (isNew) {
            list.push_back(std::make_shared<Bookmark>(category, coordinates1D, name, newSlot));
        } else {
            // Removing before appending keeps one entry per slot; the edited bookmark moves to the
            // end of the list.
            RemoveSlot(slot);
            list.push_back(std::make_shared<Bookmark>(category, coordinates1D, name, slot));
            RefreshBookmarksWindow(*this);
        }
    }
    co_await engine::NextFrame();
    UnBlockUI();
    // Shown after the unblocking, and only for a save that succeeded.
    if (saved)
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               ScriptLocalization::ConfirmationGetItemTitle(),
                               ScriptLocalization::BookmarkSavedSuccess(),
                               std::string("advisor_circle"));
}

void GameManager::DeleteBookmark(std::int32_t slot) {
    StartRoutine(IDeleteBookmark(slot));
}

// A failed delete leaves the list, the window and the open modals as they were; the interface is
// unblocked either way.
engine::Routine GameManager::IDeleteBookmark(std::int32_t slot) {
    BlockUI();
    Response response;
    co_await RequestManager::Instance().DeleteBookmark(slot, response);
    if (response.Code == Response::OK) {
        // The list must change before the refresh, or a shown window would be rebuilt with the
        // deleted slot still in it.
        RemoveSlot(slot);
        RefreshBookmarksWindow(*this);
        UIModal::HideAll();
    }
    co_await engine::NextFrame();
    UnBlockUI();
}

}  // namespace zolt
