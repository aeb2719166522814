// The way to the store: the shared confirmation dialog as the not-enough-gold prompt, shown alone
// (every open modal closed) or over the open modal. Its confirm opens the store window where the
// scene has one.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "store/GoToStoreButton.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

namespace zolt {

namespace {

// The prompt's texts and buttons; `keepLook` keeps the dialog's current colour and labels.
void FillGoToStore(UIGeneralModalWithConfirmation& dialog, bool keepLook) {
    engine::Ref<UIGeneralModalWithConfirmation> asked(&dialog);
    auto openStore = [] { GoToStoreButton::ShowStore(); };
    auto close = [asked] {
        if (asked) asked->CloseModal();
    };
    const std::string header = ScriptLocalization::NotEnoughGold();
    const std::string statement = engine::LocalizationManager::Instance().GetTranslation(
        "NotEnoughGoldGoToStoreToPurchase", /*fixForRTL=*/false);
    if (keepLook)
        dialog.SetCustomValues(openStore, close, header, statement);
    else
        dialog.SetValues(openStore, close, header, statement);
    dialog.CustomizeForAskToBuyGold();
}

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
    FillGoToStore(*asked, /*keepLook=*/false);
    UIModal::HideExistingAndShow(&asked->gameObject(), 0);
}

}  // namespace

void GameManager::ShowGoToStoreModal() {
    if (GameManager* hub = Instance()) hub->StartRoutine(IShowGoToStoreModal(*hub));
}

bool GameManager::CheckIfEnoughGoldAvailableModal(std::int32_t amount) {
    if (static_cast<std::int64_t>(Game::Instance().GoldAmount) >= std::int64_t{amount}) return true;
    GameManager* hub = Instance();
    UIGeneralModalWithConfirmation* dialog =
        hub && hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
    if (!dialog) return false;
    FillGoToStore(*dialog, /*keepLook=*/true);
    UIModal::Show(&dialog->gameObject(), 0, /*useOverlay=*/true);
    return false;
}

}  // namespace zolt
