/*
 * Adds an on-demand translation to a chat row and keeps three things in step: the translation
 * text, which of the holder and the button shows, and the row's bottom anchor. A translation
 * arrives either with the message in SetChatMessage or from the server through
 * OnClickTranslateButton, and both ways end in SetLabel followed by a layout change. The holder's
 * active state decides the anchor, so it has to be set before UpdateAnchorsForMessage runs.
 */
#include "comms/UITranslatableChatMessage.h"

#include "comms/ChatMessage.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/StringExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "session/RequestManager.h"
#include "session/Response.h"

namespace zolt {

namespace w = engine::widgets;

void UITranslatableChatMessage::SetChatMessage(std::shared_ptr<ChatMessage> message) {
    // The base class goes first, because the code below reads the chatMessage member and not the
    // moved-from parameter.
    UIChatMessage::SetChatMessage(std::move(message));
    if (chatMessage && !chatMessage->TranslatedBody.empty() && !SenderIsBlocked() &&
        !chatMessage->Body.empty()) {
        translatedText = chatMessage->TranslatedBody;
        SetLabel(translatedText);
        if (translateButton) translateButton->SetActive(false);
        if (translationHolder) translationHolder->SetActive(true);
        UpdateAnchorsForMessage();
    } else {
        SetLayout(false);
    }
}

void UITranslatableChatMessage::OnEnable() {
    StartRoutine(ICheckIfBanned());
}

engine::Routine UITranslatableChatMessage::ICheckIfBanned() {
    // Waiting for the end of the frame lets a message set in the same frame as the enabling be in
    // place before the sender is checked.
    co_await engine::EndOfFrame();
    CheckIfBanned();
}

void UITranslatableChatMessage::CheckIfBanned() {
    if (SenderIsBlocked()) {
        if (translationHolder) translationHolder->SetActive(false);
        if (translateButton) translateButton->SetActive(false);
        UpdateAnchorsForMessage();
        return;
    }
    const auto show = [this](engine::GameObject* part, bool on) {
        // A part already in the wanted state is left alone, so layoutChanged is raised only when
        // something really switches.
        if (!part || part->activeSelf() == on) return;
        part->SetActive(on);
        layoutChanged = true;
    };
    show(translationHolder.get(), !translatedText.empty());
    show(translateButton.get(), translatedText.empty());
}

void UITranslatableChatMessage::OnClickTranslateButton() {
    // One request at a time: translating_ is set before the wait and cleared after it, so a second
    // tap meanwhile is ignored.
    if (!translatedText.empty() || translating_ || !chatMessage) return;
    StartRoutine(IOnClickTranslateButton());
}

engine::Routine UITranslatableChatMessage::IOnClickTranslateButton() {
    translating_ = true;
    const std::uint64_t id = chatMessage->Id;
    // Holding the message itself keeps it alive during the wait and ties the answer to the message
    // it was asked for.
    const std::shared_ptr<ChatMessage> message = chatMessage;
    Response response;
    co_await RequestManager::Instance().ChatTranslateMessage(
        id, Game::Instance().ActiveChannelName.value_or(std::string()),
        engine::LocalizationManager::Instance().CurrentLanguageCode(), response);
    translating_ = false;
    // A null translation stands for both a failed request and a reply without the field, so the
    // test below handles them together.
    const engine::Json* translation = response.Code == Response::FAIL || !response.Message
                                          ? nullptr
                                          : response.Message->Find("translation");
    // Code 0 (never sent, or cut off) is no answer either.
    if (response.Code == static_cast<int>(RequestManager::ResponseCode::Error) || !translation ||
        !translation->IsString() || translation->Text().empty()) {
        SetLayout(false);
        co_return;
    }
    translatedText = translation->Text();
    // Storing the text on the message lets a later SetChatMessage show it without a new request.
    message->TranslatedBody = translatedText;
    SetLabel(translatedText);
    SetLayout(true);
}

void UITranslatableChatMessage::SetLabel(const std::string& text) {
    if (!translationLabel) return;
    layoutChanged = true;
    // The cut comes before the right-to-left fix and the escaping. The limit therefore counts
    // characters of the translation itself, and an escape sequence is not cut in half.
    std::string shown = StringExtensions::UnicodeSafeSubstring(text, 0, maxCharacterLimit);
    if (Utils::HasArabicGlyphs(shown)) {
        shown = engine::LocalizationManager::ApplyRTLfix(shown);
        translationLabel->SetAlignment(w::Alignment::Right);
    } else {
        translationLabel->SetAlignment(w::Alignment::Left);
    }
    translationLabel->SetText(w::EscapeSymbols(shown));
}

void UITranslatableChatMessage::SetLayout(bool hasTranslation) {
    if (translationHolder) translationHolder->SetActive(hasTranslation);
    if (translateButton) translateButton->SetActive(!hasTranslation);
    UpdateAnchorsForMessage();
    // The table is repositioned only for a row that is active in the hierarchy.
    if (gameObject().activeInHierarchy()) StartRoutine(RepositionChatTable());
}

void UITranslatableChatMessage::UpdateAnchorsForMessage() {
    layoutChanged = true;
    if (!widget) return;
    // The anchor follows the holder's own active flag, not translatedText. A blocked sender's row
    // can still hold a translation, yet its hidden holder sends the anchor back to the body.
    const bool toTranslation =
        translationLabel && translationHolder && translationHolder->activeSelf();
    if (toTranslation)
        widget->bottomAnchor.Set(&translationLabel->gameObject(), 0, -40);
    else if (bodyLabel)
        widget->bottomAnchor.Set(&bodyLabel->gameObject(), 0, -20);
    widget->UpdateAnchors();
}

engine::Routine UITranslatableChatMessage::RepositionChatTable() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(0.2f);
    engine::GameObject* parent = gameObject().parent();
    // The parent is looked up after both waits, so the table used is the one the row sits in by
    // then.
    if (auto* table = parent ? parent->GetComponent<w::Table>() : nullptr) table->Reposition();
}

void UITranslatableChatMessage::OnOwnerBanStatusChanged() {
    SetChatBody();
    const bool blocked = SenderIsBlocked();
    const bool held = !translatedText.empty();
    if (translationHolder) translationHolder->SetActive(held && !blocked);
    // A held translation hides the button whether or not the sender is blocked; without one, the
    // button shows exactly when the sender is not blocked.
    if (translateButton) translateButton->SetActive(held ? false : !blocked);
    UpdateAnchorsForMessage();
}

}  // namespace zolt
