// `UIChat`: the chat window: one room at a time as a table of message rows, the input line that
// writes to the room, a tab per room and the button back to the newest message. The room views
// decide which room shows and load its history; the window adds the rows, a live row only for
// the channel shown, and keeps a room at 30 rows once more than 30 were added since the room
// opened; a room opens with the newest 30 messages of its history at most. Only the shown room's
// history fills its table: a join reply of another room (another page of the preview, a
// teleport's kingdom join) adds nothing to it, and the shown room's history replaces the rows it
// has, so a second join of the room (a teleport) shows each message once. A row added is placed
// without measuring the rows that did not change (`ChatRowPlacement`).
//
// `ChatEntry` holds the row template and the three rooms' tables and scroll views; `UIChatInput`
// marks the window's input. Rows are named after their message id and each table orders them by
// that id, as an unsigned 64-bit number. Main thread only; the widgets are set by the scene and
// may be absent.
#pragma once

#include "comms/ChatRowPlacement.h"
#include "core/Game.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Input;
class Label;
class ProgressBar;
class ScrollView;
class Table;
class Toggle;
class Widget;
}  // namespace engine::widgets

class ChatMessage;
class UIBaseChatMessage;

class ChatEntry : public engine::Component {
public:
    SceneTemplate rowTemplate;
    engine::Ref<engine::widgets::Table> kingdomTable;
    engine::Ref<engine::widgets::Table> allianceTable;
    engine::Ref<engine::widgets::Table> languageTable;
    engine::Ref<engine::widgets::ScrollView> kingdomScrollView;
    engine::Ref<engine::widgets::ScrollView> allianceScrollView;
    engine::Ref<engine::widgets::ScrollView> languageScrollView;
};

class UIChatInput : public engine::Component {};

class UIChat : public engine::Component {
public:
    // A live row past this many added since the room opened replaces the room's oldest row; a
    // room opens with this many of its newest history messages at most.
    static constexpr std::int32_t kRoomRows = 30;

    engine::Ref<ChatEntry> chatEntry;
    engine::Ref<engine::widgets::Input> input;
    engine::Ref<engine::GameObject> anchorObject;
    engine::Ref<engine::widgets::Label> languageInfoLabel;
    engine::Ref<engine::widgets::Label> languageTabLabel;
    engine::Ref<engine::widgets::Label> allianceTabLabel;
    engine::Ref<engine::widgets::ProgressBar> scrollBar;
    engine::Ref<engine::widgets::Widget> recentMessagesButton;
    engine::Ref<engine::widgets::Toggle> kingdomToggle;
    engine::Ref<engine::widgets::Toggle> allianceToggle;
    engine::Ref<engine::widgets::Toggle> languageToggle;
    // The alliance tab's plain button, which works instead of its toggle outside an alliance.
    engine::Ref<engine::widgets::Button> allianceTabButton;
    engine::Ref<engine::widgets::Widget> allianceTabMark;
    // The window's panel, hidden by `HidePanel`.
    engine::Ref<engine::GameObject> panel;

    std::int32_t unreadMessages = 0;
    std::int32_t messagesGoNumber = 0;
    engine::Ref<engine::widgets::Table> currentTable;
    engine::Ref<engine::widgets::ScrollView> currentScrollView;
    // The rows alive, in the order they were added.
    std::vector<engine::Ref<UIBaseChatMessage>> activeMessages;

    void AddChatMessage(const std::shared_ptr<ChatMessage>& message, bool isHistory);
    void OnChatMessage(const std::shared_ptr<ChatMessage>& message);
    void OnChatHistory(const std::vector<std::shared_ptr<ChatMessage>>& history);
    void ClearElements(engine::GameObject* tableObject);
    void FixMessageAnchors(engine::widgets::Table* table, engine::widgets::ScrollView* view);
    void SubmitChatMessage();
    void ScrollToRecentMessages();
    void ShowRecentMessagesButton();
    void HidePanel();
    void OnBlockUnblockUser(int userId);
    void UpdateAnchors();
    // Starts the reposition of the shown room (when the window is active).
    void Reposition();

    // The room's table and scroll view of `chatEntry`.
    engine::widgets::Table* TableOf(Game::Chatroom room) const;
    engine::widgets::ScrollView* ScrollViewOf(Game::Chatroom room) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RepositionChatTable();
    engine::Routine SettleTable();
    engine::Routine FadeRecentMessagesButton();
    void ScrollToBottom(engine::widgets::ScrollView* view);
    // Destroys the rows of one room's table (the other rooms' rows stay).
    void RemoveRows(engine::GameObject& tableObject);
    ChatRowPlacement& PlacementOf(Game::Chatroom room);

    bool started_ = false;
    bool subscribed_ = false;
    bool allianceTabBound_ = false;
    bool recentButtonShown_ = false;
    engine::Ref<engine::widgets::Table> settlingTable_;
    engine::Ref<engine::widgets::ScrollView> settlingView_;
    std::uint64_t settleRun_ = 0;
    // Each room table's rows as placed by the live path.
    std::array<ChatRowPlacement, 3> placements_;
};

}  // namespace zolt
