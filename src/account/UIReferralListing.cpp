/*
 * Fills one player row and opens a message to that player. Set must run before the mail button is
 * of use, because SendMail takes the recipient from the userID and completePlayerName stored
 * there.
 */
#include "account/UIReferralListing.h"

#include "comms/DestinationUser.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"

namespace zolt {

namespace w = engine::widgets;

void UIReferralListing::Set(const std::string& name, const std::string& allianceAcronym,
                            std::int32_t userId, std::int32_t level) {
    const bool framed = !allianceAcronym.empty();
    // The name is kept in two forms: raw for the recipient, escaped for the label. In the label
    // the acronym and the name are escaped separately.
    completePlayerName = framed ? "<" + allianceAcronym + ">" + name : name;
    if (playerName)
        playerName->SetText(framed ? "<" + w::EscapeSymbols(allianceAcronym) + ">" +
                                         w::EscapeSymbols(name)
                                   : w::EscapeSymbols(name));
    if (castleLevel) castleLevel->SetText("Castle Level: " + std::to_string(level));
    userID = userId;
    gameObject().SetName(std::to_string(userId));
}

void UIReferralListing::Start() {
    if (!mailButton) return;
    engine::Ref<UIReferralListing> self(this);
    // The recipient is read at click time, so a row that is Set again mails the new player without
    // rebinding.
    mailButton->onClick.Add([self] {
        if (self) self->SendMail();
    });
}

void UIReferralListing::SendMail() {
    // Without a GameManager instance the click does nothing.
    if (GameManager* hub = GameManager::Instance())
        hub->ComposeMessage(DestinationUser(userID, completePlayerName), false);
}

}  // namespace zolt
