// The chat window's room views, one per room tab: opening one makes its room active, loads the
// room's history into the window (joining the channel first when it is not joined) and keeps the
// table at the newest message; closing it empties the table. The window's history handler is
// subscribed once at most. A join that ends without a history (refused, never answered, or no
// "channelHistory") still lifts the view's blocker.
//
// `UIKingdomChat`, `UIAllianceChat` (which also clears the unread alliance count a second after
// it opens) and `UILanguageChat` (which names the language room on the window's info line) share
// `UIChatRoom`. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "core/Game.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class ScrollView;
class Table;
class Toggle;
}  // namespace engine::widgets

class UIChat;
class UIChatPreview;

class UIChatRoom : public engine::Component {
public:
    engine::Ref<engine::widgets::Table> table;
    engine::Ref<UIChat> uiChat;
    engine::Ref<UIChatPreview> uiChatPreview;
    engine::Ref<engine::widgets::ScrollView> scrollView;

    Game::Chatroom room() const { return room_; }

protected:
    explicit UIChatRoom(Game::Chatroom room) : room_(room) {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The view's own steps, after the room is active and before the history is loaded.
    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    engine::widgets::Toggle* Tab() const;
    engine::Routine LiftBlockerAfterJoin();
    Game::Chatroom room_;
};

class UIKingdomChat : public UIChatRoom {
public:
    UIKingdomChat() : UIChatRoom(Game::Chatroom::Kingdom) {}
};

class UIAllianceChat : public UIChatRoom {
public:
    UIAllianceChat() : UIChatRoom(Game::Chatroom::Alliance) {}

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine MarkAsRead();
    engine::RoutineHandle markAsRead_;
};

class UILanguageChat : public UIChatRoom {
public:
    UILanguageChat() : UIChatRoom(Game::Chatroom::Language) {}

protected:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace zolt
