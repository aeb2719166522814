/*
 * Opens and closes the room views of the chat window. Opening empties the table, blocks the UI,
 * makes the room the active one in `Game`, and then fills the table from the stored history or
 * joins the channel. Closing undoes the tab setting and empties the table again. `OnOpen` and
 * `OnClose` let the alliance and language rooms add their own steps to this order.
 */
#include "comms/UIChatRooms.h"

#include "comms/ChatChannels.h"
#include "comms/UIChat.h"
#include "comms/UIChatPreview.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace w = engine::widgets;
using L = ScriptLocalization;
using Room = Game::Chatroom;

void UIChatRoom::Awake() {
    if (const GameManager* hub = GameManager::Instance(); hub && hub->uiScripts) {
        // Only empty references are filled, so calling this again from `OnEnable` keeps those
        // already set.
        if (!uiChat) uiChat = hub->uiScripts->uiChat;
        if (!uiChatPreview) uiChatPreview = hub->uiScripts->uiChatPreview;
    }
    if (!scrollView) scrollView = gameObject().GetComponentInChildren<w::ScrollView>();
}

w::Toggle* UIChatRoom::Tab() const {
    if (!uiChat) return nullptr;
    switch (room_) {
        case Room::Kingdom:
            return uiChat->kingdomToggle.get();
        case Room::Alliance:
            return uiChat->allianceToggle.get();
        case Room::Language:
            return uiChat->languageToggle.get();
    }
    return nullptr;
}

void UIChatRoom::OnEnable() {
    Awake();  // the preview may have been built after the window
    if (!uiChat) return;
    UIChat& chat = *uiChat;
    chat.ClearElements(table ? &table->gameObject() : nullptr);
    chat.messagesGoNumber = 0;
    OnOpen();
    GameManager::BlockUI();
    Game& game = Game::Instance();
    game.ActiveChatroom = room_;
    game.ActiveChannelName = ChatChannels::ChannelOf(room_);
    // The open room's tab cannot be switched off by tapping it; `OnDisable` lifts this so that
    // another tab can take over.
    if (w::Toggle* tab = Tab()) tab->SetOptionCanBeNone(false);
    if (uiChatPreview) uiChatPreview->CenterOn(room_);
    if (ChatChannels::Joined(game, room_)) {
        chat.OnChatHistory(ChatChannels::HistoryOf(game, room_));
    } else {
        // Removing before adding leaves a single subscription even if the window already had one,
        // so a reply is not handled twice. It must be in place before `JoinChannel` is called.
        GameManager::UpdateChatHistory.Remove(&chat, &UIChat::OnChatHistory);
        GameManager::UpdateChatHistory.Add(&chat, &UIChat::OnChatHistory);
        if (GameManager* hub = GameManager::Instance()) hub->JoinChannel(*game.ActiveChannelName);
        // Set when the join is requested, not when the reply comes, so opening the room again
        // takes the history branch.
        ChatChannels::Joined(game, room_) = true;
        StartRoutine(LiftBlockerAfterJoin());
    }
    chat.FixMessageAnchors(table.get(), scrollView.get());
}

engine::Routine UIChatRoom::LiftBlockerAfterJoin() {
    // The join's reply clears every started flag; a reply that brought a history has unblocked.
    co_await engine::Until([this] { return !ChatChannels::StartedJoin(Game::Instance(), room_); });
    // The flag is checked so that a block already lifted by the history is not lifted a second
    // time.
    if (GameManager::isUIBlocked) GameManager::UnBlockUI();
}

void UIChatRoom::OnDisable() {
    OnClose();
    if (w::Toggle* tab = Tab()) tab->SetOptionCanBeNone(true);
    if (uiChat && !ChatChannels::Joined(Game::Instance(), room_))
        GameManager::UpdateChatHistory.Remove(uiChat.get(), &UIChat::OnChatHistory);
    if (uiChat) uiChat->ClearElements(table ? &table->gameObject() : nullptr);
}

void UIAllianceChat::OnOpen() {
    markAsRead_ = StartRoutine(MarkAsRead());
}

engine::Routine UIAllianceChat::MarkAsRead() {
    // The room must stay open for a second to count as read: `OnClose` stops this routine, and the
    // unread number then remains.
    co_await engine::Seconds(1);
    if (!uiChat) co_return;
    uiChat->unreadMessages = 0;
    if (uiChat->allianceTabLabel) uiChat->allianceTabLabel->SetText(L::Alliance());
}

void UIAllianceChat::OnClose() {
    if (!GameManager::isShuttingDown) StopRoutine(markAsRead_);
}

void UILanguageChat::OnOpen() {
    if (!uiChat || !uiChat->languageInfoLabel) return;
    const std::string language = Game::Instance().ActiveLanguageChat();
    // Russian takes a fixed inflected form that fits into the sentence; other languages use their
    // translated name.
    const std::string name =
        language == "Russian" ? std::string("русском") : L::Translate(language);
    uiChat->languageInfoLabel->SetText(L::Replace(L::ChatLanguageTabTooltip(), "{LANGUAGE}", name));
    // The label's parent is shown and hidden as a whole, paired with `OnClose`.
    if (engine::GameObject* parent = uiChat->languageInfoLabel->gameObject().parent())
        parent->SetActive(true);
}

void UILanguageChat::OnClose() {
    if (!uiChat || !uiChat->languageInfoLabel) return;
    if (engine::GameObject* parent = uiChat->languageInfoLabel->gameObject().parent())
        parent->SetActive(false);
}

}  // namespace zolt
