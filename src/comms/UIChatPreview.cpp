/*
 * Runs the chat strip from a centred page to a filled list. When centring ends,
 * `SetActiveChatroom` derives the room, channel and title from the centred page, and
 * `JoinChatroom` then shows the history already held or asks the hub to join. Join replies and
 * pushed messages arrive through two `GameManager` events, bound from enable to disable. The
 * active room and the histories live in `Game` and are shared with the chat window, whose tabs are
 * set to match.
 */
#include "comms/UIChatPreview.h"

#include "comms/ChatChannels.h"
#include "comms/ChatMessage.h"
#include "comms/UIChat.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/StringExtensions.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tween.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/TextList.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;
using L = ScriptLocalization;
using Room = Game::Chatroom;

namespace {

// Looked up at each use instead of being stored, so callers cope with a window that does not exist
// yet.
UIChat* Chat() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiChat.get() : nullptr;
}

bool InAlliance() {
    const Game& game = Game::Instance();
    return game.User && game.User->IsInAlliance();
}

void SetAlpha(w::TextList* list, float alpha) {
    if (list && list->textLabel) list->textLabel->SetAlpha(alpha);
}

}  // namespace

w::TextList* UIChatPreview::ListOf(Room room) const {
    switch (room) {
        case Room::Kingdom:
            return kingdomList.get();
        case Room::Alliance:
            return allianceList.get();
        case Room::Language:
            return languageList.get();
    }
    return nullptr;
}

std::string UIChatPreview::PreviewLine(const ChatMessage& message) {
    const GameManager* hub = GameManager::Instance();
    if (hub && hub->CheckIfUserIsBlocked(message.PlayerId))
        return "[i][999999]" + L::BlockedUserMessage() + "[-][/i] ";
    // The cut comes before the escaping, which could otherwise be split in the middle of an
    // escaped symbol.
    std::string body = StringExtensions::UnicodeSafeSubstring(message.Body, 0, 5000);
    if (engine::LocalizationManager::Instance().IsRight2Left())
        body = engine::LocalizationManager::ApplyRTLfix(body, 100, false);
    // Acronym "ABC", name "Bob" and body "hi" give "[92B814]ABCBob:[-][B5E121] hi[-]".
    return "[92B814]" + w::EscapeSymbols(message.SenderAcronym + message.SenderName) +
           ":[-][B5E121] " + w::EscapeSymbols(body) + "[-]";
}

void UIChatPreview::Awake() {
    // Starts invisible, so the fade in `OnEnable` rises from 0.
    if (widget) widget->SetAlpha(0);
}

void UIChatPreview::OnEnable() {
    // `OnDisable` does not take this handler away, so `bound_` keeps it to one; a second would
    // join the room twice for each centring.
    if (centering && !bound_) {
        bound_ = true;
        engine::Ref<UIChatPreview> self(this);
        centering->onFinished.Add([self] {
            if (self) self->SetActiveChatroom();
        });
    }
    // Subscribed before the fade, so messages that arrive while the strip is still fading in are
    // filed.
    GameManager::UpdateChatMessage.Add(this, &UIChatPreview::OnChatMessage);
    GameManager::UpdateChatHistory.Add(this, &UIChatPreview::OnChatHistory);
    if (!widget) {
        StartRoutine(ShowChatPreview());
        return;
    }
    engine::Ref<UIChatPreview> self(this);
    engine::Tweens::AlphaTo(*widget, 1, 0.3f).OnComplete([self] {
        // The strip may be gone or disabled by the time the fade ends; the routine must not start
        // then.
        if (!self || !self->gameObject().activeInHierarchy()) return;
        if (self->widget) self->widget->SetAlpha(1);
        self->StartRoutine(self->ShowChatPreview());
    });
}

void UIChatPreview::OnDisable() {
    GameManager::UpdateChatMessage.Remove(this, &UIChatPreview::OnChatMessage);
    GameManager::UpdateChatHistory.Remove(this, &UIChatPreview::OnChatHistory);
    if (widget) {
        // The fade is killed first, or it would go on raising the alpha after it was set to 0.
        engine::Tweens::Kill(*widget);
        widget->SetAlpha(0);
    }
}

engine::Routine UIChatPreview::ShowChatPreview() {
    co_await engine::EndOfFrame();
    // The alliance check below needs the user; without one every player would count as outside an
    // alliance.
    co_await engine::Until([] { return Game::Instance().User != nullptr; });
    if (languageLoaderLabel)
        languageLoaderLabel->SetText(
            L::Replace(L::ChatLoadingLanguageChatMessage(), "{LANGUAGE}",
                       L::Translate(Game::Instance().ActiveLanguageChat())));
    const bool inAlliance = InAlliance();
    if (alliancePage) alliancePage->SetActive(inAlliance);
    // The strip stays shown under the chat window: a player who has just chosen a language room
    // (the picker shows the strip again) stays in it.
    const UIChat* chat = Chat();
    const bool languageTab = chat && chat->languageToggle && chat->languageToggle->value();
    // Centring is skipped only when the language tab is on and the chat window is open. With the
    // tab on and the window closed the strip is centred once; with the tab off it is centred here
    // and again by `SwitchChatView`.
    if (!languageTab || !chat->gameObject().activeInHierarchy())
        CenterOn(inAlliance ? Room::Alliance : Room::Language);
    if (!languageTab) StartRoutine(SwitchChatView());
    historyLimitNo = 0;
}

engine::Routine UIChatPreview::SwitchChatView() {
    co_await engine::EndOfFrame();
    // The alliance is checked again, since this runs after another end of frame.
    CenterOn(InAlliance() ? Room::Alliance : Room::Language);
}

void UIChatPreview::CenterOn(Room room) {
    engine::GameObject* page = room == Room::Kingdom    ? kingdomPage.get()
                               : room == Room::Alliance ? alliancePage.get()
                                                        : languagePage.get();
    // Without the page or the centring widget nothing moves, and the active room stays as it is.
    if (centering && page) centering->CenterOn(*page);
}

void UIChatPreview::SetChatPreview(Room room) {
    const bool inAlliance = InAlliance();
    if (alliancePage) alliancePage->SetActive(inAlliance);
    // Only an alliance member asking for the alliance room gets that page; a request for the
    // kingdom room centres the language page.
    CenterOn(inAlliance && room == Room::Alliance ? Room::Alliance : Room::Language);
    SetActiveChatroom();
}

void UIChatPreview::ShowPreloader() {
    if (!titleLabel) return;
    // This title stays until `SetActiveChatroom` writes the room's name and puts the start colour
    // back.
    titleLabel->SetText(L::Loading());
    titleLabel->SetColor(titleLoadingColor);
}

void UIChatPreview::SetActiveChatroom() {
    Game& game = Game::Instance();
    if (!game.User || game.User->Id() <= 0) return;
    const engine::GameObject* centred = centering ? centering->centeredObject() : nullptr;
    // The language room is also the fallback when nothing is centred or the page is not
    // recognised.
    Room room = Room::Language;
    std::string title;
    if (centred && centred == kingdomPage.get()) {
        room = Room::Kingdom;
        title = L::KingdomUppercase();
    } else if (centred && centred == alliancePage.get()) {
        room = Room::Alliance;
        title = L::AllianceUppercase();
    } else {
        title = L::Translate(game.ActiveLanguageChat());
    }
    // The active room, channel and list are set before the join, because a room already joined is
    // filled within that call and the handlers read these fields.
    game.ActiveChatroom = room;
    game.ActiveChannelName = ChatChannels::ChannelOf(room);
    activeList = ListOf(room);
    if (UIChat* chat = Chat()) {
        if (chat->kingdomToggle) chat->kingdomToggle->SetValue(room == Room::Kingdom);
        if (chat->allianceToggle) chat->allianceToggle->SetValue(room == Room::Alliance);
        if (chat->languageToggle) chat->languageToggle->SetValue(room == Room::Language);
    }
    if (titleLabel) {
        titleLabel->SetText(std::move(title));
        titleLabel->SetColor(titleStartColor);
    }
    JoinChatroom(*game.ActiveChannelName);
}

void UIChatPreview::JoinChatroom(const std::string& channelId) {
    // All three lists are hidden first, so only the joined room's text fades in at the end.
    for (const Room r : {Room::Kingdom, Room::Alliance, Room::Language}) SetAlpha(ListOf(r), 0);
    Game& game = Game::Instance();
    const Room room = ChatChannels::RoomOf(channelId);
    // A joined room is filled at once from its stored history; otherwise the reply reaches
    // `OnChatHistory` through the event.
    if (ChatChannels::Joined(game, room)) {
        OnChatHistory(ChatChannels::HistoryOf(game, room));
    } else if (GameManager* hub = GameManager::Instance()) {
        hub->JoinChannel(channelId);
    }
    if (kingdomLoader) kingdomLoader->SetActive(room != Room::Kingdom);
    if (allianceLoader) allianceLoader->SetActive(room != Room::Alliance);
    if (languageLoader) languageLoader->SetActive(room != Room::Language);
    if (w::TextList* list = ListOf(room); list && list->textLabel)
        engine::Tweens::AlphaTo(*list->textLabel, 1, 0.5f);
}

void UIChatPreview::OnChatHistory(const std::vector<std::shared_ptr<ChatMessage>>& history) {
    // A room's own history goes to that room's list; any other list to the active one.
    Game& game = Game::Instance();
    w::TextList* list = activeList.get();
    for (const Room room : {Room::Kingdom, Room::Alliance, Room::Language})
        if (&history == &ChatChannels::HistoryOf(game, room)) list = ListOf(room);
    if (!list) return;
    if (history.empty()) {
        list->Clear();
        // Without a user the northern adviser speaks.
        const bool south = game.User && game.User->PlayerSide() == PlayerSide::South;
        std::string body = L::Translate("ChatDefaultMessage");
        if (engine::LocalizationManager::Instance().IsRight2Left())
            body = engine::LocalizationManager::ApplyRTLfix(body);
        const ChatMessage adviser(south ? L::SouthSideAdviserName() : L::NorthSideAdviserName(),
                                  std::move(body), "0");
        AddPreviewChatMessage(*list, adviser);
        return;
    }
    // `history` may be the stored vector that `OnChatMessage` appends to and trims; looping over a
    // copy keeps the iterators valid.
    const std::vector<std::shared_ptr<ChatMessage>> messages = history;
    for (const auto& message : messages)
        if (message) AddPreviewChatMessage(*list, *message);
}

void UIChatPreview::AddPreviewChatMessage(w::TextList& list, const ChatMessage& message) {
    if (w::Label* label = list.textLabel.get()) {
        label->SetFont(fonts.regularSerif);
        label->SetPivot(w::Pivot::Center);
        label->SetAlignment(engine::LocalizationManager::Instance().IsRight2Left()
                                ? w::Alignment::Right
                                : w::Alignment::Left);
    }
    list.Add(PreviewLine(message));
    list.ScrollToEnd();
}

void UIChatPreview::OnChatMessage(const std::shared_ptr<ChatMessage>& message) {
    if (!message) return;
    Game& game = Game::Instance();
    const Room room = ChatChannels::RoomOf(message->Channel);
    ChatChannels::History& history = ChatChannels::HistoryOf(game, room);
    // The full channel name is compared, not just the room, so a message of another channel is
    // stored below without showing here.
    if (game.ActiveChannelName && message->Channel == *game.ActiveChannelName)
        if (w::TextList* list = ListOf(room)) AddPreviewChatMessage(*list, *message);
    if ((game.ActiveChatroom == Room::Kingdom || game.ActiveChatroom == Room::Language) &&
        message->Channel.find("alliance") != std::string::npos)
        if (UIChat* chat = Chat()) {
            // `UIAllianceChat::MarkAsRead` sets this count back to 0 and removes the number from
            // the label.
            ++chat->unreadMessages;
            if (chat->allianceTabLabel)
                chat->allianceTabLabel->SetText(L::Alliance() + " (" +
                                                std::to_string(chat->unreadMessages) + ")");
        }
    history.push_back(message);
    ++historyLimitNo;
    // At most one message is dropped per arrival, and none on the first after the strip is shown.
    // With 25 stored, the first makes 26; the second makes 27 and trims to 26, where the size then
    // stays. A shorter history grows to 19: the next makes 20 and is trimmed back. The counter is
    // shared by the three rooms.
    if (historyLimitNo >= 2 && history.size() >= 20) history.erase(history.begin());
}

void UIChatPreview::ShowChatWindow() {
    UIWindow::GoBack();
    const GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->chat)
        UIWindow::ShowClean(hub->uiWindows->chat.get(), true);
}

}  // namespace zolt
