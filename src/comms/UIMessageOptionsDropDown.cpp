/*
 * Fills the drop-down with the buttons that fit the open conversation and sends their taps on to
 * the conversation view and the mail window. Enabling it binds the buttons once and lays out the
 * grid. Each change of a button's visibility goes through `Show`, then the background height, then
 * the grid, because the height is counted from the buttons active at that moment.
 */
#include "comms/UIMessageOptionsDropDown.h"

#include "comms/Message.h"
#include "comms/UIConversation.h"
#include "comms/UIMail.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace w = engine::widgets;

namespace {

UIScripts* Scripts() {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->uiScripts : nullptr;
}

template <typename Action>
void Bind(w::Button* button, Action action) {
    if (button) button->onClick.Add(std::move(action));
}

void Show(w::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void UIMessageOptionsDropDown::OnEnable() {
    BindButtons();
    Reposition();
}

void UIMessageOptionsDropDown::BindButtons() {
    // Handlers are added, not replaced, so a second binding would run each action twice per tap.
    // The lambdas capture nothing and look the hub up on each tap.
    if (bound_) return;
    bound_ = true;
    Bind(leaveConversationButton.get(), [] {
        if (UIScripts* s = Scripts(); s && s->uiConversation)
            s->uiConversation->LeaveConversation();
    });
    Bind(deleteMessagesButton.get(), [] {
        if (UIScripts* s = Scripts(); s && s->uiMail) s->uiMail->DeleteCurrentMessage();
    });
    Bind(blockUserButton.get(), [] {
        if (UIScripts* s = Scripts(); s && s->uiConversation) s->uiConversation->BlockUser();
    });
    Bind(unblockUserButton.get(), [] {
        if (UIScripts* s = Scripts(); s && s->uiConversation) s->uiConversation->UnblockUser();
    });
}

void UIMessageOptionsDropDown::Reposition() {
    if (grid) grid->Reposition();
}

void UIMessageOptionsDropDown::ShowBlockButton(bool showButton) {
    if (!showButton) {
        Show(blockUserButton.get(), false);
        Show(unblockUserButton.get(), false);
    } else {
        UIScripts* s = Scripts();
        const UIConversation* view = s ? s->uiConversation.get() : nullptr;
        // Without a conversation view the id is 0; without a hub nobody counts as blocked.
        const std::int32_t other = view ? view->otherUserId : 0;
        GameManager* hub = GameManager::Instance();
        const bool blocked = hub && hub->CheckIfUserIsBlocked(other);
        // The adviser test guards the block button alone; unblock follows `blocked`.
        Show(blockUserButton.get(), !blocked && other != mail::Message::AdviserId);
        Show(unblockUserButton.get(), blocked);
    }
    SetDropDownHeight();
    Reposition();
}

void UIMessageOptionsDropDown::ShowLeaveConversationButton(bool showButton) {
    ShowButton(showButton, leaveConversationButton.get());
}

void UIMessageOptionsDropDown::ShowButton(bool showButton, w::Button* button) {
    Show(button, showButton);
    SetDropDownHeight();
    Reposition();
}

// Three active buttons give 58 * 3 + 10 = 184; with none active the holder is 10 high.
void UIMessageOptionsDropDown::SetDropDownHeight() {
    int active = 0;
    for (const auto& button :
         {leaveConversationButton, deleteMessagesButton, blockUserButton, unblockUserButton})
        if (button && button->gameObject().activeSelf()) ++active;
    if (dropDownHolder) dropDownHolder->SetDimensions(Width, ButtonHeight * active + 10);
}

void UIMessageOptionsDropDown::OnClick() {
    gameObject().SetActive(false);
}

}  // namespace zolt
