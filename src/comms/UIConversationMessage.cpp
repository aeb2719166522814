/*
 * Turns one message into the content of a row and keeps the sender's data for later taps. `Set`
 * has to run first, because the tap and the copy button work from the fields it stores and not
 * from the labels. The stored body is already escaped and linked, and copying reverses the
 * escapes.
 */
#include "comms/UIConversationMessage.h"

#include "comms/ChatCoordinates.h"
#include "comms/Message.h"
#include "comms/UIChatMessage.h"
#include "comms/UIInbox.h"
#include "comms/UIMail.h"
#include "comms/UIUserMenu.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

// Used for the adviser's rows in place of a sender's side; it is `None` while no user is loaded.
PlayerSide OwnSide() {
    const auto& user = Game::Instance().User;
    return user ? user->PlayerSide() : PlayerSide::None;
}

}  // namespace

void UIConversationMessage::Set(const mail::Message& message, bool isAllianceConversation) {
    m_AllianceAcronym = message.SenderAcronym;
    // The adviser's name, avatar and side are set here, and what the message says about them is
    // ignored.
    if (message.SenderId == mail::Message::AdviserId) {
        m_UserName = GameManager::AdviserName();
        m_UserAvatar = 0;
        m_PlayerSide = OwnSide();
    } else {
        m_UserName = message.SenderName;
        m_UserAvatar = message.SenderAvatarId;
        m_PlayerSide = message.PlayerSide;
    }
    m_UserId = message.SenderId;
    // The body is cut before it is escaped and linked. Cutting afterwards could split an escape or
    // the link and break the label's markup.
    m_Body = HandleMessageBody(UIInbox::CutBody(message.Body));
    m_IsAllianceConversation = isAllianceConversation;
    if (sender) sender->SetText(engine::widgets::EscapeSymbols(m_UserName));
    GameManager* hub = GameManager::Instance();
    // The block list is consulted for alliance conversations only; elsewhere the body is shown as
    // it is.
    const bool blocked = isAllianceConversation && hub && hub->CheckIfUserIsBlocked(m_UserId);
    if (body) body->SetText(blocked ? ScriptLocalization::BlockedUserMessage() : m_Body);
    if (date) date->SetText(Utils::FormatTimeToLocalFromString(message.Timestamp));
    if (avatar) avatar->SetSpriteName(User::ComputeAvatarSpriteName(m_UserAvatar));
}

std::string UIConversationMessage::HandleMessageBody(std::string_view text) {
    // Without the body's tap area there is no link to follow.
    if (!coordinates) return engine::widgets::EscapeSymbols(text);
    return UIChatMessage::HandleMessageBody(text, *coordinates);
}

// The fade runs on every tap, the player's own rows included; the checks after it limit only the
// menu.
void UIConversationMessage::OnClick() {
    if (alphaHolder) engine::Tweens::AlphaTo(*alphaHolder, 1.0f, 0.3f);
    if (m_UserId == UIMail::PlayerId() || !m_IsAllianceConversation) return;
    GameManager* hub = GameManager::Instance();
    UIUserMenu* menu = hub && hub->uiScripts ? hub->uiScripts->uiUserMenu.get() : nullptr;
    if (!menu) return;
    menu->ShowUserMenu(m_UserAvatar, m_AllianceAcronym, m_UserName, m_UserId, m_PlayerSide, "", 0,
                       false, CopiedBody());
}

std::string UIConversationMessage::CopiedBody() const {
    // Escaping turns every "[" into "[[]" and the link holds no "[[]": resolving them left to
    // right gives back the text as written around the link.
    std::string out;
    // Resolving escapes can only shorten the text, so this one reservation is enough.
    out.reserve(m_Body.size());
    for (std::size_t i = 0; i < m_Body.size(); ++i) {
        out += m_Body[i];
        // For "a[[]b" the "[" at index 1 is copied and the next two characters are skipped, giving
        // "a[b". Near the end `compare` sees fewer than three characters, finds no match and reads
        // nothing past the string.
        if (m_Body.compare(i, 3, "[[]") == 0) i += 2;
    }
    return out;
}

void UIConversationMessage::CopyMessage() {
    // Copies the resolved text, not the label's, so pasting shows no doubled brackets.
    engine::Clipboard::SetText(CopiedBody());
    ActionExtensions::Fire(
        HubHooks::ShowNotification, ScriptLocalization::ConfirmationGetItemTitle(),
        ScriptLocalization::CoordinatesCopiedConfirmationTitle(), std::string("advisor_circle"));
}

}  // namespace zolt
