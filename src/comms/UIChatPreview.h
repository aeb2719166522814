// `UIChatPreview`: the main screen's chat strip: the newest lines of one room, a page per room to
// swipe between, and a tap that opens the chat window. It also joins the room its centred page
// shows, files every pushed message into its room's history in `Game` (trimming it), and counts
// alliance messages that arrive while another room is active.
//
// Each room has its own text list, and a history is filed into the list of its own room, so a join
// reply of another page never shows in the page on screen. Lines are built from escaped player
// text; their colour tags are the only markup. Messages pushed while the preview is disabled reach
// no history, so the scene keeps the strip on a layer of its own, enabled under the windows and in
// the map's full screen. Shown again under an open chat window on the language room (the language
// picker), it leaves that room on screen. Main thread only; the widgets are set by the scene and
// may be absent.
#pragma once

#include "core/Game.h"
#include "data/UIFonts.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class CenterOnChild;
class Label;
class TextList;
class Widget;
}  // namespace engine::widgets

class ChatMessage;

class UIChatPreview : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Color titleStartColor{1, 1, 1, 1};
    engine::Color titleLoadingColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::widgets::CenterOnChild> centering;
    engine::Ref<engine::GameObject> kingdomPage;
    engine::Ref<engine::GameObject> alliancePage;
    engine::Ref<engine::GameObject> languagePage;
    engine::Ref<engine::widgets::TextList> kingdomList;
    engine::Ref<engine::widgets::TextList> allianceList;
    engine::Ref<engine::widgets::TextList> languageList;
    engine::Ref<engine::GameObject> kingdomLoader;
    engine::Ref<engine::GameObject> allianceLoader;
    engine::Ref<engine::GameObject> languageLoader;
    engine::Ref<engine::widgets::Label> languageLoaderLabel;
    // The strip's own widget, whose alpha fades it in and out.
    engine::Ref<engine::widgets::Widget> widget;
    UIFonts fonts;

    // Messages received since the preview was last shown.
    std::int32_t historyLimitNo = 0;
    engine::Ref<engine::widgets::TextList> activeList;

    void SetChatPreview(Game::Chatroom room);
    void ShowChatWindow();
    void OnChatMessage(const std::shared_ptr<ChatMessage>& message);
    void OnChatHistory(const std::vector<std::shared_ptr<ChatMessage>>& history);
    void ShowPreloader();
    void SetActiveChatroom();
    void JoinChatroom(const std::string& channelId);
    // Centres the pages on the room's page (the centring end then makes it the active room).
    void CenterOn(Game::Chatroom room);

    engine::widgets::TextList* ListOf(Game::Chatroom room) const;
    // The line of a message as the lists show it.
    static std::string PreviewLine(const ChatMessage& message);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowChatPreview();
    engine::Routine SwitchChatView();
    void AddPreviewChatMessage(engine::widgets::TextList& list, const ChatMessage& message);
    bool bound_ = false;
};

}  // namespace zolt
