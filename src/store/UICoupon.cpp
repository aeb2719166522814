/*
 * Takes a code from the input field to the list of rewards. Each edit runs through `CheckInput`;
 * the verify button starts the `IConsumeCoupon` coroutine, which waits for the server and then
 * builds the rows before `ShowStatus` fades their area in. The fades and the status timer are
 * shared between calls, so whoever starts a fade first ends the one still running, and a
 * generation number ties each timer to the status that started it.
 */
#include "store/UICoupon.h"

#include "core/GameManager.h"
#include "data/StringExtensions.h"
#include "data/Timer.h"
#include "data/Utils.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventPrizeListing.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <utility>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Json;
using engine::Log;
using engine::Tweens;
namespace w = engine::widgets;

constexpr int kRowInset = 20;

}  // namespace

void UICoupon::Open() {
    UICoupon* window = instance.get();
    w::Panel* panel = window ? window->gameObject().GetComponent<w::Panel>() : nullptr;
    if (!panel) {
        Log::Warning("UICoupon: no redeem-code window in the scene");
        return;
    }
    UIWindow::Show(panel, true);
}

std::string UICoupon::CurrentCouponCode() const {
    return couponInput ? couponInput->value() : std::string();
}

void UICoupon::SetCurrentCouponCode(std::string code) {
    if (couponInput) couponInput->SetValue(std::move(code));
}

void UICoupon::Awake() {
    // The handlers hold a reference they test before use, not a bare `this`, so a widget that
    // outlives this component calls nothing.
    engine::Ref<UICoupon> self(this);
    if (couponInput)
        couponInput->onChange.Add([self] {
            if (self) self->CheckInput();
        });
    if (verifyButton)
        verifyButton->onClick.Add([self] {
            if (self) self->ConsumeCoupon();
        });
    if (auto* tap = verifyCouponCodeStatus
                        ? verifyCouponCodeStatus->gameObject().GetComponent<w::Button>()
                        : nullptr)
        tap->onClick.Add([self] {
            if (self) self->HideStatus();
        });
}

// The window may have been closed in the middle of a fade. The fade is ended before the alpha is
// set, or it would go on moving it; `CheckInput` then matches the verify button to the text still
// in the field.
void UICoupon::OnEnable() {
    statusFade_.Kill();
    if (verifyCouponCodeStatus) verifyCouponCodeStatus->SetAlpha(0);
    HideRewards();
    CheckInput();
}

void UICoupon::HideRewards() {
    rewardsFade_.Kill();
    if (rewardDisplay) rewardDisplay->SetAlpha(0);
}

void UICoupon::OnDisable() {
    if (statusTimer_) statusTimer_->Stop();
}

void UICoupon::CheckInput() {
    const std::string code = CurrentCouponCode();
    // Returns before `HideRewards`, so emptying the field after a check does not hide the rewards;
    // they go once the next code is begun.
    if (code.empty()) {
        if (verifyButton) verifyButton->SetIsEnabled(false);
        return;
    }
    if (verifyButton) verifyButton->SetIsEnabled(true);
    HideRewards();
    std::string upper = StringExtensions::ToUpperInvariant(code);
    // Written back only when it differs: "ab1" becomes "AB1", and if that write reports a change
    // in turn, the second pass finds nothing to convert and ends there.
    if (upper != code) SetCurrentCouponCode(std::move(upper));
}

void UICoupon::ConsumeCoupon() {
    StartRoutine(IConsumeCoupon(CurrentCouponCode()));
}

// The code is taken by value because the caller passes a temporary, which would be gone once the
// coroutine has suspended; the coroutine's own copy lives on.
engine::Routine UICoupon::IConsumeCoupon(std::string couponCode) {
    Response response;
    GameManager::BlockUI();
    AppsFlyerManager::TrackConsumeCoupon();
    co_await RequestManager::Instance().ConsumeCoupon(response, std::move(couponCode));
    // Emptying the field and unblocking the interface come before the result is looked at, so the
    // early return for a failed check cannot leave the interface blocked.
    SetCurrentCouponCode(std::string());
    GameManager::UnBlockUI();
    if (response.Code == Response::FAIL || response.Code == 0) {
        if (response.Code == 0) Log::Warning("UICoupon: the code's check got no answer");
        ShowStatus(false);
        co_return;
    }
    ShowRewards(response.Message.get());
    ShowStatus(true);
    if (rewardGrid) rewardGrid->Reposition();
}

// Returns null when the grid or template is unset or no copy was made; callers then skip the row.
GameObject* UICoupon::AddRewardRow() {
    if (!rewardGrid || !rewardTemplate) return nullptr;
    GameObject* row = rewardTemplate(rewardGrid->gameObject());
    if (!row) return nullptr;
    if (auto* look = row->GetComponent<w::Widget>(); look && rewardDisplay) {
        // The row is anchored to the rewards area, not to the grid that holds it, with `kRowInset`
        // free on either side: in an area 400 wide it runs from 20 to 380.
        look->leftAnchor.Set(&rewardDisplay->gameObject(), 0, kRowInset);
        look->rightAnchor.Set(&rewardDisplay->gameObject(), 1, -kRowInset);
        look->UpdateAnchors();
    }
    return row;
}

void UICoupon::ShowRewards(const Json* reward) {
    if (rewardGrid) {
        GameObject& grid = rewardGrid->gameObject();
        std::vector<GameObject*> old;
        // The children are collected first, so the index loop does not walk a list that is being
        // changed. Each is also hidden, so an old row cannot show beside the new ones if its
        // removal comes later.
        for (std::size_t i = 0; i < grid.childCount(); ++i) old.push_back(grid.GetChild(i));
        for (GameObject* o : old) {
            o->SetActive(false);
            engine::Object::Destroy(o);
        }
    }
    const bool isObject = reward && reward->IsObject();
    if (reward && !isObject) Log::Warning("UICoupon: the reply's \"msg\" is not an object; no rewards");
    // Stays 0 when the reply is no object; the gold row is added all the same and then reads 0.
    std::uint32_t gold = 0;
    if (isObject) ReadField(*reward, "gold", gold);
    if (GameObject* row = AddRewardRow()) {
        auto* listing = row->GetComponent<UIGameEventPrizeListing>();
        UIGameEventPrizeListing::Shown shown{
            Utils::FormatNumber(gold) + " " + ScriptLocalization::Gold(), "gold_s", 1, {}};
        shown.rowName = row->name();
        UIGameEventPrizeListing::Show(shown, *row, listing ? listing->itemName.get() : nullptr,
                                      listing ? listing->multiplierLabel.get() : nullptr,
                                      listing ? listing->icon.get() : nullptr);
    }
    const Json* items = isObject ? reward->Find("items") : nullptr;
    // Missing or null items are an ordinary reply with gold alone, so nothing is logged; any other
    // value that is not an array is.
    if (!items || items->IsNull()) return;
    if (!items->IsArray()) {
        Log::Warning("UICoupon: \"items\" is not an array; no item rows");
        return;
    }
    UIGameEventPrizeListing* last = nullptr;
    for (const Json& entry : items->Elements()) {
        GameObject* row = AddRewardRow();
        auto* listing = row ? row->GetComponent<UIGameEventPrizeListing>() : nullptr;
        if (!listing) continue;
        listing->SetItem(entry);
        // Follows only rows that were really filled, so the border is taken off the last visible
        // prize even when later entries gave no listing.
        last = listing;
    }
    if (last && last->border) last->border->SetActive(false);
}

void UICoupon::ShowStatus(bool success) {
    // Brings the area to alpha 0 and ends its fade, so a success fades in from nothing and a
    // failure leaves the area hidden.
    HideRewards();
    if (verifyCouponCodeStatusLabel) {
        verifyCouponCodeStatusLabel->SetText(success ? ScriptLocalization::CouponRewardsReceived()
                                                     : ScriptLocalization::CouponError());
        verifyCouponCodeStatusLabel->SetColor(success ? successColor : errorColor);
        verifyCouponCodeStatusLabel->SetAlpha(1);
    }
    if (success && rewardDisplay)
        rewardsFade_ = Tweens::AlphaTo(*rewardDisplay, 1, kFadeSeconds).SetEase(engine::Ease::EaseIn);
    if (!verifyCouponCodeStatus) return;
    // A status shown later owns the fade-out: the timer of an earlier one hides nothing.
    const int generation = ++statusGeneration_;
    // Example: status 1 is followed by status 2 before its timer ends. The generation is now 2, so
    // a callback that captured 1 fails the comparison and cannot cut the new status short.
    if (statusTimer_) statusTimer_->Stop();
    engine::Ref<UICoupon> self(this);
    statusFade_.Kill();
    statusFade_ = Tweens::AlphaTo(*verifyCouponCodeStatus, 1, kFadeSeconds)
        .SetEase(engine::Ease::EaseIn)
        .OnComplete([self, generation] {
            if (!self || self->statusGeneration_ != generation) return;
            // Created only once the fade-in is complete, so the status stands at full alpha for
            // all of `kStatusSeconds`.
            self->statusTimer_ = std::make_shared<Timer>(kStatusSeconds, false, [self, generation] {
                if (self && self->statusGeneration_ == generation) self->HideStatus();
            });
            self->StartRoutine(self->statusTimer_->Start());
        });
}

void UICoupon::HideStatus() {
    if (!verifyCouponCodeStatus) return;
    // Ends a fade-in still running, so a tap in the middle of it turns the status back from its
    // current alpha.
    statusFade_.Kill();
    statusFade_ =
        Tweens::AlphaTo(*verifyCouponCodeStatus, 0, kFadeSeconds).SetEase(engine::Ease::EaseOut);
}

}  // namespace zolt
