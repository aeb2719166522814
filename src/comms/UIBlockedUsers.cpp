/*
 * Builds the rows from the hub's blocked users when the window is enabled, keeps them by user id,
 * and removes single rows as unblock events arrive. The rows and the event subscription both last
 * from OnEnable to OnDisable.
 */
#include "comms/UIBlockedUsers.h"

#include "comms/BlockedUser.h"
#include "comms/UIBlockedUser.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widget.h"

namespace zolt {

void UIBlockedUsers::OnEnable() {
    const GameManager* hub = GameManager::Instance();
    // A missing hub counts as an empty list, so the status shows then too.
    const bool empty = !hub || hub->blockedUsers.empty();
    if (emptyListStatus) emptyListStatus->SetActive(empty);
    if (hub && grid && rowTemplate) {
        for (const auto& [userId, user] : hub->blockedUsers) {
            if (!user) continue;
            engine::GameObject* copy = rowTemplate(grid->gameObject());
            // Inactive objects are searched as well, because the copy is switched on only after it
            // is filled and stretched.
            auto* row = copy ? copy->GetComponentInChildren<UIBlockedUser>(engine::Inactive::Include)
                             : nullptr;
            if (!row) continue;
            row->Set(*user);
            copy->SetName(user->UserName());
            if (anchorObject)
                Utils::StretchWidget(copy->GetComponent<engine::widgets::Widget>(),
                                     anchorObject.get(), 20, -20);
            copy->SetActive(true);
            rows[userId] = copy;
        }
    }
    if (grid) grid->Reposition();
    // The event belongs to GameManager, not to this window, so OnDisable has to take the handler
    // off again.
    GameManager::UnblockUserEvent.Add(this, &UIBlockedUsers::OnUnblockUser);
}

void UIBlockedUsers::OnUnblockUser(int userId) {
    const auto found = rows.find(userId);
    if (found == rows.end()) return;
    if (engine::GameObject* row = found->second.get()) engine::Object::Destroy(row);
    rows.erase(found);
    if (grid) grid->Reposition();
}

void UIBlockedUsers::OnDisable() {
    if (!UtilsHooks::IsShuttingDown())
        for (const auto& [userId, row] : rows)
            if (row) engine::Object::Destroy(row.get());
    // The map is emptied even at shutdown, when the row objects themselves are left alone.
    rows = {};
    GameManager::UnblockUserEvent.Remove(this, &UIBlockedUsers::OnUnblockUser);
}

}  // namespace zolt
