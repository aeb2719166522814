// `UIStoreIAPProduct`: one row of the store list for a normal, special or subscription pack: the
// title, the price, the bonus ribbon of the pack's internal id, the rows of what it offers (at most
// five and a more entry on a template with `rewardsGrid`, every one on a template with only
// `trueRewardsGrid`), the subscription texts, a countdown for a timed pack, and a buy button shown
// only while the pack is available.
//
// The countdown runs after 0.001 s and every second while the row is shown and its pack has a
// timer; once it reaches 0 the pack is no longer available (its `offerStatusChanged` raised), the
// buy button hides and the timer label is disabled; the pack keeps its row until the next list
// rebuild, which leaves it out. Server texts (names, prices, offered rows) are escaped for the
// labels' markup. The buy button starts the platform store's purchase of the pack's product id;
// whatever its outcome nothing changes here: what a purchase gives arrives by the server's pushes.
//
// `UIStoreIAPProductAssetBundle`, the promotional artwork row, adds a close button, the two
// special bonus texts by product id (settings, empty by default) and, for a winter promotion, a
// slow automatic scroll of its contents. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "ui/SceneTemplate.h"
#include "ui/UICustomGridList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class IAPStoreProduct;
class StoreProductDisplay;

class UIStoreIAPProduct : public engine::Component {
public:
    static constexpr const char* kTimer = "UpdateTimeLeft";
    static constexpr int kOfferedRowHeight = 60;
    static constexpr int kMoreRowHeight = 80;
    static constexpr std::size_t kMostOfferedRows = 5;

    std::shared_ptr<IAPStoreProduct> storeProduct;
    SceneTemplate addedRewardRow;
    engine::Ref<engine::widgets::Label> titleLabel, priceLabel, bonusLabel, timerLabel,
        subscriptionTitleLabel, expirationLabel, infoLabel;
    engine::Ref<engine::GameObject> bonusDisplay;
    engine::Ref<engine::widgets::Button> buyButton;
    engine::Ref<UICustomGridList> rewardsGrid;
    engine::Ref<engine::widgets::Grid> trueRewardsGrid;
    // The button of the added more entry, when one was added.
    engine::Ref<engine::widgets::Button> moreButtonScript;

    // The ribbon text of an internal id ("+300% "), none for an id without a ribbon.
    static std::optional<std::string> RibbonText(std::int32_t internalId);
    // One offered row: a copy of `rowTemplate` under `parent`, anchored left and right to
    // `anchorTo` at 15 and -15, its "Name", "Value" (amount + " x") and "Icon" filled.
    static engine::GameObject* AddOfferedRow(const SceneTemplate& rowTemplate,
                                             engine::GameObject& parent,
                                             engine::GameObject& anchorTo,
                                             const StoreProductDisplay& offered);
    // The platform store's purchase of the pack's product id; the outcome is only logged.
    static void BuyPack(const IAPStoreProduct& pack);

    virtual void Set(std::shared_ptr<IAPStoreProduct> sp, const SceneTemplate& moreButton,
                     bool shouldUpdateSize);
    void UpdateTimeLeft();
    void StartRepeatingUpdateTimeLeft();
    void CheckSubscriptionStatus(const std::string& productId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A promotional row's close; nothing for a plain row.
    virtual void CloseWindow() {}

private:
    void ShowBuyButton();
    void Subscribe();
    void Unsubscribe();
    bool subscribed_ = false;
};

class UIStoreIAPProductAssetBundle : public UIStoreIAPProduct {
public:
    // The product ids of the two promotional packs with their own bonus texts (settings of the
    // deployment; an empty id matches no pack).
    static inline std::array<std::string, 2> specialBonusProductIds350{};
    static inline std::array<std::string, 2> specialBonusProductIds370{};

    engine::Ref<engine::widgets::Button> closeButton;
    bool isWinterPromo = false;
    engine::Ref<engine::widgets::Label> secondTitle, specialTitle, specialTitleDescription;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    float rewardsOffset = 0;
    bool reverseScroll = false;

    void Set(std::shared_ptr<IAPStoreProduct> sp, const SceneTemplate& moreButton,
             bool shouldUpdateSize) override;
    void SetCloseButtonState(bool on);

protected:
    void Awake() override;
    void Update() override;
    void CloseWindow() override;
};

}  // namespace zolt
