#include "comms/UIMail.h"

#include "comms/UIInboxMessage.h"
#include "core/GameManager.h"
#include "engine/widgets/Label.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

void UIMail::ResetLists() {
    inboxMessages = {};
    reportMessages = {};
    selectedMessages = {};
}

void UIMail::ToggleQuickAction() {
    quickActionOpen = !selectedMessages.empty();
    if (deleteMessagesButtonLabel)
        deleteMessagesButtonLabel->SetText(ScriptLocalization::Delete() + " (" +
                                           std::to_string(selectedMessages.size()) + ")");
}

void UIMail::OnDisable() {
    GameManager::isMailOpen = false;
}

}  // namespace zolt
