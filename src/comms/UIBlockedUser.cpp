/*
 * Fills one row from a blocked user and passes a press of its button on to the hub.
 */
#include "comms/UIBlockedUser.h"

#include "comms/BlockedUser.h"
#include "core/GameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"

namespace zolt {

void UIBlockedUser::Set(const BlockedUser& user) {
    if (nameLabel) nameLabel->SetText(engine::widgets::EscapeSymbols(user.ShownName()));
    userId = user.UserId();
    if (unblockButton) {
        // The handler captures the row, not the id, so a press uses the userId held then.
        unblockButton->onClick.Set([this] { UnblockUser(); });
    }
}

void UIBlockedUser::UnblockUser() {
    if (GameManager* hub = GameManager::Instance()) hub->UnblockUser(userId);
}

}  // namespace zolt
