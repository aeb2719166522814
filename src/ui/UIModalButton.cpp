/*
 * Turns a click into calls on `UIModal`. Show and Hide merely start routines, so the `onClick`
 * callbacks run before `view` is shown or hidden by them, but after HideAll has taken effect.
 */
#include "ui/UIModalButton.h"

#include "core/GameManager.h"
#include "ui/UIModal.h"

namespace zolt {

void UIModalButton::OnClick() {
    switch (mAction) {
        case ModalAction::HideExistingAndShow:
            UIModal::HideAll();
            UIModal::Show(view.get(), delayModal, darkOverlay);
            break;
        case ModalAction::Hide:
            UIModal::Hide(view.get(), delayModal);
            break;
        case ModalAction::Show:
            GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
            UIModal::Show(view.get(), delayModal, darkOverlay);
            break;
    }
    onClick.Invoke();
}

}  // namespace zolt
