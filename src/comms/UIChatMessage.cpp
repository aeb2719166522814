/*
 * Fills a chat row from its message and keeps the sender's fields for the user menu that a tap on
 * the avatar opens. Both ways of setting the body go through `BodyText`: blocked check, cut,
 * right-to-left fix, then escaping and linking. Markup comes last so that neither the cut nor the
 * fix can break a tag. The link step also stores the token in the row's `coordinates`, so the
 * label's text and the tap area are set by the same pass.
 */
#include "comms/UIChatMessage.h"

#include "alliance/WonderTitleKind.h"
#include "comms/ChatCoordinates.h"
#include "comms/ChatMessage.h"
#include "comms/UIUserMenu.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/StringExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "map/KingdomsHandler.h"
#include "quests/KvKGameEvent.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <re2/re2.h>

namespace zolt {

namespace {

// Byte by byte: the delimiters are ASCII, which no byte of a longer UTF-8 character matches.
RE2::Options Bytes() {
    // Latin-1 makes RE2 take each byte as one character, so a token may also contain malformed
    // UTF-8, which a UTF-8 pattern would not match.
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_log_errors(false);
    return options;
}

// The label reads at most 512 characters between a tag's brackets.
constexpr std::size_t kMaxTag = 512;
constexpr std::string_view kUrlTag = "url=";

// The limit covers the tag's whole content: "url=" takes 4 of the 512 bytes, so a token of 508
// passes and one of 509 does not. An empty token passes here and is left to
// `ChatCoordinates::Set`.
bool Linkable(std::string_view token) {
    return token.find_first_of("[]") == std::string_view::npos &&
           kUrlTag.size() + token.size() <= kMaxTag;
}

std::string Link(std::string_view token) {
    std::string link = "[40E0D0][b][url=";
    link += token;
    link += ']';
    link += token;
    link += "[/url][/b][-]";
    return link;
}

// `text` escaped, with every occurrence of `needle` (left to right, none overlapping) replaced by
// the token's link.
std::string Linked(std::string_view text, std::string_view needle, std::string_view token) {
    // The needle must not be empty, or `at` would stand still and the loop would not end. Both
    // callers meet this: one passes at least two tildes, the other a token that starts with "#".
    // On the last round `found` is npos and `substr` clamps the length, so the rest of the text is
    // escaped before the return.
    const std::string link = Link(token);
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(needle, at);
        out += engine::widgets::EscapeSymbols(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out += link;
        at = found + needle.size();
    }
}

// Copies nothing: groups matched in the piece point into `text` and are valid only while it lives.
re2::StringPiece Piece(std::string_view text) {
    return re2::StringPiece(text.data(), text.size());
}

bool RightToLeft() {
    return engine::LocalizationManager::Instance().IsRight2Left();
}

}  // namespace

std::string UIChatMessage::BodyText(bool rtl) {
    if (!chatMessage) return {};
    if (SenderIsBlocked()) return ScriptLocalization::BlockedUserMessage();
    std::string text =
        StringExtensions::UnicodeSafeSubstring(chatMessage->Body, 0, maxCharacterLimit);
    if (rtl) text = engine::LocalizationManager::ApplyRTLfix(text, 60, true);
    if (!coordinates) return engine::widgets::EscapeSymbols(text);
    return HandleMessageBody(text, *coordinates);
}

void UIChatMessage::SetChatMessage(std::shared_ptr<ChatMessage> message) {
    UIBaseChatMessage::SetChatMessage(std::move(message));
    // A null message leaves the widgets and the kept fields as they were.
    if (!chatMessage) return;
    layoutChanged = true;
    const ChatMessage& m = *chatMessage;
    senderId = m.PlayerId;
    side = m.PlayerSide;
    avatarId = m.AvatarId;
    senderName = m.SenderName;
    senderAcronym = m.SenderAcronym;
    allianceStatus = m.AllianceStatus;
    allianceId = m.AllianceId;
    // The user menu gets the body as written, without the cut, the escaping or the link.
    bodyText = m.Body;
    const bool rtl = RightToLeft();

    if (senderLabel) {
        // Escaped after joining, because an acronym ending in "[b" and a name starting with "]"
        // form a tag only together.
        senderLabel->SetText(engine::widgets::EscapeSymbols(m.SenderAcronym + m.SenderName));
        senderLabel->SetColor(KvKGameEvent::IsOutlander(m.OriginalKingdomId) ? kvkVisitorColor
                                                                             : senderColor);
    }
    if (flag) flag->SetSpriteName(m.CountryCode.empty() ? "XX" : m.CountryCode);
    if (bodyLabel) bodyLabel->SetText(BodyText(rtl));
    if (dateLabel) {
        std::string date = Utils::FormatTimeToLocalFromString(m.Timestamp);
        if (rtl) date = engine::LocalizationManager::ApplyRTLfix(date);
        dateLabel->SetText(std::move(date));
    }
    if (avatar)
        avatar->SetSpriteName(m.PlayerSide != PlayerSide::None
                                  ? User::ComputeAvatarSpriteName(m.AvatarId)
                                  : std::string("0_avatar_1"));
    if (titleLabel) {
        titleLabel->gameObject().SetActive(m.WonderTitleId != 0);
        if (m.WonderTitleId != 0) {
            titleLabel->SetText(
                ScriptLocalization::Translate(WonderTitleTerm(m.WonderTitleId)) + ", F" +
                std::to_string(KingdomsHandler::GetDisplayKingdomId(m.OriginalKingdomId)));
            // Id 9 still gets the good colour, 10 the bad one; id 0 has hidden the label above.
            titleLabel->SetColor(m.WonderTitleId > 9 ? badTitleColor : goodTitleColor);
        }
    }
    if (vipBadge) vipBadge->SetActive(m.VipLevel != 0);
    if (vipLabel && m.VipLevel != 0) vipLabel->SetText(std::to_string(m.VipLevel));
}

void UIChatMessage::SetChatBody() {
    if (!bodyLabel) return;
    layoutChanged = true;
    // `BodyText` checks the block afresh, so this one call both hides the body of a sender just
    // blocked and brings it back after an unblock.
    bodyLabel->SetText(BodyText(false));
    bodyLabel->SetAlignment(engine::widgets::Alignment::Left);
}

void UIChatMessage::OnClickAvatar() {
    // Runs before the check for the player's own row, so that row reacts to the tap too, though no
    // menu opens.
    if (background) engine::Tweens::AlphaTo(*background, 1.0f, 0.3f);
    const Game& game = Game::Instance();
    if (game.User && senderId == game.User->Id()) return;
    GameManager* hub = GameManager::Instance();
    UIUserMenu* menu = hub && hub->uiScripts ? hub->uiScripts->uiUserMenu.get() : nullptr;
    if (!menu) return;
    menu->ShowUserMenu(avatarId, senderAcronym, senderName, senderId, side, allianceStatus,
                       allianceId, false, bodyText);
}

void UIChatMessage::OnDisable() {
    if (coordinates) coordinates->Reset();
}

std::string UIChatMessage::HandleMessageBody(std::string_view text, ChatCoordinates& coordinates) {
    static const RE2 kTildeToken(R"(~([^)]*)~)", Bytes());
    static const RE2 kBareToken(R"((#[^ ]*))", Bytes());

    // For "go ~#1:2:3~ now" the token is "#1:2:3" and the needle "~#1:2:3~", so the link replaces
    // the tildes as well. The match is greedy: in "~#1:2:3~ or ~#4:5:6~" the token runs on to the
    // last tilde.
    if (text.find("~#") != std::string_view::npos) {
        re2::StringPiece group;
        if (!RE2::PartialMatch(Piece(text), kTildeToken, &group)) group = {};
        const std::string_view token(group.data(), group.size());
        if (!Linkable(token)) return engine::widgets::EscapeSymbols(text);
        coordinates.Set(token);
        if (!coordinates.IsValidFront) return engine::widgets::EscapeSymbols(text);
        const std::string needle = "~" + std::string(token) + "~";
        return Linked(text, needle, token);
    }

    // The first and last ":" differ only when there are two or more: with one they share an index,
    // with none both are npos.
    if (text.find('#') != std::string_view::npos && text.find(':') != text.rfind(':')) {
        re2::StringPiece match;
        RE2::PartialMatch(Piece(text), kBareToken, &match);
        const std::string_view token(match.data(), match.size());
        if (Linkable(token)) {
            coordinates.Set(token);
            if (coordinates.IsValidFront) return Linked(text, token, token);
        }
    }
    return engine::widgets::EscapeSymbols(text);
}

}  // namespace zolt
