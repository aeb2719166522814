// `UIMessageOverlay`: one system message in full, over the inbox: subject, body, date, the
// adviser of the player's side, and one action by the message's kind: none (Normal), open the
// link in the browser (Link), open the store at the promoted pack (Promotion), or list the reward
// items with Collect (Reward; a reward already claimed lists them without it). Opening an unread
// message marks it read and lowers the unread counter on success.
//
// A link opens only when, trimmed, it begins with "http:" and holds no blank; any other link
// shows no button (one log line), since the whole server text would go to the browser. Reward
// rows come one per frame; an item the catalogue lacks gets no row (logged). Server text is
// escaped before it reaches a label; the copy takes the body as written.
// One instance on the hub's `UIWindows.messageOverlay`. Main thread only; the widgets are set by
// the scene and may be absent.
#pragma once

#include "comms/SystemMessage.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <functional>
#include <optional>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine::widgets

class UIMessageOverlay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> title;
    engine::Ref<engine::widgets::Label> body;
    engine::Ref<engine::widgets::Label> date;
    engine::Ref<engine::widgets::Label> buttonLabel;
    engine::Ref<engine::widgets::Button> button;
    engine::Ref<engine::widgets::Sprite> adviser;
    engine::Ref<engine::widgets::Widget> rewardsHolder;
    engine::Ref<engine::widgets::Widget> contentHolder;
    engine::Ref<engine::widgets::Widget> frame;
    engine::Ref<engine::widgets::Widget> buttonHolder;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::widgets::ScrollView> bodyScrollView;
    SceneTemplate resourceItemGo;
    engine::Ref<engine::widgets::Grid> itemsGrid;
    // The overlay's own window panel.
    engine::Ref<engine::widgets::Panel> panel;
    std::optional<SystemMessage> activeMessage;

    void ShowMessage(const SystemMessage& message);
    void ClearView();
    engine::Routine ShowItems(SystemMessage message);
    void AddItem(const std::string& quantity, const std::string& itemTitle,
                 const std::string& spriteName);
    void SetAnchorsItems(engine::GameObject& row);
    void CollectRewards();
    engine::Routine ICollectRewards();
    void MarkMessageAsRead();
    engine::Routine IReadSystemMessage();
    void CopyMessage();

    // The link to open: trimmed, beginning with "http:" and without blanks; none otherwise.
    static std::optional<std::string> SafeLink(const std::string& link);

private:
    void SetButton(std::function<void()> action);
};

}  // namespace zolt
