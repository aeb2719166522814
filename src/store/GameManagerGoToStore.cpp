// The way to the store: the shared confirmation dialog as the not-enough-gold prompt, shown alone
// (every open modal closed). Its confirm opens the store window where the scene has one.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

engine::Routine IShowGoToStoreModal(GameManager& hub) {
    UIGeneralModalWithConfirmation* dialog =
        hub.uiModals ? hub.uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) co_return;
    engine::Ref<UIGeneralModalWithConfirmation> asked(dialog);
    // The dialog may be open for another question: that one is closed first.
    dialog->CloseModal();
    co_await engine::EndOfFrame();
    // The close lands at an end of frame too, and closing resets the dialog's texts: the prompt
    // is filled only once the dialog is down (a few frames at most).
    for (int frame = 0; frame < 3 && asked && asked->gameObject().activeSelf(); ++frame)
        co_await engine::NextFrame();
    if (!asked) co_return;
    engine::Ref<GameManager> self(&hub);
    asked->SetValues(
        [self] {
            if (self && self->uiWindows && self->uiWindows->store)
                UIWindow::Show(self->uiWindows->store.get(), /*hideLauncherWindow=*/true);
        },
        [asked] {
            if (asked) asked->CloseModal();
        },
        ScriptLocalization::NotEnoughGold(),
        engine::LocalizationManager::Instance().GetTranslation("NotEnoughGoldGoToStoreToPurchase",
                                                               /*fixForRTL=*/false));
    asked->CustomizeForAskToBuyGold();
    UIModal::HideExistingAndShow(&asked->gameObject(), 0);
}

}  // namespace

void GameManager::ShowGoToStoreModal() {
    if (GameManager* hub = Instance()) hub->StartRoutine(IShowGoToStoreModal(*hub));
}

}  // namespace zolt
