/*
 * Turns a click into one call on the static window stack. The click only starts a routine, and
 * that routine reads the action and the target when it acts, so after the end-of-frame wait a
 * value changed later in the same frame still counts.
 */
#include "ui/UIWindowButton.h"

#include "engine/GameObject.h"
#include "ui/UIWindow.h"

namespace zolt {

using engine::widgets::Panel;

void UIWindowButton::Start() {
    Panel* panel = Panel::Find(gameObject());
    if (panel && !panel->gameObject().GetComponent<NotAnActiveWindow>()) UIWindow::Add(panel);
}

void UIWindowButton::OnClick(const engine::widgets::PointerEvent&) {
    StartRoutine(Act());
}

engine::Routine UIWindowButton::Act() {
    if (executeOnEndOfFrame) co_await engine::EndOfFrame();
    switch (action) {
        case Action::Show:
            if (Panel* target = window.get()) {
                // Inside the target check, so that a null or destroyed target leaves the open
                // window and its history alone.
                if (eraseHistory) UIWindow::Close();
                UIWindow::Show(target, hideLauncher);
            }
            break;
        case Action::Hide:
            UIWindow::Close();
            break;
        case Action::GoBack:
            UIWindow::GoBack();
            break;
        case Action::ShowClean:
            UIWindow::ShowClean(window.get(), hideLauncher);
            break;
    }
    co_await engine::NextFrame();
}

}  // namespace zolt
