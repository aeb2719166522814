// `UIStore`: the store window (`uiScripts.store`, on the panel `uiWindows.store`): the title, the
// three tab buttons (each shown only while the catalogue has packs of its tab, with the count of
// its packs marked as news on its badge), the pack list and the note under it (on the
// Subscription tab). Other parts open it straight on the list, on a tab or a pack to scroll to,
// or on a pack's details (`showProducts` false after `SetProduct`); closing it brings the list
// back to Shop and the next opening back to the list. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "store/UIIAPDetails.h"
#include "store/UIStoreProducts.h"
#include "store/UIStoreTabButton.h"

#include <array>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProduct;

class UIStore : public engine::Component {
public:
    static constexpr int kSubscriptionNoteBottom = 196;

    engine::Ref<UIStoreProducts> products;
    engine::Ref<UIIAPDetails> productDetails;
    engine::Ref<engine::widgets::Label> title, subscriptionDetail;
    engine::Ref<engine::widgets::Widget> contentPanel;
    engine::Ref<engine::widgets::Grid> grid;
    std::array<engine::Ref<UIStoreTabButton>, 3> tabButtons;
    bool showProducts = true;
    bool showAutoRenewableSubscription = false;

    // Prepares the details to open on the pack. The subscription details panel is still to
    // come: an auto-renewable pack opens the plain details meanwhile.
    void SetProduct(std::shared_ptr<IAPStoreProduct> pack, std::string detailsTitle,
                    bool isAutoRenewableSubscription);
    // The prepared details' window over the store (which stays shown).
    void ShowDetailsWindow();
    // The note under the list: on the Subscription tab the term SubscriptionModalInfo.
    void SetSubscriptionDetail();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::widgets::Panel* DetailsPanel() const;
};

}  // namespace zolt
