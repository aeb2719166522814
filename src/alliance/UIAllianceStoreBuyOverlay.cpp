/*
 * Lets the player pick an amount of one store item and buys it with alliance points.
 * `ShowBuyItemOverlay` sets the item and the maximum that the other methods work from. The slider
 * is the centre: the less and more buttons and a submitted text move it, and its change callback,
 * `SetSlider`, derives `amount`, the text and the total price. `GetItem` then sends whatever
 * `amount` holds.
 */
#include "alliance/UIAllianceStoreBuyOverlay.h"

#include "alliance/UIAllianceStore.h"
#include "alliance/UIAllianceStoreItem.h"
#include "core/Game.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr engine::Color kShortOfPoints{1, 0, 0, 1};

// Lets callers switch a button without testing whether the scene has set it.
void Enable(const engine::Ref<w::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// The digits and letters of a typed text: separators, signs and other symbols go.
std::string StripSymbols(const std::string& text) {
    // Turns a formatted number back into plain digits, `1,250` into `1250`. Letters stay, so that
    // `ParseCount` can refuse the text. The casts are needed because `ispunct` and `isspace` are
    // undefined for negative values.
    std::string out;
    for (const char c : text)
        if (!std::ispunct(static_cast<unsigned char>(c)) &&
            !std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

// Accepts a text only if all of it is a number that fits 64 bits. `12a`, an empty text and an
// overflowing one all give nothing, so callers need a single test for bad input.
std::optional<std::uint64_t> ParseCount(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void UIAllianceStoreBuyOverlay::Start() {
    // Each callback holds this reference and tests it before calling, so an event that comes after
    // the overlay is gone does nothing.
    const engine::Ref<UIAllianceStoreBuyOverlay> self(this);
    if (slider)
        slider->onChange.Add([self] {
            if (self) self->SetSlider();
        });
    AttachInputChange();
    if (amountInput)
        amountInput->onSubmit.Add([self] {
            if (self) self->SetSliderInput();
        });
    if (getButton)
        getButton->onClick.Add([self] {
            if (self) self->GetItem();
        });
    if (lessButton)
        lessButton->onClick.Add([self] {
            if (self) self->Less();
        });
    if (moreButton)
        moreButton->onClick.Add([self] {
            if (self) self->More();
        });
}

void UIAllianceStoreBuyOverlay::AttachInputChange() {
    // A set `inputChange_` means the handler is already attached; the test keeps it from being
    // added twice. `SetSliderInput` relies on this by resetting the id before it calls here again.
    if (!amountInput || inputChange_) return;
    const engine::Ref<UIAllianceStoreBuyOverlay> self(this);
    inputChange_ = amountInput->onChange.Add([self] {
        if (self) self->CheckSliderInput();
    });
}

void UIAllianceStoreBuyOverlay::ShowBuyItemOverlay(std::shared_ptr<Item> storeItem) {
    item = std::move(storeItem);
    if (!item) return;
    const std::int32_t points = Game::Instance().AlliancePoints;
    // Whole units only: 250 points at a price of 100 give 2. The price test also keeps the
    // division from running with 0.
    maxAmount = item->GoldCost > 0 && points > 0
                    ? static_cast<std::uint32_t>(points / item->GoldCost)
                    : 0;
    if (icon) icon->SetSpriteName(item->GetIconSpriteName());
    if (nameLabel) nameLabel->SetText(item->GetTitle());
    if (descriptionLabel) descriptionLabel->SetText(item->GetDescription());
    const std::string price = Utils::FormatNumber(item->GoldCost);
    if (unitPriceLabel) unitPriceLabel->SetText(price);
    if (totalPriceLabel) totalPriceLabel->SetText(price);
    if (slider) slider->SetValue(0);

    const bool shortOfPoints = points < item->GoldCost;
    Enable(getButton, !shortOfPoints);
    Enable(lessButton, !shortOfPoints);
    Enable(moreButton, !shortOfPoints);
    if (slider) {
        slider->SetEnabled(!shortOfPoints);
        // Inactive children are included, so no collider under the slider keeps the state of the
        // item shown before.
        for (auto* collider : slider->gameObject().GetComponentsInChildren<w::BoxCollider>(
                 engine::Inactive::Include))
            collider->SetEnabled(!shortOfPoints);
    }
    if (shortOfPoints) {
        if (amountInput) amountInput->SetValue("0");
        if (totalPriceLabel) totalPriceLabel->SetText("0");
        if (unitPriceLabel) {
            unitPriceLabel->SetColor(kShortOfPoints);
            unitPriceLabel->SetFontStyle(w::FontStyle::Bold);
        }
    } else {
        if (amountInput) amountInput->SetValue("1");
        if (unitPriceLabel) {
            // The normal colour is borrowed from the name label. Without this and the font reset,
            // the red and bold of an item the player could not afford would stay for the next one.
            if (nameLabel) unitPriceLabel->SetColor(nameLabel->color());
            unitPriceLabel->SetFontStyle(w::FontStyle::Normal);
        }
    }
    // This flips the active state, so the overlay has to be hidden when the method is called.
    ToggleOverlay();
}

void UIAllianceStoreBuyOverlay::ToggleOverlay() {
    gameObject().SetActive(!gameObject().activeSelf());
}

void UIAllianceStoreBuyOverlay::Less() {
    // Only the slider is moved here; the amount, text and total follow through `SetSlider`. A
    // maximum of 0 is left out because the step divides by it.
    if (slider && maxAmount > 0) slider->SetValue(slider->value() - 1.0f / maxAmount);
}

void UIAllianceStoreBuyOverlay::More() {
    if (slider && maxAmount > 0) slider->SetValue(slider->value() + 1.0f / maxAmount);
}

void UIAllianceStoreBuyOverlay::SetSlider() {
    // The maximum stands when no slider is current, and a maximum of 0 gives an amount of 0.
    amount = maxAmount;
    if (w::Slider::current() && maxAmount > 0) {
        // Maps the slider's 0 to 1 onto 1 to `maxAmount`: with a maximum of 5, the middle gives 1
        // + 4 * 0.5 = 3, and the ends give 1 and 5.
        const double at = 1.0 + (static_cast<double>(maxAmount) - 1.0) * w::Slider::current()->value();
        amount = static_cast<std::uint32_t>(ConvertJson::RoundHalfEven(at));
    }
    if (amountInput) amountInput->Set(Utils::FormatNumber(amount), false);
    const std::int64_t price = item ? item->GoldCost : 0;
    if (totalPriceLabel) totalPriceLabel->SetText(Utils::FormatNumber(price * amount));
}

void UIAllianceStoreBuyOverlay::CheckSliderInput() {
    if (!amountInput) return;
    const std::string text = StripSymbols(amountInput->value());
    // An empty text is left alone, so the player can clear the field before typing a new number.
    if (text.empty()) return;
    const auto number = ParseCount(text);
    std::string value = text;
    // With a maximum of 20, `abc` and `0` become 1, `99` becomes 20 and `15` stays.
    if (!number || *number == 0)
        value = "1";
    else if (*number > maxAmount)
        value = std::to_string(maxAmount);
    if (value != amountInput->value()) amountInput->Set(std::move(value), false);
}

void UIAllianceStoreBuyOverlay::SetSliderInput() {
    if (!amountInput || !slider) return;
    // Detached while the slider moves, because `SetSlider` writes the amount back into this same
    // input. The id must be reset as well, or `AttachInputChange` below would take the handler for
    // still attached and add nothing.
    if (inputChange_) amountInput->onChange.Remove(*inputChange_);
    inputChange_.reset();
    const auto number = ParseCount(StripSymbols(amountInput->value()));
    if (!number || *number == 0 || maxAmount == 0) {
        slider->SetValue(1);
    } else {
        const double share = static_cast<double>(*number) / maxAmount;
        // Rounded to six decimals before narrowing to float: 1 of 3 becomes 0.333333.
        slider->SetValue(static_cast<float>(std::round(share * 1e6) / 1e6));
    }
    AttachInputChange();
}

void UIAllianceStoreBuyOverlay::GetItem() {
    // The routine runs on this object, so it is started only while the overlay is active.
    if (item && gameObject().activeInHierarchy()) StartRoutine(IGetItem());
}

engine::Routine UIAllianceStoreBuyOverlay::IGetItem() {
    // Disabled until the answer is in, so a second tap cannot send the purchase again.
    Enable(getButton, false);
    // The item and amount are copied because both fields can change during the wait; the toast
    // must name what was actually sent.
    const std::shared_ptr<Item> bought = item;
    const std::uint32_t chosen = amount;
    Response response;
    co_await RequestManager::Instance().PurchaseAllianceStoreItem(response, bought->Id, chosen);
    // The same test decides the toast in `ShowPurchaseOutcome`; the two must agree, or the overlay
    // would close on a failure or stay open after a success.
    const bool purchased = response.Code != Response::FAIL && response.Code != 0;
    UIAllianceStoreItem::ShowPurchaseOutcome(response.Code, *bought, chosen, store);
    Enable(getButton, true);
    // Closing last: hiding the overlay ends this routine.
    if (purchased) ToggleOverlay();
}

}  // namespace zolt
