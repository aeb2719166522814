// `UIStore`: the store window (`uiScripts.store`, on the panel `uiWindows.store`): the title, the
// three tab buttons (each shown only while the catalogue has packs of its tab, with the count of
// its packs marked as news on its badge), the pack list and the note under it (on the
// Subscription tab). Other parts open it straight on the list, on a tab or a pack to scroll to,
// or on a details window (`showProducts` false after `SetProduct` or `SetSubscription`): the pack
// details, or the subscription details panel for an auto-renewable pack or a running
// subscription (`showAutoRenewableSubscription`). Closing it brings the list back to Shop and the
// next opening back to the list. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "store/Subscription.h"
#include "store/UIIAPDetails.h"
#include "store/UIStoreProducts.h"
#include "store/UIStoreTabButton.h"

#include <array>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProduct;
class UIAutoRenewableSubscriptionDetails;

class UIStore : public engine::Component {
public:
    static constexpr int kSubscriptionNoteBottom = 196;

    engine::Ref<UIStoreProducts> products;
    engine::Ref<UIIAPDetails> productDetails;
    engine::Ref<UIAutoRenewableSubscriptionDetails> autoRenewableSubscriptionDetails;
    engine::Ref<engine::widgets::Label> title, subscriptionDetail;
    engine::Ref<engine::widgets::Widget> contentPanel;
    engine::Ref<engine::widgets::Grid> grid;
    std::array<engine::Ref<UIStoreTabButton>, 3> tabButtons;
    bool showProducts = true;
    bool showAutoRenewableSubscription = false;

    // Prepares the details to open on the pack: the subscription panel (before it is bought)
    // for an auto-renewable pack, else the pack details with that title.
    void SetProduct(std::shared_ptr<IAPStoreProduct> pack, std::string detailsTitle,
                    bool isAutoRenewableSubscription);
    // Prepares the subscription panel on a running subscription.
    void SetSubscription(std::shared_ptr<Subscription> subscription,
                         Subscription::AutoRenewableSubscriptionShowType showType);
    // The prepared details' window over the store (which stays shown).
    void ShowDetailsWindow();
    // The subscription panel's title, when that panel is the prepared one.
    void UpdateTitle(std::string text);
    // The content panel's top anchor: a details window moves it out of the way (1, 1) while it
    // is shown and back (0, 0) when hidden.
    void SetContentTop(float relative, int absolute);
    // The note under the list: on the Subscription tab the term SubscriptionModalInfo.
    void SetSubscriptionDetail();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::widgets::Panel* DetailsPanel() const;
    engine::widgets::Panel* SubscriptionPanel() const;
};

}  // namespace zolt
