/*
 * Chooses between two dialogs for calling a march home and ties the confirm button to
 * GameManager::StartMarchRecall. An owned item settles the choice: the store is not consulted
 * after that, even if the dialog is missing. The handlers outlive this call, so they keep the item
 * by shared pointer and the march by its id.
 */
#include "marches/MarchRecallOffer.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemsHandler.h"
#include "marches/UIModalOutOfTeleports.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <memory>

namespace zolt {

void MarchRecallOffer::Offer(std::uint64_t marchId, GoldCheck check) {
    GameManager* hub = GameManager::Instance();
    const Game& game = Game::Instance();
    if (!hub || !hub->uiModals || !game.Items) return;

    if (std::shared_ptr<ItemMarchRecall> owned = game.Items->GetMarchRecallItem()) {
        UIGeneralModalWithConfirmation* dialog = hub->uiModals->generalModalWithConfirmation.get();
        if (!dialog) return;
        const engine::Ref<UIGeneralModalWithConfirmation> asked(dialog);
        dialog->SetValues(
            [owned, marchId] {
                // Looks the hub up again, since the answer comes later; false goes with an owned
                // item, where the store path passes true.
                if (GameManager* h = GameManager::Instance())
                    h->StartMarchRecall(owned, marchId, false);
            },
            [asked] {
                if (asked) asked->CloseModal();
            },
            ScriptLocalization::MarchRecall(), ScriptLocalization::AreYouSureMarchRecallPopUp());
        UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
        return;
    }

    std::shared_ptr<ItemMarchRecall> store = game.Items->GetMarchRecallStoreItem();
    if (!store) return;
    // The check shows its own dialog on a shortage, and HideAll comes after it so that this dialog
    // stays open.
    const bool canPay = check == GoldCheck::Modal
                            ? GameManager::CheckIfEnoughGoldAvailable(store->GoldCost)
                            : GameManager::CheckIfEnoughGoldAvailableModal(store->GoldCost);
    if (!canPay) return;
    UIModalOutOfTeleports* modal = hub->uiModals->outOfTeleports.get();
    if (!modal) return;
    UIModal::HideAll();
    modal->SetValues(
        [store, marchId] {
            if (GameManager* h = GameManager::Instance()) h->StartMarchRecall(store, marchId, true);
        },
        ScriptLocalization::MarchRecall(),
        ScriptLocalization::YouDoNotHaveAMarchRecallItemGetAndUse(), store);
    UIModal::Show(&modal->gameObject(), 0);
}

}  // namespace zolt
