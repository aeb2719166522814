// `UIAutoRenewableSubscriptionPromoPack`: the promotional view of an auto-renewable subscription
// pack, shown full screen by the promotion presenter (with a close button) or as a store row. It
// shows the bundle's artwork, title and description in the player's language (its config), the
// texts of the pack's mode (a new subscription, a streak that can still be continued, or the
// first month again once the streak has lapsed), on the left the perks and permanent bonuses at
// the shown month's values, on the right the daily rewards (at most 8 rows a side full screen,
// 3 in a row), the price, the bonus ribbon and a countdown.
//
// The countdown runs to the pack's end, or through the repeating fake-timer period of the pack's
// bundle; when it is over a full-screen view closes the presenter and the pack stops being
// available. The buy button shows exactly while the pack is available; it is the platform
// store's purchase (what it gives arrives by the server's pushes). The more button opens the
// store's subscription details panel on the pack. The player's name in the continue-streak
// header is escaped. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Texture.h"
#include "engine/widgets/Widget.h"
#include "store/PromoPackConfig.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class IAPStoreProductAssetBundle;

class UIAutoRenewableSubscriptionPromoPack : public engine::Component {
public:
    static constexpr const char* kTimer = "UpdateTimer";
    static constexpr std::int32_t kFullScreenRows = 8;
    static constexpr std::int32_t kRowRows = 3;
    static constexpr float kFadeSeconds = 0.3f;

    std::shared_ptr<IAPStoreProductAssetBundle> storeProduct;
    std::string promoPackNameID;
    PromoPackConfig config;
    bool isWindowDisplay = false;
    bool isFullScreen = false;
    std::int32_t maxRows = kRowRows;
    std::int32_t month = 0;
    DateTime promoEndTime = kZeroDateTime;

    engine::Ref<engine::widgets::Label> titleText, descriptionText, contentHeaderText,
        priceDetailsText, purchaseLabelText, priceText, timerText, bonusText;
    engine::Ref<engine::widgets::Sprite> outerBorder, contentBorder, contentHeader, contentBody;
    engine::Ref<engine::widgets::Texture> promoPackImage;
    engine::Ref<engine::GameObject> ribbonDisplay, bonusDisplay, timerDisplay;
    engine::Ref<engine::widgets::Grid> buffsGrid, dailyBonusesGrid;
    SceneTemplate leftSideListingTemplate, rightSideListingTemplate;
    engine::Ref<engine::widgets::Widget> anchor;
    engine::Ref<engine::widgets::Button> showMoreButton, buyPackButton, closeButton, infoButton;

    // Fills the view for the pack (the routine waits for the pack's bundle).
    void Set(std::string bundleName, std::shared_ptr<IAPStoreProductAssetBundle> pack,
             bool showCloseButton);
    engine::Routine ISet(std::string bundleName, std::shared_ptr<IAPStoreProductAssetBundle> pack,
                         bool showCloseButton);
    void UpdateTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindButtons();
    void SetModeTexts();
    void FillListings();
    void ApplyConfig();
    void ShowBuyButton();
    void OfferStatusChanged(const std::string& productId);
    void ShowMore();
    void StartCountdown();
    engine::Routine WaitForPack();
    bool listening_ = false;
};

}  // namespace zolt
