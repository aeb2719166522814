/*
 * Fills and runs the view of one promotional pack. `ISet` loads the pack's assets, stores the pack
 * and calls `Fill`, while `IShown`, started by `OnEnable`, waits for `storeProduct` before it
 * starts the countdown. `storeProduct` is thus both the data and the signal between the two
 * routines, and `OnDisable` clears it. The countdown ticks through `UpdateTimer`, which ends the
 * offer at zero, and `ShowMore` hands the pack over to the store's details.
 */
#include "store/UIPromoPack.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Markup.h"
#include "store/IAPStoreProduct.h"
#include "store/PromoBundleAssets.h"
#include "store/PromoPackTimer.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPackItemListing.h"
#include "store/UIStore.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::EscapeSymbols;
using engine::widgets::Label;

constexpr const char* kBonusHidden = "Bonus amount not set. Hiding bonus display";

// An unset reference is skipped, here and in the two helpers below, so a scene need not wire every
// widget.
template <typename W>
void Paint(const engine::Ref<W>& widget, Color32 color) {
    if (W* w = widget.get()) w->SetColor(ToEngineColor(color));
}

void SetText(const engine::Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->SetText(text);
}

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

// Null when the hub, its scripts or the presenter is missing, so callers test the result.
UIPromoDisplay* Presenter() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiPromoDisplay.get() : nullptr;
}

}  // namespace

// Stops the load begun by an earlier `Set`, so that a slow bundle cannot finish late and overwrite
// the pack asked for last.
void UIPromoPack::Set(const std::string& promoPackName, std::shared_ptr<IAPStoreProduct> sp,
                      bool showCloseButton) {
    StopRoutine(set_);
    set_ = StartRoutine(ISet(promoPackName, std::move(sp), showCloseButton));
}

// Name and pack are taken by value because the routine suspends while the bundle loads; a
// reference to the caller's string could dangle by then.
engine::Routine UIPromoPack::ISet(std::string promoPackName, std::shared_ptr<IAPStoreProduct> sp,
                                  bool showCloseButton) {
    PromoBundleAssets assets;
    co_await PromoBundleAssets::Load(promoPackName, assets);
    if (assets.image)
        if (engine::widgets::Texture* shown = promoPackImage.get()) shown->SetTexture(assets.image);
    if (assets.config) config = std::move(assets.config);
    // Assigned only after the load, since this is what releases the wait in `IShown`. `Fill`
    // follows with no suspension between, so the view is filled before the countdown starts. A
    // null pack leaves the texts as they were.
    storeProduct = std::move(sp);
    if (storeProduct) Fill(promoPackName, showCloseButton);
}

// Needs a non-null `storeProduct`. The order matters for the bonus: `ApplyConfig` sets it from the
// config first, and the pack's own bonus may then replace it further down.
void UIPromoPack::Fill(const std::string& promoPackName, bool showCloseButton) {
    const IAPStoreProduct& sp = *storeProduct;
    isWindowDisplay = showCloseButton;
    const std::string& language = engine::LocalizationManager::Instance().CurrentLanguage();
    const PromoPackConfig shown = config.value_or(PromoPackConfig{});
    SetText(titleText, EscapeSymbols(PromoPackConfig::ForLanguage(shown.specialTitle, language)));
    SetText(descriptionText,
            EscapeSymbols(PromoPackConfig::ForLanguage(shown.specialTitleDescription, language)));

    // Widened to 64 bits before the multiplication, so a large daily amount over many days does
    // not overflow. 100 gold a day for 30 days gives 3000.
    const std::int64_t totalGold = std::int64_t{sp.GoldAmount} * sp.DaysSubscription;
    // The two-line daily gold header is for packs that give gold per day and no gold at once. With
    // 100 gold for 30 days it names 100, 30 and the total of 3000; any other pack shows its name.
    if (sp.DaysSubscription > 0 && sp.OneTimeGoldAmount < 1 && sp.GoldAmount != 0) {
        std::string first = ScriptLocalization::Replace(ScriptLocalization::SubscriptionPackTitle1(),
                                                        "{DAILY_GOLD}",
                                                        std::to_string(sp.GoldAmount));
        std::string second = ScriptLocalization::SubscriptionPackTitle2();
        second = ScriptLocalization::Replace(std::move(second), "{DAYS}",
                                             std::to_string(sp.DaysSubscription));
        second = ScriptLocalization::Replace(std::move(second), "{TOTAL_GOLD}",
                                             Utils::FormatNumber(totalGold));
        SetText(contentHeaderText, first + "\n" + second);
    } else {
        SetText(contentHeaderText, EscapeSymbols(sp.PackName));
    }
    SetText(priceText, EscapeSymbols(sp.Price));
    if (engine::widgets::Button* more = showMoreButton.get())
        more->onClick.Set([self = engine::Ref<UIPromoPack>(this)] {
            if (UIPromoPack* view = self.get()) view->ShowMore();
        });
    if (engine::widgets::Button* close = closeButton.get()) {
        // Bound here rather than at creation, when the scene has not wired the button yet.
        close->onClick.Set([] {
            if (UIPromoDisplay* presenter = Presenter()) presenter->Hide();
        });
        close->gameObject().SetActive(showCloseButton);
    }

    AddListings();
    ApplyConfig();

    bool subscriptionMode = false;
    if (sp.DaysSubscription != 0) {
        // A pack with days but no daily gold still gets its header text set, yet stays in
        // promotion mode, where `SetMode` makes the strips transparent.
        subscriptionMode = sp.GoldAmount >= 1;
        if (subscriptionMode) {
            std::string info = ScriptLocalization::SubscriptionPackInfo();
            info = ScriptLocalization::Replace(
                std::move(info), "{TOTAL_GOLD_AMOUNT}",
                Utils::FormatNumber(totalGold) + " " + ScriptLocalization::Gold());
            info = ScriptLocalization::Replace(std::move(info), "{NUMBER}",
                                               std::to_string(sp.DaysSubscription));
            SetText(extraInfoText, info);
        }
        SetText(subscriptionHeaderText, ScriptLocalization::SubscritionHeader());
    }
    SetMode(subscriptionMode);

    // A limit of 0 means no ribbon unless the config asks for one.
    SetShown(ribbonDisplay, shown.showOneTimeOnly || sp.Limit != 0);
    if (sp.Limit > 1) {
        // With a limit of 5 and 3 bought, 2 are left, and the counter shows only if
        // `ShowThreshold` is 2 or more. A limit of 1 or less takes the other branch, with the
        // one-time text and no counter.
        const std::int32_t left = sp.Limit - sp.PurchasedCount;
        SetText(availableText, ScriptLocalization::LimitedOfferPromoText());
        SetText(packsLeftText, ScriptLocalization::Replace(ScriptLocalization::PromoPacksLeft(),
                                                           "{LIMIT}", std::to_string(left)));
        SetShown(packsLeftDisplay, sp.ShowThreshold >= left);
    } else {
        SetText(availableText, ScriptLocalization::OneTimeOnlyPromoText());
        SetShown(packsLeftDisplay, false);
    }
    // Without this flag, or with `ShowBonus` set and an empty amount, the bonus stays as
    // `ApplyConfig` left it.
    if (sp.GetShowBonusAndAmountFromJson) {
        if (!sp.ShowBonus) {
            engine::Log::Warning(kBonusHidden);
            SetShown(bonusDisplay, false);
        } else if (!sp.BonusAmount.empty()) {
            SetShown(bonusDisplay, true);
            SetText(bonusText,
                    EscapeSymbols(sp.BonusAmount) + "% " + ScriptLocalization::BonusItemsStore());
        }
    }
    gameObject().SetName("Promo pack: " + promoPackName);
    if (Label* note = limitInfo.get()) {
        note->gameObject().SetActive(shown.showLimit);
        note->SetText(shown.limitType == PromoPackConfig::LimitType::Daily
                          ? ScriptLocalization::IncrementalPacksDailyLimit()
                          : ScriptLocalization::IncrementalPacksLifetimeLimit());
    }
}

// Rebuilds the rows from nothing, so filling the view again does not add to the old ones.
void UIPromoPack::AddListings() {
    engine::widgets::Grid* grid = itemListingGrid.get();
    if (!grid) return;
    // The old rows are destroyed at once because the loop ends only when the child count falls to
    // 0; a deferred destroy would leave the count unchanged and the loop running.
    GameObject& rows = grid->gameObject();
    while (rows.childCount() > 0) engine::Object::DestroyImmediate(rows.GetChild(0));
    const auto& offered = storeProduct->ProductOffering;
    const int most = isFullscreen ? kFullscreenLastListing : kRowLastListing;
    // `last` is an inclusive index. 5 offered items in a list row give min(2, 4) = 2, so 3 rows;
    // an empty offer gives -1 and no rows.
    const int last = std::min(most, static_cast<int>(offered.size()) - 1);
    const engine::Color color =
        ToEngineColor(config.value_or(PromoPackConfig{}).itemListingTextColor);
    for (int i = 0; i <= last && itemListingTemplate; ++i) {
        GameObject* row = itemListingTemplate(rows);
        auto* listing = row ? row->GetComponent<UIPromoPackItemListing>() : nullptr;
        if (!listing) continue;
        const StoreProductDisplay& entry = *offered[static_cast<std::size_t>(i)];
        listing->Set(entry.displayIcon, entry.displayText, entry.displayAmount, color);
        // The separator divides two rows, so the last one goes without.
        if (i == last) SetShown(listing->separator, false);
        if (auto* widget = row->GetComponent<engine::widgets::Widget>(); widget && anchor) {
            // Insets the row by 20 from both sides of `anchor`: against an anchor 300 wide, the
            // row is 260 wide.
            widget->leftAnchor.Set(anchor.get(), 0, 20);
            widget->rightAnchor.Set(anchor.get(), 1, -20);
            widget->UpdateAnchors();
        }
    }
    grid->Reposition();
}

void UIPromoPack::ApplyConfig() {
    if (!config) {
        engine::Log::Error("Promo pack config not loaded.");
        return;
    }
    const PromoPackConfig& c = *config;
    // The config must both hold an amount and ask for the bonus; otherwise the display is hidden
    // here.
    if (c.bonusAmount.empty() || !c.showBonus) {
        engine::Log::Warning(kBonusHidden);
        SetShown(bonusDisplay, false);
    } else {
        SetShown(bonusDisplay, true);
        SetText(bonusText, EscapeSymbols(c.bonusAmount) + "% " +
                               ScriptLocalization::BonusItemsStore());
    }
    Paint(outerBorder, c.outerBorderColor);
    Paint(titleText, c.titleTextColor);
    Paint(descriptionText, c.descriptionTextColor);
    Paint(contentBorder, c.contentBorderColor);
    Paint(contentHeaderText, c.contentHeaderTextColor);
    Paint(contentHeader, c.contentHeaderBackgroundColor);
    Paint(contentBody, c.contentBodyBackgroundColor);
    Paint(subscriptionHeader, c.subscriptionHeaderBackgroundColor);
    Paint(subscriptionHeaderText, c.subscriptionTextColor);
    Paint(extraInfo, c.extraInfoBackgroundColor);
    Paint(extraInfoText, c.extraInfoTextColor);
}

// Shows or collapses the two subscription strips. They are shrunk to a height of 2 and made
// transparent, not deactivated, so they remain active widgets in both modes.
void UIPromoPack::SetMode(bool subscription) {
    for (engine::widgets::Sprite* strip : {extraInfo.get(), subscriptionHeader.get()}) {
        if (!strip) continue;
        strip->SetHeight(subscription ? 35 : 2);
        strip->SetAlpha(subscription ? 1.0f : 0.0f);
        // Zero offsets put both sides flush with their anchors, and `UpdateAnchors` then applies
        // them.
        strip->leftAnchor.absolute = 0;
        strip->rightAnchor.absolute = 0;
        strip->UpdateAnchors();
    }
}

// The alpha starts at 0 so that the fade in `IShown` has something to rise from. `subscribed_`
// keeps the handler from being added twice.
void UIPromoPack::OnEnable() {
    if (engine::widgets::Widget* widget = uiWidget.get()) widget->SetAlpha(0);
    StartRoutine(IShown());
    if (!subscribed_) {
        IAPStoreProduct::offerStatusChanged.Add(this, &UIPromoPack::OnOfferStatusChanged);
        subscribed_ = true;
    }
}

engine::Routine UIPromoPack::IShown() {
    co_await engine::EndOfFrame();
    if (engine::widgets::Widget* widget = uiWidget.get())
        engine::Tweens::AlphaTo(*widget, 1.0f, 0.3f);
    // The view can be enabled long before its pack is loaded, so everything that reads the pack
    // comes after this wait.
    co_await engine::Until([this] { return storeProduct != nullptr; });
    if (engine::widgets::Widget* widget = uiWidget.get()) widget->UpdateAnchors();
    SetShown(timerDisplay, storeProduct->HasTimer);
    if (storeProduct->HasTimer) StartCountdown();
}

// Undoes `OnEnable`: the event holds `this`, so the handler must be removed along with the
// repeating timer.
void UIPromoPack::OnDisable() {
    CancelInvoke(kTimer);
    if (subscribed_) {
        IAPStoreProduct::offerStatusChanged.Remove(this, &UIPromoPack::OnOfferStatusChanged);
        subscribed_ = false;
    }
    // The next showing waits for the pack it is set with, not this one.
    storeProduct = nullptr;
}

// Needs a non-null pack. Only an asset bundle pack with a positive `FakeTimerDuration` replaces
// the pack's own expiry time.
void UIPromoPack::StartCountdown() {
    promoEndTime = storeProduct->ExpireTime;
    const auto* promo = dynamic_cast<const IAPStoreProductAssetBundle*>(storeProduct.get());
    if (promo && promo->FakeTimerDuration > 0)
        promoEndTime = PromoPackTimer::PeriodEnd(promoPackNameID, promo->FakeTimerDuration);
    // Cancelled first, so that a second call does not leave two timers ticking.
    CancelInvoke(kTimer);
    InvokeRepeating(kTimer, [this] { UpdateTimer(); }, 0.001, 1);
}

void UIPromoPack::UpdateTimer() {
    if (!storeProduct) return;
    // Measured against server time and kept in fractions of a second. With 0.4 s left the pack is
    // still on offer; the next tick, a second later, finds about -0.6, shows 0 and ends it.
    const auto remaining =
        std::chrono::duration_cast<std::chrono::duration<double>>(promoEndTime - Utils::ServerNow())
            .count();
    SetText(timerText, Utils::FormatTime(static_cast<float>(std::max(remaining, 0.0))));
    if (remaining <= 0) {
        // A view shown as a list row has no presenter to close, so only the window display asks
        // for the hide.
        if (isWindowDisplay)
            if (UIPromoDisplay* presenter = Presenter()) presenter->Hide();
        CancelInvoke(kTimer);
        storeProduct->IsAvailable(false);
    }
    if (!storeProduct) return;  // the hide may have let it go
    // Read again after the expiry above, so the same tick that ends the offer also hides the buy
    // button and the timer.
    const bool available = storeProduct->IsAvailable();
    if (engine::widgets::Button* buy = buyPackButton.get())
        buy->gameObject().SetActive(available);
    SetShown(timerDisplay, available);
}

// The event is shared by the packs, so changes to another product's id are ignored.
void UIPromoPack::OnOfferStatusChanged(const std::string& productId) {
    if (storeProduct && storeProduct->ProductId == productId) ShowBuyButton();
}

void UIPromoPack::ShowBuyButton() {
    if (engine::widgets::Button* buy = buyPackButton.get())
        buy->gameObject().SetActive(storeProduct && storeProduct->IsAvailable());
}

// Opens the pack's details, titled with the config's special title in the player's language or,
// when that is empty, with the pack's name.
void UIPromoPack::ShowMore() {
    if (!storeProduct) return;
    const std::string& language = engine::LocalizationManager::Instance().CurrentLanguage();
    std::string title = PromoPackConfig::ForLanguage(
        config.value_or(PromoPackConfig{}).specialTitle, language);
    if (title.empty()) title = storeProduct->PackName;
    GameManager* hub = GameManager::Instance();
    UIStore* store = hub && hub->uiScripts ? hub->uiScripts->store.get() : nullptr;
    if (!store) {
        engine::Log::Warning("promo pack: no store window for the details");
        return;
    }
    // Hiding the presenter leads to `OnDisable`, which clears `storeProduct`; this copy keeps the
    // pack for the store.
    const std::shared_ptr<IAPStoreProduct> pack = storeProduct;
    // A list row opens the details window directly, without touching the presenter or the store's
    // `showProducts` flag.
    if (!isWindowDisplay) {
        store->SetProduct(pack, std::move(title), /*isAutoRenewableSubscription=*/false);
        store->ShowDetailsWindow();
        return;
    }
    if (UIPromoDisplay* presenter = Presenter()) presenter->Hide();
    // The daily reward window goes at the end of the frame, on the hub: this view is closing.
    hub->StartRoutine([]() -> engine::Routine {
        // The lambda captures nothing, because the temporary that would hold the captures is gone
        // when the routine resumes. The hub and its windows are therefore looked up and tested
        // again after the wait.
        co_await engine::EndOfFrame();
        GameManager* running = GameManager::Instance();
        if (running && running->uiWindows && running->uiWindows->dailyRewardsModal)
            running->uiWindows->dailyRewardsModal->gameObject().SetActive(false);
    }());
    // Flag and product must be set before the store window is shown, since `UIStore::OnEnable`
    // reads `showProducts` to choose between the list and the details.
    store->showProducts = false;
    store->SetProduct(pack, std::move(title), /*isAutoRenewableSubscription=*/false);
    if (hub->uiWindows && hub->uiWindows->store)
        UIWindow::Show(hub->uiWindows->store.get(), /*hideLauncherWindow=*/true);
}

}  // namespace zolt
