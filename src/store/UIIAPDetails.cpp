/*
 * Fills the details window from one selected pack and undoes it all on hiding. `SetProduct` must
 * run before the window is enabled, because `OnEnable` reads the selection once for the name and
 * the rows, while `UpdateTimer` goes on reading it every second for the buy button.
 */
#include "store/UIIAPDetails.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "store/IAPStoreProduct.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"

#include <utility>

namespace zolt {

void UIIAPDetails::SetProduct(std::shared_ptr<IAPStoreProduct> sp, std::string titleText) {
    selectedProduct = std::move(sp);
    // The price is escaped so that symbols in it are shown as text and not read as label markup;
    // no pack clears the label.
    if (engine::widgets::Label* price = priceLabel.get())
        price->SetText(selectedProduct ? engine::widgets::EscapeSymbols(selectedProduct->Price)
                                       : std::string());
    if (engine::widgets::Label* label = title.get()) label->SetText(std::move(titleText));
}

void UIIAPDetails::OnEnable() {
    if (UIStore* window = store.get()) window->SetContentTop(1, 1);
    if (!selectedProduct) return;
    if (GameManager* hub = GameManager::Instance())
        hub->LogEnterMoreDetailsStorePack(selectedProduct->ProductBackEndId);
    if (engine::widgets::Label* name = packName.get())
        name->SetText(engine::widgets::EscapeSymbols(selectedProduct->PackName));
    InvokeRepeating(
        kTimer, [this] { UpdateTimer(); }, 0.001, 1);
    engine::widgets::Grid* rows = grid.get();
    // The grid's parent is handed to each row, or the grid itself when it has no parent.
    engine::GameObject* across = rows ? rows->gameObject().parent() : nullptr;
    if (!rows) return;
    for (const auto& offered : selectedProduct->ProductOffering)
        if (offered)
            UIStoreIAPProduct::AddOfferedRow(rowTemplate, rows->gameObject(),
                                             across ? *across : rows->gameObject(), *offered);
    rows->Reposition();
}

void UIIAPDetails::OnDisable() {
    UIStore* window = store.get();
    if (window) {
        // The title label belongs to the store window and is shared with its list, so the list's
        // own title is put back here.
        if (engine::widgets::Label* label = window->title.get(); label && window->products)
            label->SetText(window->products->currentWindowTitle);
        window->showProducts = true;
    }
    CancelInvoke(kTimer);
    selectedProduct = nullptr;
    // Always takes child 0, as immediate destruction moves the next child into its place: three
    // rows take three passes. Leftover rows would otherwise mix with the next pack's.
    if (engine::widgets::Grid* rows = grid.get()) {
        engine::GameObject& holder = rows->gameObject();
        while (holder.childCount() > 0) engine::Object::DestroyImmediate(holder.GetChild(0));
    }
    if (window) window->SetContentTop(0, 0);
}

void UIIAPDetails::UpdateTimer() {
    // The expiry test comes before the button is set, so a pack that ends in this step loses its
    // button in the same step. Without a pack the button is hidden too.
    IAPStoreProduct* pack = selectedProduct.get();
    // A countdown that ended while no store row counts it down ends the offer here.
    if (pack && pack->HasTimer && pack->IsAvailable() && pack->TimeLeft() < 1)
        pack->IsAvailable(false);
    if (engine::widgets::Button* buy = buyButton.get())
        buy->gameObject().SetActive(pack && pack->IsAvailable());
}

}  // namespace zolt
