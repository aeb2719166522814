/*
 * Fills a member's row from its JSON element and opens a mail to that member on a click. `Set`
 * must run before the button is of use, because `ComposeMessage` addresses the mail with the id
 * and name stored there.
 */
#include "quests/UIGameEventAllianceMemberDisplay.h"

#include "comms/DestinationUser.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/widgets/Markup.h"

namespace zolt {

void UIGameEventAllianceMemberDisplay::Start() {
    if (!mailButton) return;
    // The handler holds a checked reference, so a click after the row is gone does nothing.
    mailButton->onClick.Add([self = engine::Ref<UIGameEventAllianceMemberDisplay>(this)] {
        if (self) self->ComposeMessage();
    });
}

void UIGameEventAllianceMemberDisplay::Set(const engine::Json& member) {
    if (!member.IsObject()) return;
    ReadField(member, "id", userId);
    ReadField(member, "name", userName);
    // Only the label gets the escaped name; `userName` keeps the raw one for the mail's address.
    if (memberName) memberName->SetText(engine::widgets::EscapeSymbols(userName));
    if (points) points->SetText(Utils::FormatNumber(GetField<std::int64_t>(member, "points")));
}

void UIGameEventAllianceMemberDisplay::ComposeMessage() {
    if (GameManager* hub = GameManager::Instance())
        hub->ComposeMessage(DestinationUser(userId, userName), true);
}

}  // namespace zolt
