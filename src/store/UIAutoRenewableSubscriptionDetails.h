// `UIAutoRenewableSubscriptionDetails`: the store's subscription details panel
// (`UIStore.autoRenewableSubscriptionDetails`), on a window panel of its own over the store. It
// shows either an auto-renewable pack before it is bought (`SetProduct`, usually MoreDetails: the
// purchase button) or a running subscription (`SetSubscription`, Subscribed: the collect and
// unsubscribe buttons, the collect one only while today's chest waits), as a column of rows: a
// tip, the month, the base bonuses block (perks, then permanent bonuses at the month's value),
// the daily loot block ("30x" each), the additional month awards block (the growing rows'
// monthly sentences) and an information text.
//
// Shown, it rebuilds its rows from the selected pack or subscription (nothing without one), moves
// the store's content panel out of the way and tells the server of the visit; a pack's purchase
// button follows the pack's availability every second. The purchase is the platform store's (what
// it gives arrives by the server's pushes); the collect is the shared daily collect. Hidden, it
// forgets both selections, destroys its rows and gives the store back its list. Server text is
// escaped for the labels' markup. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "store/Subscription.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProduct;
class StoreProductDisplay;
class UIStore;

class UIAutoRenewableSubscriptionDetails : public engine::Component {
public:
    using ShowType = Subscription::AutoRenewableSubscriptionShowType;
    static constexpr const char* kTimer = "UpdateBuyButton";
    static constexpr int kRowInset = 40;
    static constexpr int kBlockRowInset = 20;
    static constexpr int kBlockBottom = 10;

    std::shared_ptr<IAPStoreProduct> selectedProduct;
    std::shared_ptr<Subscription> selectedSubscription;
    std::int32_t month = 0;
    ShowType showType = ShowType::MoreDetails;

    SceneTemplate blockTemplate, blockRowTemplate, textRowTemplate, tipRowTemplate;
    engine::Ref<engine::widgets::Table> table;
    engine::Ref<engine::widgets::Label> titleLabel, purchaseButtonLabel, priceLabel;
    engine::Ref<engine::widgets::Button> buyButton;
    engine::Ref<engine::widgets::Table> subscribedButtons;
    engine::Ref<engine::widgets::Button> subscribedCollectButton, unsubscribeButton;
    engine::Ref<UIStore> store;

    void SetProduct(std::shared_ptr<IAPStoreProduct> pack, ShowType type);
    void SetSubscription(std::shared_ptr<Subscription> subscription, ShowType type);
    void UpdateTitle(std::string text);
    // The daily collect of the selected subscription; on success the collect button goes.
    void OnCollectButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindButtons();
    void ClearRows();
    void AddTextRow(const std::string& text, int fontSize);
    void AddTipRow(const std::string& text);
    engine::GameObject* AddBlock(const std::string& title);
    enum class Icon { Perk, Bonus, Sprite };
    // One row of `block`: the name, "30x" or no multiplier, the icon by perk type, by bonus type
    // or by the row's sprite name.
    void AddBlockRow(engine::GameObject& block, const std::string& name, bool multiplier,
                     const StoreProductDisplay& row, Icon icon);
    void FinishBlock(engine::GameObject& block);
    void AnchorAcross(engine::GameObject& row, engine::GameObject& to, int inset);
};

}  // namespace zolt
