// `UIPromoPack`: the view of a promotional pack, as a row of the store list and full screen in
// the presenter (`UIPromoDisplay`). `Set` starts `ISet`, which waits for the pack's bundle, takes
// its "config" (a text asset, `PromoPackConfig`) and "image" (a PNG texture) when the bundle has
// them (anything else counts as none, and the view's own config stays), then fills the view: the
// title and description in the player's language, the content header, the price, the offered rows
// (up to 8 full screen, 3 in a row), the config's colours and bonus, the subscription or promotion
// mode, the limit ribbon, the packs left and the limit note, the pack's own bonus.
//
// Shown: the view fades in after the frame; once it has a pack, the timer shows for a pack with a
// timer and its countdown runs (0.001 s, then every second) to the pack's end, or for a pack with
// a fake timer to the end of its repeating period (`PromoPackTimer`); at 0 the pack is no longer
// available (the buy button and the timer hide) and a full-screen view closes the presenter. The
// buy button follows `offerStatusChanged` of its pack. Hidden: the countdown stops and the pack is
// let go, so the next showing waits for its own. The close button hides the presenter. Server and
// catalogue texts are escaped for the labels' markup. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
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

#include <memory>
#include <optional>
#include <string>

#include "data/DateTime.h"

namespace zolt {

class IAPStoreProduct;

class UIPromoPack : public engine::Component {
public:
    static constexpr const char* kTimer = "UpdateTimer";
    static constexpr int kFullscreenLastListing = 7;
    static constexpr int kRowLastListing = 2;

    // The scene's config, replaced by the bundle's.
    std::optional<PromoPackConfig> config = PromoPackConfig{};
    bool isFullscreen = false;
    engine::Ref<engine::widgets::Label> titleText, descriptionText, contentHeaderText,
        subscriptionHeaderText, extraInfoText, bonusText, priceText, timerText, availableText,
        packsLeftText, limitInfo;
    engine::Ref<engine::widgets::Sprite> outerBorder, contentBorder, contentHeader, contentBody,
        subscriptionHeader, extraInfo;
    engine::Ref<engine::widgets::Texture> promoPackImage;
    engine::Ref<engine::GameObject> ribbonDisplay, packsLeftDisplay, bonusDisplay, timerDisplay;
    engine::Ref<engine::widgets::Grid> itemListingGrid;
    SceneTemplate itemListingTemplate;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<engine::widgets::Button> showMoreButton, buyPackButton, closeButton;

    std::shared_ptr<IAPStoreProduct> storeProduct;
    bool isWindowDisplay = false;
    engine::Ref<engine::widgets::Widget> uiWidget;
    DateTime promoEndTime = kZeroDateTime;
    std::string promoPackNameID;

    void Set(const std::string& promoPackName, std::shared_ptr<IAPStoreProduct> sp,
             bool showCloseButton);
    engine::Routine ISet(std::string promoPackName, std::shared_ptr<IAPStoreProduct> sp,
                         bool showCloseButton);
    void UpdateTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IShown();
    void Fill(const std::string& promoPackName, bool showCloseButton);
    void AddListings();
    void ApplyConfig();
    void SetMode(bool subscription);
    void StartCountdown();
    void ShowMore();
    void OnOfferStatusChanged(const std::string& productId);
    void ShowBuyButton();

    engine::RoutineHandle set_;
    bool subscribed_ = false;
};

}  // namespace zolt
