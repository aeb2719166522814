/*
 * Fills one store row from a pack and keeps its countdown and buy button current while the row is
 * enabled. `Set` stores the pack, writes the texts, grows the row for what it offers and, for a
 * timed pack, starts a repeating timer that runs `UpdateTimeLeft`. Expiry is written to the shared
 * pack object, and the static `offerStatusChanged` event tells rows about changes, each row
 * picking out its own product id. Enabling and disabling the component start and stop both the
 * timer and the event registration. The artwork variant runs the same `Set` first, then overrides
 * some labels and adds the automatic scroll.
 */
#include "store/UIStoreIAPProduct.h"

#include "data/Utils.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/InAppStore.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "store/IAPStoreProduct.h"
#include "store/StoreProductDisplay.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::Label;

constexpr int kRowInset = 15;
constexpr const char* kMoreEntryName = "ZZZZZZZ";

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

// Text from the server (or made from it) for a label that reads markup.
std::string Shown(std::string_view text) {
    return engine::widgets::EscapeSymbols(text);
}

// Relative 0 is the left edge of `anchorTo` and 1 its right edge, so over a 400 wide target the
// row spans 15 to 385. A row without a widget is left as it is.
void AnchorAcross(GameObject& row, GameObject& anchorTo) {
    if (auto* widget = row.GetComponent<engine::widgets::Widget>()) {
        widget->leftAnchor.Set(&anchorTo, 0, kRowInset);
        widget->rightAnchor.Set(&anchorTo, 1, -kRowInset);
        widget->UpdateAnchors();
    }
}

}  // namespace

// Each text ends in a space because the caller appends the translated bonus words directly. An id
// without a ribbon gives no value, which `Set` also uses to place the title and hide the bonus
// display.
std::optional<std::string> UIStoreIAPProduct::RibbonText(std::int32_t internalId) {
    switch (internalId) {
        case 2:
            return "+50% ";
        case 3:
            return "+150% ";
        case 6:
            return "+200% ";
        case 8:
            return "+180% ";
        case 10:
            return "+160% ";
        case 12:
            return "+250% ";
        case 13:
            return "+300% ";
        default:
            return std::nullopt;
    }
}

// Null when the template is empty or makes nothing. A child the template lacks is skipped, so
// templates may show only some of the three parts.
GameObject* UIStoreIAPProduct::AddOfferedRow(const SceneTemplate& rowTemplate, GameObject& parent,
                                             GameObject& anchorTo,
                                             const StoreProductDisplay& offered) {
    GameObject* row = rowTemplate ? rowTemplate(parent) : nullptr;
    if (!row) return nullptr;
    row->SetActive(true);
    AnchorAcross(*row, anchorTo);
    if (GameObject* name = row->Find("Name"))
        if (auto* label = name->GetComponent<Label>()) label->SetText(Shown(offered.displayText));
    if (GameObject* value = row->Find("Value"))
        if (auto* label = value->GetComponent<Label>())
            label->SetText(Shown(offered.displayAmount) + " x");
    if (GameObject* icon = row->Find("Icon"))
        if (auto* sprite = icon->GetComponent<engine::widgets::Sprite>())
            sprite->SetSpriteName(offered.displayIcon);
    return row;
}

// The callback holds its own copy of the back-end id and nothing of the pack or the row, so a list
// rebuild that destroys the row before the outcome arrives does not matter.
void UIStoreIAPProduct::BuyPack(const IAPStoreProduct& pack) {
    // The purchase is the platform store's; its goods come with the server's pushes.
    engine::sdk::InAppStore::Purchase(
        pack.ProductId, [id = pack.ProductBackEndId](engine::sdk::InAppStore::PurchaseOutcome o) {
            engine::Log::Info("Store pack {}: purchase {}", id, engine::sdk::ToString(o));
        });
}

// Expects a freshly copied row, as `UIStoreProducts::AddRow` gives it: heights and offered rows
// are added to what is already there, and nothing from an earlier call is removed. With
// `shouldUpdateSize` false the row keeps its template height.
void UIStoreIAPProduct::Set(std::shared_ptr<IAPStoreProduct> sp, const SceneTemplate& moreButton,
                            bool shouldUpdateSize) {
    storeProduct = std::move(sp);
    if (!storeProduct) return;
    const IAPStoreProduct& pack = *storeProduct;
    SetText(priceLabel, Shown(pack.Price));

    const std::optional<std::string> ribbon = RibbonText(pack.BackEndId());
    const bool subscription = pack.PackType == PackTypeEnum::Subscription;
    // With a ribbon the title sits 7 units higher; its two offsets stay 52 apart either way.
    // Subscription packs and templates without `rewardsGrid` keep the template's position.
    if (rewardsGrid && !subscription) {
        if (Label* title = titleLabel.get()) {
            title->topAnchor.absolute = ribbon ? -31 : -38;
            title->bottomAnchor.absolute = ribbon ? -83 : -90;
            title->UpdateAnchors();
        }
        if (ribbon) SetText(bonusLabel, *ribbon + ScriptLocalization::BonusItemsStore());
        if (GameObject* display = bonusDisplay.get()) display->SetActive(ribbon.has_value());
    }

    if (subscription) {
        SetText(titleLabel,
                ScriptLocalization::Replace(ScriptLocalization::SubscriptionPackTitle1(),
                                            "{DAILY_GOLD}", Utils::FormatNumber(pack.GoldAmount)));
        // `SpecialTitle` is the stem of two localization terms: a stem "Abc" looks up "AbcTease"
        // here and "AbcTitle" for the expiration label.
        SetText(subscriptionTitleLabel, ScriptLocalization::Translate(pack.SpecialTitle + "Tease"));
        SetText(expirationLabel, ScriptLocalization::Translate(pack.SpecialTitle + "Title"));
        std::string info = ScriptLocalization::Replace(ScriptLocalization::SubscriptionPackTitle2(),
                                                       "{DAYS}",
                                                       std::to_string(pack.DaysSubscription));
        // The total is multiplied in 64 bits, since a large daily amount times the days could pass
        // the 32-bit range. 100 gold a day for 30 days gives 3000.
        SetText(infoLabel, ScriptLocalization::Replace(
                               std::move(info), "{TOTAL_GOLD}",
                               Utils::FormatNumber(std::int64_t{pack.GoldAmount} *
                                                   std::int64_t{pack.DaysSubscription})));
    } else {
        SetText(titleLabel, Shown(pack.PackName));
    }

    auto* rowWidget = gameObject().GetComponent<engine::widgets::Widget>();
    const std::size_t offered = pack.ProductOffering.size();
    // Seven offered entries add 5 * 60 = 300 here, and the more entry below adds another 80.
    if (shouldUpdateSize && rowWidget)
        rowWidget->SetHeight(rowWidget->height() +
                             kOfferedRowHeight *
                                 static_cast<int>(std::min(offered, kMostOfferedRows)));

    // The label's parent is hidden, not just the label, so whatever else sits in that holder goes
    // with it.
    if (Label* timer = timerLabel.get(); timer && !pack.HasTimer)
        if (GameObject* holder = timer->gameObject().parent()) holder->SetActive(false);

    GameObject* under = rewardsGrid ? &rewardsGrid->gameObject()
                                    : trueRewardsGrid ? &trueRewardsGrid->gameObject() : nullptr;
    if (under) {
        // Counts the entries passed to `AddOfferedRow`, so null ones don't use up the five places.
        // The limit holds only with `rewardsGrid`, which wins when a template has both grids.
        std::size_t added = 0;
        for (const auto& entry : pack.ProductOffering) {
            if (rewardsGrid && added == kMostOfferedRows) break;
            if (!entry) continue;
            AddOfferedRow(addedRewardRow, *under, *under, *entry);
            ++added;
        }
    }
    if (rewardsGrid && offered > kMostOfferedRows) {
        if (shouldUpdateSize && rowWidget) rowWidget->SetHeight(rowWidget->height() + kMoreRowHeight);
        // Without a more template no entry is made and `moreButtonScript` stays null, which the
        // list takes as nothing to connect.
        if (GameObject* more = moreButton ? moreButton(rewardsGrid->gameObject()) : nullptr) {
            more->SetActive(true);
            more->SetName(kMoreEntryName);
            if (auto* widget = more->GetComponent<engine::widgets::Widget>())
                widget->SetHeight(kOfferedRowHeight);
            AnchorAcross(*more, rewardsGrid->gameObject());
            if (auto* label = more->GetComponentInChildren<Label>()) {
                label->SetFontSize(22);
                label->SetText(ScriptLocalization::More());
            }
            // Only kept here; `UIStoreProducts::AddRow` gives the button its click action after
            // `Set` returns.
            moreButtonScript = more->GetComponentInChildren<engine::widgets::Button>();
        }
    }
    // Laid out once all children exist, the more entry included.
    if (rewardsGrid) rewardsGrid->Reposition();
    if (trueRewardsGrid) trueRewardsGrid->Reposition();

    if (pack.HasTimer) {
        // Run at once so the label is right before the first tick, and also on an inactive row,
        // where the next call starts no timer and leaves that to `OnEnable`.
        UpdateTimeLeft();
        StartRepeatingUpdateTimeLeft();
    }
}

void UIStoreIAPProduct::StartRepeatingUpdateTimeLeft() {
    // Both `Set` and `OnEnable` come here; cancelling first keeps a single timer running.
    CancelInvoke(kTimer);
    if (!gameObject().activeInHierarchy()) return;
    InvokeRepeating(
        kTimer, [this] { UpdateTimeLeft(); }, 0.001, 1);
}

void UIStoreIAPProduct::UpdateTimeLeft() {
    if (!storeProduct) return;
    const std::int32_t left = storeProduct->TimeLeft();
    SetText(timerLabel, Utils::FormatTime(static_cast<float>(left)));
    // One second left still counts as on sale; 0 or less ends the offer. The artwork row's
    // `CloseWindow` clicks its close button, a plain row's does nothing.
    if (left < 1) {
        CloseWindow();
        storeProduct->IsAvailable(false);
    }
    ShowBuyButton();
    if (Label* timer = timerLabel.get()) timer->SetEnabled(storeProduct->IsAvailable());
}

// The event is shared by all rows, so other products' changes are dropped here. Despite the name
// it serves any kind of pack.
void UIStoreIAPProduct::CheckSubscriptionStatus(const std::string& productId) {
    if (storeProduct && storeProduct->ProductId == productId) ShowBuyButton();
}

void UIStoreIAPProduct::ShowBuyButton() {
    if (engine::widgets::Button* buy = buyButton.get(); buy && storeProduct)
        buy->gameObject().SetActive(storeProduct->IsAvailable());
}

// The flag keeps one registration per row however often this is called.
void UIStoreIAPProduct::Subscribe() {
    if (subscribed_) return;
    IAPStoreProduct::offerStatusChanged.Add(this, &UIStoreIAPProduct::CheckSubscriptionStatus);
    subscribed_ = true;
}

void UIStoreIAPProduct::Unsubscribe() {
    if (!subscribed_) return;
    IAPStoreProduct::offerStatusChanged.Remove(
        Delegate<std::string>(this, &UIStoreIAPProduct::CheckSubscriptionStatus));
    subscribed_ = false;
}

void UIStoreIAPProduct::OnEnable() {
    if (storeProduct && storeProduct->HasTimer) StartRepeatingUpdateTimeLeft();
    Subscribe();
}

// The static event outlives the rows, so a registration left behind would point at a destroyed
// one.
void UIStoreIAPProduct::OnDisable() {
    CancelInvoke(kTimer);
    Unsubscribe();
}

void UIStoreIAPProduct::Update() {
    if (UICustomGridList* grid = rewardsGrid.get()) grid->Reposition();
}

// --- the promotional artwork row

void UIStoreIAPProductAssetBundle::Awake() {
    // Counts the children the grid has at this moment: 10 cells of 60 give 600, which `Update`
    // uses for the far end of the scroll.
    if (isWinterPromo && grid)
        rewardsOffset = grid->cellHeight() * static_cast<float>(grid->gameObject().childCount());
}

void UIStoreIAPProductAssetBundle::Set(std::shared_ptr<IAPStoreProduct> sp,
                                       const SceneTemplate& moreButton, bool shouldUpdateSize) {
    // The base must run first: it stores the pack and may write the ribbon text that the special
    // bonus below replaces.
    UIStoreIAPProduct::Set(std::move(sp), moreButton, shouldUpdateSize);
    if (!storeProduct) return;
    if (isWinterPromo) SetText(secondTitle, Shown(storeProduct->PackName));
    const auto named = [&id = storeProduct->ProductId](const std::array<std::string, 2>& ids) {
        // The id lists are empty by default, so without the empty check a pack with no product id
        // would match them.
        return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (named(specialBonusProductIds350))
        SetText(bonusLabel, "+350% " + ScriptLocalization::BonusItemsStore());
    else if (named(specialBonusProductIds370))
        SetText(bonusLabel, "+370% " + ScriptLocalization::BonusItemsStore());
    SetText(timerLabel, std::to_string(storeProduct->TimeLeft()));
}

void UIStoreIAPProductAssetBundle::SetCloseButtonState(bool on) {
    if (engine::widgets::Button* close = closeButton.get()) close->gameObject().SetActive(on);
}

void UIStoreIAPProductAssetBundle::CloseWindow() {
    if (engine::widgets::Button* close = closeButton.get()) close->Click();
}

void UIStoreIAPProductAssetBundle::Update() {
    UIStoreIAPProduct::Update();
    engine::widgets::ScrollView* view = scrollView.get();
    if (!isWinterPromo || !view) return;
    engine::widgets::Panel* panel = view->panel();
    if (!panel) return;
    // Scaled by the frame time, so the speed is 0.35 a second at any frame rate.
    const float step = 0.35f * static_cast<float>(engine::App::Current().clock().deltaTime());
    // Read before the move, so a turn decided below takes effect on the next frame.
    const float clipY = panel->clipOffset().y;
    // Down the rewards is the content moving up, which lowers the clip offset.
    if (reverseScroll) {
        view->MoveRelative({0, -step, 0});
        if (clipY > -120) reverseScroll = false;
    } else {
        view->MoveRelative({0, step, 0});
        // With a `rewardsOffset` of 600 the content turns back once the clip offset is below -464,
        // and turns again above -120.
        if (clipY < -(rewardsOffset - 120 - 20 + 4)) reverseScroll = true;
    }
}

}  // namespace zolt
