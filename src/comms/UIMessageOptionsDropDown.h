// `UIMessageOptionsDropDown`: the conversation view's options: leave (alliance conversations),
// delete (always), block or unblock the other player (player conversations, never the adviser).
// Its background is as high as its active buttons; a tap anywhere on it hides it. The buttons are
// bound the first time it shows, to the hub's conversation view and mail window.
// Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Sprite;
}  // namespace engine::widgets

class UIMessageOptionsDropDown : public engine::Component {
public:
    static constexpr int Width = 250;
    static constexpr int ButtonHeight = 58;

    engine::Ref<engine::widgets::Button> leaveConversationButton;
    engine::Ref<engine::widgets::Button> deleteMessagesButton;
    engine::Ref<engine::widgets::Button> blockUserButton;
    engine::Ref<engine::widgets::Button> unblockUserButton;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::Sprite> dropDownHolder;

    // With true: unblock for a blocked other player, else block (none for the adviser); with
    // false neither.
    void ShowBlockButton(bool showButton);
    void ShowLeaveConversationButton(bool showButton);
    void ShowButton(bool showButton, engine::widgets::Button* button);
    // 58 per active button and 10 more, 250 wide.
    void SetDropDownHeight();
    void OnClick();

protected:
    void OnEnable() override;

private:
    void BindButtons();
    void Reposition();

    bool bound_ = false;
};

}  // namespace zolt
