/*
 * Fills a subscription pack's promotional view in two strands that meet at storeProduct. Set
 * starts ISet, which loads the bundle, stores the pack and then writes texts, rows and colours;
 * OnEnable starts WaitForPack, which sleeps until that pack is there and then runs the countdown
 * if the pack has one. SetModeTexts picks the month whose values FillListings draws, so it must
 * run first. Both the one-second tick and the offer status event end in ShowBuyButton, which asks
 * the pack itself whether it is available. OnDisable cancels the tick and drops the event; the
 * next OnEnable subscribes afresh and waits for the pack again.
 */
#include "store/UIAutoRenewableSubscriptionPromoPack.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "store/IAPStoreProduct.h"
#include "store/PromoBundleAssets.h"
#include "store/PromoPackTimer.h"
#include "store/StoreProductDisplay.h"
#include "store/UIAutoRenewableSubscriptionInfoModal.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPackItemListing.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::Label;

// Gap kept at the outer sides of the two columns and at both ends of a row within its grid.
constexpr int kListingInset = 5;

// This helper and those below skip a part the scene leaves unset, so a layout lacking some label
// still gets the rest filled.
void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

void SetShown(const engine::Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->SetActive(on);
}

void SetShown(const engine::Ref<engine::widgets::Button>& button, bool on) {
    if (engine::widgets::Button* b = button.get()) b->gameObject().SetActive(on);
}

void SetShown(const engine::Ref<Label>& label, bool on) {
    if (Label* l = label.get()) l->gameObject().SetActive(on);
}

template <typename W>
void Colour(const engine::Ref<W>& widget, Color32 colour) {
    if (W* w = widget.get()) w->SetColor(ToEngineColor(colour));
}

// Null while the hub or its scripts are missing, which HidePresenter takes as nothing to hide.
UIPromoDisplay* Presenter() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiPromoDisplay.get() : nullptr;
}

void HidePresenter() {
    if (UIPromoDisplay* presenter = Presenter()) presenter->Hide();
}

}  // namespace

void UIAutoRenewableSubscriptionPromoPack::Set(std::string bundleName,
                                               std::shared_ptr<IAPStoreProductAssetBundle> pack,
                                               bool showCloseButton) {
    // Copied before the next line moves the string away; StartCountdown later needs this name to
    // find the fake timer's period.
    promoPackNameID = bundleName;
    StartRoutine(ISet(std::move(bundleName), std::move(pack), showCloseButton));
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// could dangle across the wait for the bundle.
engine::Routine UIAutoRenewableSubscriptionPromoPack::ISet(
    std::string bundleName, std::shared_ptr<IAPStoreProductAssetBundle> pack,
    bool showCloseButton) {
    PromoBundleAssets assets;
    co_await PromoBundleAssets::Load(bundleName, assets);
    // Without a config the previous artwork and config stay, and the view is still filled from the
    // pack.
    if (assets.config) {
        if (engine::widgets::Texture* artwork = promoPackImage.get())
            artwork->SetTexture(assets.image);
        config = std::move(*assets.config);
    }
    // The close button stands for the presenter's window: this flag later decides whether ShowMore
    // and the end of the countdown hide the presenter.
    isWindowDisplay = showCloseButton;
    // Storing the pack releases WaitForPack, so it comes after the bundle has loaded. A null pack
    // ends the routine with texts and rows untouched.
    storeProduct = std::move(pack);
    if (!storeProduct) co_return;
    const IAPStoreProductAssetBundle& p = *storeProduct;

    SetModeTexts();
    const std::string& language = engine::LocalizationManager::Instance().CurrentLanguage();
    SetText(titleText, engine::widgets::EscapeSymbols(
                           PromoPackConfig::ForLanguage(config.specialTitle, language)));
    SetText(descriptionText, engine::widgets::EscapeSymbols(PromoPackConfig::ForLanguage(
                                 config.specialTitleDescription, language)));
    SetText(priceText, engine::widgets::EscapeSymbols(p.Price));
    BindButtons();
    SetShown(closeButton, showCloseButton);
    FillListings();
    // Runs before the pack's own bonus is looked at, since it sets the same display from the
    // config and would otherwise undo it.
    ApplyConfig();
    // A bonus the pack's record names overrides the config's.
    if (p.GetShowBonusAndAmountFromJson) {
        // A record that asks for a bonus but gives no amount falls through both branches and keeps
        // what ApplyConfig chose.
        if (p.ShowBonus && !p.BonusAmount.empty()) {
            SetText(bonusText, engine::widgets::EscapeSymbols(p.BonusAmount) + "% " +
                                   ScriptLocalization::BonusItemsStore());
            SetShown(bonusDisplay, true);
        } else if (!p.ShowBonus) {
            SetShown(bonusDisplay, false);
        }
    }
}

// Picks one of three modes from the pack's subscription history and sets month along with it:
// never subscribed gives 0, a streak still open gives its length, a lapsed one gives 0 again.
// Needs storeProduct set, which ISet sees to.
void UIAutoRenewableSubscriptionPromoPack::SetModeTexts() {
    const IAPStoreProductAssetBundle& p = *storeProduct;
    const std::string laterPrice = ScriptLocalization::Replace(
        ScriptLocalization::autoRenewableSubscriptionLaterPrice(), "{PRICE}",
        engine::widgets::EscapeSymbols(p.Price));
    if (!p.WasSubscribedBefore()) {
        month = 0;
        SetText(contentHeaderText, ScriptLocalization::autoRenewableSubscription1stMonthBenefits());
        SetShown(priceDetailsText, true);
        SetText(priceDetailsText, laterPrice);
        SetText(purchaseLabelText, ScriptLocalization::autoRenewableSubscriptionSubscribe());
        SetText(priceText, ScriptLocalization::autoRenewableSubscriptionOneWeekFree());
        return;
    }
    // StreakExtension is in seconds: 172800 keeps the streak open for two days after the last
    // subscription date. At that exact moment it has already lapsed, as the comparison is strict.
    const DateTime streakEnd = p.LastSubscriptionDate + std::chrono::seconds(p.StreakExtension);
    if (Utils::ServerNow() < streakEnd) {
        month = p.Streak;
        // Without a user or a name the placeholder is replaced by an empty string.
        const User* user = Game::Instance().User.get();
        const std::string name = user && user->Name() ? *user->Name() : std::string();
        SetText(contentHeaderText,
                ScriptLocalization::Replace(ScriptLocalization::autoRenewableSubscriptionCustomBenefits(),
                                            "{PLAYER_NAME}", engine::widgets::EscapeSymbols(name)));
        SetShown(priceDetailsText, true);
        SetText(priceDetailsText,
                ScriptLocalization::Replace(
                    ScriptLocalization::autoRenewableSubscriptionBenefitsInformation(),
                    "{MONTHS_SUBSCRIBED}", std::to_string(month)));
        SetText(purchaseLabelText, ScriptLocalization::autoRenewableSubscriptionReSubscribe());
        return;
    }
    month = 0;
    SetText(contentHeaderText, ScriptLocalization::autoRenewableSubscription1stMonthBenefits());
    // Hiding the line also covers text that an earlier fill in another mode left in it.
    SetShown(priceDetailsText, false);
    SetText(purchaseLabelText, ScriptLocalization::autoRenewableSubscriptionSubscribe());
}

// Rebuilds both columns from nothing, so a second Set doesn't pile new rows on old ones. Needs
// storeProduct, config and month in place.
void UIAutoRenewableSubscriptionPromoPack::FillListings() {
    const IAPStoreProductAssetBundle& p = *storeProduct;
    engine::widgets::Grid* left = buffsGrid.get();
    engine::widgets::Grid* right = dailyBonusesGrid.get();
    for (engine::widgets::Grid* grid : {left, right}) {
        if (!grid || GameManager::isShuttingDown) continue;
        // Takes the first child until none is left, which needs the immediate destroy: a deferred
        // one would leave the count unchanged and the loop would not end.
        GameObject& holder = grid->gameObject();
        while (holder.childCount() > 0) engine::Object::DestroyImmediate(holder.GetChild(0));
    }
    // The two columns split the anchor's width in half: on a side 400 wide the left grid runs from
    // 5 to 200 and the right one from 200 to 395.
    if (engine::widgets::Widget* side = anchor.get()) {
        GameObject* target = &side->gameObject();
        if (left) {
            if (auto* widget = left->gameObject().GetComponent<engine::widgets::Widget>()) {
                widget->leftAnchor.Set(target, 0, kListingInset);
                widget->rightAnchor.Set(target, 0.5f, 0);
                widget->UpdateAnchors();
            }
        }
        if (right) {
            if (auto* widget = right->gameObject().GetComponent<engine::widgets::Widget>()) {
                widget->leftAnchor.Set(target, 0.5f, 0);
                widget->rightAnchor.Set(target, 1, -kListingInset);
                widget->UpdateAnchors();
            }
        }
    }
    maxRows = isFullScreen ? kFullScreenRows : kRowRows;
    const auto cap = static_cast<std::size_t>(maxRows);

    // Borrowed pointers: the pack's lists own the rows, and storeProduct keeps the pack while this
    // call uses them.
    std::vector<const StoreProductDisplay*> leftRows;
    for (const auto& row : p.PerksOffering)
        if (row) leftRows.push_back(row.get());
    // Permanent bonuses take the places the perks leave. With a cap of 3, two perks and four
    // bonuses give both perks and the first bonus.
    if (leftRows.size() < cap) {
        for (const auto& row : p.PermanentBuffsOffering)
            if (row) leftRows.push_back(row.get());
        if (leftRows.size() > cap) leftRows.resize(cap);
    }
    std::vector<const StoreProductDisplay*> rightRows;
    for (const auto& row : p.ProductOffering)
        if (row && rightRows.size() < cap) rightRows.push_back(row.get());

    const engine::Color colour = ToEngineColor(config.itemListingTextColor);
    // Builds one column for either side; fill is the part that differs. An unset grid or template
    // draws nothing, and a copy without a listing component is passed over.
    const auto add = [](engine::widgets::Grid* grid, const SceneTemplate& made,
                        const std::vector<const StoreProductDisplay*>& rows, auto&& fill) {
        if (!grid || !made) return;
        UIPromoPackItemListing* last = nullptr;
        for (const StoreProductDisplay* row : rows) {
            GameObject* object = made(grid->gameObject());
            auto* listing = object ? object->GetComponent<UIPromoPackItemListing>() : nullptr;
            if (!listing) continue;
            object->SetActive(true);
            fill(*listing, *row);
            if (auto* widget = object->GetComponent<engine::widgets::Widget>()) {
                widget->leftAnchor.Set(&grid->gameObject(), 0, kListingInset);
                widget->rightAnchor.Set(&grid->gameObject(), 1, -kListingInset);
                widget->UpdateAnchors();
            }
            last = listing;
        }
        // Here last is the latest row really filled, so the bottom row loses its separator even
        // when the final entries were passed over. The grid is laid out once its rows are in.
        if (last && last->separator) last->separator->SetActive(false);
        grid->Reposition();
    };
    add(left, leftSideListingTemplate, leftRows,
        [&](UIPromoPackItemListing& listing, const StoreProductDisplay& row) {
            // The value depends on the chosen month, so an open streak of 4 asks for the amounts
            // of month 4; the daily rewards on the right use one fixed amount.
            listing.SetLeftSide(row.id, row.isPerk, row.displayIcon, row.displayText,
                                row.GetDisplayAmountForMonth(month), row.multiplierString, colour);
        });
    add(right, rightSideListingTemplate, rightRows,
        [&](UIPromoPackItemListing& listing, const StoreProductDisplay& row) {
            listing.SetRightSide(row.id, row.isPerk, row.displayIcon, row.displayText,
                                 row.displayAmount, colour);
        });
}

void UIAutoRenewableSubscriptionPromoPack::ApplyConfig() {
    // Both the flag and an amount are needed: showBonus with an empty amount hides the bonus,
    // while an amount of 25 reads as 25% before the store's term.
    if (config.bonusAmount.empty() || !config.showBonus) {
        SetShown(bonusDisplay, false);
    } else {
        SetShown(bonusDisplay, true);
        SetText(bonusText, engine::widgets::EscapeSymbols(config.bonusAmount) + "% " +
                               ScriptLocalization::BonusItemsStore());
    }
    Colour(outerBorder, config.outerBorderColor);
    Colour(titleText, config.titleTextColor);
    Colour(descriptionText, config.descriptionTextColor);
    Colour(contentBorder, config.contentBorderColor);
    Colour(contentHeaderText, config.contentHeaderTextColor);
    Colour(contentHeader, config.contentHeaderBackgroundColor);
    Colour(contentBody, config.contentBodyBackgroundColor);
    SetShown(ribbonDisplay, config.showOneTimeOnly);
}

void UIAutoRenewableSubscriptionPromoPack::BindButtons() {
    if (engine::widgets::Button* more = showMoreButton.get())
        more->onClick.Set([this] { ShowMore(); });
    if (engine::widgets::Button* close = closeButton.get()) close->onClick.Set([] { HidePresenter(); });
    if (engine::widgets::Button* info = infoButton.get())
        info->onClick.Set([] {
            GameManager* hub = GameManager::Instance();
            if (auto* modal = hub && hub->uiModals
                                  ? hub->uiModals->uIAutoRenewableSubscriptionInfoModal.get()
                                  : nullptr)
                modal->Show();
        });
    if (engine::widgets::Button* buy = buyPackButton.get())
        buy->onClick.Set([this] {
            // The pack is read at the click, not when bound, so the purchase concerns the one held
            // at that moment.
            if (storeProduct) UIStoreIAPProduct::BuyPack(*storeProduct);
        });
}

void UIAutoRenewableSubscriptionPromoPack::ShowMore() {
    GameManager* hub = GameManager::Instance();
    UIStore* store = hub && hub->uiScripts ? hub->uiScripts->store.get() : nullptr;
    if (!store || !storeProduct) return;
    // Taken from the label, so the details panel carries the title shown here.
    const std::string title = titleText ? titleText->text() : std::string();
    if (isWindowDisplay) {
        HidePresenter();
        // Runs on the hub rather than on this view, whose presenter has just been hidden. The
        // panel goes in as a parameter because a coroutine keeps its own copy of parameters,
        // whereas captures would die with the temporary lambda.
        hub->StartRoutine([](engine::Ref<engine::widgets::Panel> daily) -> engine::Routine {
            co_await engine::EndOfFrame();
            if (daily) daily->gameObject().SetActive(false);
        }(hub->uiWindows ? hub->uiWindows->dailyRewardsModal : engine::Ref<engine::widgets::Panel>()));
        // The store gets its product before its window is shown, so the details are in place when
        // it opens.
        store->showProducts = false;
        store->SetProduct(storeProduct, title, /*isAutoRenewableSubscription=*/true);
        if (engine::widgets::Panel* window = hub->uiWindows ? hub->uiWindows->store.get() : nullptr)
            UIWindow::Show(window, /*hideLauncherWindow=*/true);
        return;
    }
    store->SetProduct(storeProduct, title, /*isAutoRenewableSubscription=*/true);
    store->ShowDetailsWindow();
}

void UIAutoRenewableSubscriptionPromoPack::OnEnable() {
    if (auto* widget = gameObject().GetComponent<engine::widgets::Widget>()) {
        // Zeroed now and faded in from the next frame; the Ref is looked at again after the wait
        // because the widget may be gone by then.
        widget->SetAlpha(0);
        StartRoutine([](engine::Ref<engine::widgets::Widget> faded) -> engine::Routine {
            co_await engine::NextFrame();
            if (engine::widgets::Widget* w = faded.get())
                engine::Tweens::AlphaTo(*w, 1, kFadeSeconds);
        }(widget));
    }
    // The flag keeps this view to a single subscription; OnDisable removes it with a delegate
    // built from the same object and method.
    if (!listening_) {
        IAPStoreProduct::offerStatusChanged.Add(
            this, &UIAutoRenewableSubscriptionPromoPack::OfferStatusChanged);
        listening_ = true;
    }
    month = 0;
    StartRoutine(WaitForPack());
}

void UIAutoRenewableSubscriptionPromoPack::OnDisable() {
    CancelInvoke(kTimer);
    if (listening_) {
        IAPStoreProduct::offerStatusChanged.Remove(
            Delegate<std::string>(this, &UIAutoRenewableSubscriptionPromoPack::OfferStatusChanged));
        listening_ = false;
    }
}

// Lets Set and the enabling come in either order. A pack without a timer hides the display and
// starts no tick.
engine::Routine UIAutoRenewableSubscriptionPromoPack::WaitForPack() {
    co_await engine::Until([this] { return storeProduct != nullptr; });
    SetShown(timerDisplay, storeProduct->HasTimer);
    if (!storeProduct->HasTimer) co_return;
    if (auto* widget = gameObject().GetComponent<engine::widgets::Widget>()) widget->UpdateAnchors();
    StartCountdown();
}

void UIAutoRenewableSubscriptionPromoPack::StartCountdown() {
    // The pack's expiry is the end unless a fake duration is given; then the period end worked out
    // for this bundle name replaces it.
    promoEndTime = storeProduct->ExpireTime;
    if (storeProduct->FakeTimerDuration != 0)
        promoEndTime = PromoPackTimer::PeriodEnd(promoPackNameID, storeProduct->FakeTimerDuration);
    // An earlier tick is cancelled first so that two don't run side by side. The first update
    // comes after 0.001 s, so the label needn't wait a full second for its text.
    CancelInvoke(kTimer);
    InvokeRepeating(
        kTimer, [this] { UpdateTimer(); }, 0.001, 1);
}

void UIAutoRenewableSubscriptionPromoPack::UpdateTimer() {
    if (!storeProduct) return;
    // Worked out anew from the server's clock at each tick, so a late tick adds no drift.
    const auto remaining =
        std::chrono::duration<double>(promoEndTime - Utils::ServerNow()).count();
    SetText(timerText, Utils::FormatTime(static_cast<float>(remaining)));
    // With ticks a second apart, 0.4 s left still counts as running and the next tick, at about
    // -0.6, ends it. The pack is marked unavailable before the calls below ask for its state, so
    // they act on the change in this same tick.
    if (remaining <= 0) {
        if (isWindowDisplay) HidePresenter();
        CancelInvoke(kTimer);
        storeProduct->IsAvailable(false);
    }
    ShowBuyButton();
    SetShown(timerDisplay, storeProduct->IsAvailable());
}

// No pack hides the button just as an unavailable one does.
void UIAutoRenewableSubscriptionPromoPack::ShowBuyButton() {
    SetShown(buyPackButton, storeProduct && storeProduct->IsAvailable());
}

// The event carries the id of the product that changed, so others are ignored. It also keeps the
// button right for packs without a timer, which have no tick to do it.
void UIAutoRenewableSubscriptionPromoPack::OfferStatusChanged(const std::string& productId) {
    if (storeProduct && storeProduct->ProductId == productId) ShowBuyButton();
}

}  // namespace zolt
