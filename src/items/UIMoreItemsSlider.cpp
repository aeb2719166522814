/*
 * Turns slider moves, typed text and presses into one selected amount and keeps the button, price
 * and input in step with it. The `SetAs...` calls wire the controls, place the starting value and
 * end in `Setup`. From then on a move of the slider runs `SliderValueChanged`, which derives the
 * amount from the slider's fraction and the current top and raises `OnSliderChanged`. In the
 * amount kind the price comes later, through `UpdateResults`. As the slider holds a fraction, a
 * new top changes what its position means, so the slider has to be placed again from the input
 * afterwards.
 */
#include "items/UIMoreItemsSlider.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Widget.h"
#include "items/Item.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace zolt {

namespace {

using engine::widgets::Label;

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

void Enable(const engine::Ref<engine::widgets::Button>& button, bool on) {
    if (auto* b = button.get()) b->SetIsEnabled(on);
}

// The characters the culture's number format puts between digit groups.
const std::string& GroupSeparator() {
    // Computed once, at the first call, and kept for the rest of the run. "1,000,000" leaves ",,",
    // whose first half is ","; halving by bytes also suits a separator of several bytes.
    static const std::string separator = [] {
        std::string grouped = Utils::FormatNumber(1000000);
        std::string out;
        for (char c : grouped)
            if (c < '0' || c > '9') out += c;
        // Two groups give the separator twice.
        return out.substr(0, out.size() / 2);
    }();
    return separator;
}

std::string WithoutGroups(std::string_view text) {
    std::string out(text);
    const std::string& separator = GroupSeparator();
    // An empty separator would be found at every position and erase nothing, so the loop below
    // would not end.
    if (separator.empty()) return out;
    for (std::size_t at = out.find(separator); at != std::string::npos;
         at = out.find(separator, at))
        out.erase(at, separator.size());
    return out;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The text as a number (group separators allowed, a point for decimals); none when it is not one.
std::optional<double> ReadNumber(std::string_view text) {
    const std::string plain = WithoutGroups(Trimmed(text));
    if (plain.empty()) return std::nullopt;
    double value = 0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    // `from_chars` does not accept a leading plus sign, so it is skipped here.
    if (*first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text has to be consumed, so "12abc" is no number; the finite check turns away
    // "inf" and "nan", which `from_chars` parses.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::uint32_t ToAmount(double value) {
    // Written as a negated comparison so that NaN gives 0 too. Converting a double beyond the
    // unsigned range is undefined, hence the limit before the cast.
    if (!(value > 0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

std::uint32_t Saturated(std::uint64_t value) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

void EnableCollider(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* collider = object->GetComponent<engine::widgets::BoxCollider>())
        collider->SetEnabled(on);
}

}  // namespace

// Tries an exact whole number first and falls back to a double: "1,500" with a comma separator
// gives 1500 at once, "12.7" fails the first parse and gives 12, and 5000000000 overflows it and
// ends at 4294967295.
std::uint32_t UIMoreItemsSlider::ReadAmount(std::string_view text) {
    const std::string plain = WithoutGroups(Trimmed(text));
    std::uint32_t whole = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), whole);
    if (!plain.empty() && error == std::errc() && end == plain.data() + plain.size()) return whole;
    const auto number = ReadNumber(text);
    return number ? ToAmount(std::trunc(*number)) : 0;
}

// With the unit 500, 1 gives 500, 500 stays 500 and 501 gives 1000; anything below 1, and NaN,
// gives 0. The sum is made in 64 bits because rounding up at the top passes the signed 32-bit
// range: 2147483647 becomes 2147484000, which still fits the unsigned result.
std::uint32_t UIMoreItemsSlider::FormatToBigUnit(double value) const {
    const std::int64_t unit = dontUseBigUnitFormat ? 1 : 500;
    if (!(value >= 1)) return 0;
    // Truncated to the signed 32-bit range, as the amounts are shown.
    const std::int64_t n = static_cast<std::int64_t>(
        std::min(std::trunc(value), static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    return static_cast<std::uint32_t>(unit * (n / unit) + (n % unit >= 1 ? unit : 0));
}

// The division drops the remainder before the rounding: 12,340 gives 1,234 and then 1,500 with the
// unit 500. A value below 10 gives a step of 0.
std::uint32_t UIMoreItemsSlider::StepOf(std::uint32_t value) const {
    return FormatToBigUnit(static_cast<double>(value / 10));
}

void UIMoreItemsSlider::Start() {
    Wire();
    // A set-up may come before `Start`; clearing the price here would then wipe what `Setup`
    // showed.
    if (!setUp_) HandleButton(0);
}

// Called from `Start` and from the set-up calls, since either may come first; the flag keeps the
// added callbacks from being registered twice. Each callback tests its reference before use, as
// the component may be gone by then.
void UIMoreItemsSlider::Wire() {
    if (wired_) return;
    wired_ = true;
    const engine::Ref<UIMoreItemsSlider> self(this);
    if (auto* s = slider.get()) {
        s->onChange.Add([self] {
            UIMoreItemsSlider* me = self.get();
            // A recomputation writes the input and may switch the top, so slider changes raised
            // from inside it are dropped instead of nesting.
            if (!me || me->inSliderChange_) return;
            if (auto* bar = me->slider.get(); !bar || !bar->isActiveAndEnabled()) return;
            me->SliderValueChanged();
        });
        s->onDragFinished.Add([self] {
            if (self) self->SliderDragFinished();
        });
    }
    if (auto* input = valueInput.get()) {
        input->onChange.Add([self] {
            if (self && !self->inputCheckDetached_) self->CheckSliderInput();
        });
        input->onSubmit.Add([self] {
            if (self) self->SetSliderFromInput();
        });
    }
    if (auto* minus = minusButton.get())
        minus->onClick.Add([self] {
            if (self) self->OnMinusClick();
        });
    if (auto* plus = plusButton.get())
        plus->onClick.Add([self] {
            if (self) self->OnPlusClick();
        });
}

float UIMoreItemsSlider::SliderValue() const {
    const auto* s = slider.get();
    return s ? s->value() : 0.0f;
}

void UIMoreItemsSlider::SetSlider(float value) {
    if (auto* s = slider.get()) s->SetValue(value);
}

void UIMoreItemsSlider::ShowInput(std::string text) {
    if (auto* input = valueInput.get()) input->SetValue(std::move(text));
}

void UIMoreItemsSlider::SetItemLayout(const Item& item) {
    if (auto* icon = iconA.get()) icon->SetSpriteName(item.GetIconSpriteName());
    SetText(itemNameA, item.GetTitle());
    SetText(descriptionLabelA, item.GetDescription());
}

void UIMoreItemsSlider::SetAsBuy(ButtonAction action, bool fromAlliance, const Item& item,
                                 std::uint32_t max) {
    Wire();
    dontUseBigUnitFormat = false;
    // A negative cost would wrap to a huge unsigned price, so it counts as 0. It is stored before
    // the slider is placed because a slider change already prices the amount with it.
    unitCost = static_cast<std::uint32_t>(std::max(item.GoldCost, 0));
    SetItemLayout(item);
    SetText(buttonGetLabel, ScriptLocalization::GetItem());
    SetText(extraDetailsLabel, ScriptLocalization::ItemsGetSelectHowManyItems());
    // Buying starts at one item, or at 0 when the maximum is 0.
    SetSliderInitialValues(std::min<std::uint32_t>(max, 1), max, max);
    Setup(fromAlliance ? Kind::buyAlliance : Kind::buyStore, std::move(action),
          fromAlliance ? "alliance_points" : "gold_big", unitCost);
}

void UIMoreItemsSlider::SetAsUse(ButtonAction action, const Item& item, std::uint32_t max) {
    Wire();
    dontUseBigUnitFormat = false;
    SetItemLayout(item);
    SetText(buttonGetLabel, ScriptLocalization::Use());
    SetText(extraDetailsLabel, ScriptLocalization::ItemsUseSelectHowManyItems());
    // Using starts with the whole stock selected.
    SetSliderInitialValues(max, max, max);
    Setup(Kind::use, std::move(action), {}, 0);
}

std::uint32_t UIMoreItemsSlider::SetAsQuantity(
    ButtonAction action, const std::string& itemSpriteName, const std::string& itemTitle,
    const std::string& description, std::uint32_t presetQuantity, std::uint32_t itemsMax,
    std::uint32_t goldMax, std::uint32_t storeSum, bool dontUseBigUnits) {
    // `dontUseBigUnitFormat` has to be set before the starting value and the step are worked out,
    // since both round by it. The tooltip label gets a fixed translation; the `description`
    // argument goes to `extraDetailsLabel`.
    Wire();
    dontUseBigUnitFormat = dontUseBigUnits;
    storeSumQuantity = storeSum;
    if (auto* icon = iconQ.get()) icon->SetSpriteName(itemSpriteName);
    SetText(itemNameQ, itemTitle);
    SetText(descriptionLabelQ, engine::LocalizationManager::Instance().GetTranslation(
                                   "ItemsResourcesToolTip", /*fixForRTL=*/true, 50));
    SetText(extraDetailsLabel, description);
    Show(previewPresetParent.get(), presetQuantity > 0);
    // Raised just for the next call, which then rounds the start to the unit and takes a tenth of
    // the range when there is no preset: 12,340 owned and no preset start at 1,500.
    amountStart_ = true;
    const std::uint32_t start = SetSliderInitialValues(presetQuantity, itemsMax, goldMax);
    amountStart_ = false;
    // Follows the call above because that sets `maxValue`.
    quantityIncrementValue = dontUseBigUnitFormat ? 1 : StepOf(maxValue);
    Setup(Kind::amount, std::move(action), "gold_big", 0);
    SetText(presetLabelValue, Utils::FormatNumber(presetQuantity));
    return start;
}

// Sets both tops, then the input, then the slider. In the amount kind with big units the start is
// rounded; with `dontUseBigUnitFormat` a 0 means the whole range; buying and using keep the amount
// as given. Returns the start, while `selectedAmount` may already have been recomputed from the
// slider.
std::uint32_t UIMoreItemsSlider::SetSliderInitialValues(std::uint32_t amount,
                                                        std::uint32_t itemsMax,
                                                        std::uint32_t goldMax) {
    SetSlider(0);
    maxValueGold = goldMax;
    // With nothing owned, the gold top serves as the items top too, so the slider still has a
    // range.
    maxValueItems = itemsMax != 0 ? itemsMax : goldMax;
    maxValue = maxValueItems;
    if (dontUseBigUnitFormat) {
        if (amount == 0) amount = maxValueItems;
    } else if (amountStart_) {
        amount = FormatToBigUnit(amount != 0 ? amount : maxValueItems / 10);
    }
    ShowInput(Utils::FormatNumber(amount));
    selectedAmount = amount;
    // The fraction is taken from the text the input now holds, not from `amount`: "1,500" of 6,000
    // places the slider at 0.25.
    const auto typed = ReadNumber(valueInput ? valueInput->value() : std::string());
    // A maximum of 0 divides nothing: the slider stays at 0.
    SetSlider(maxValueItems == 0 || !typed
                  ? 0.0f
                  : static_cast<float>(*typed) / static_cast<float>(maxValueItems));
    // Raised here as well because the callback in `Wire` ignores a slider that is inactive or
    // disabled; with an active one, listeners can hear the amount twice.
    OnSliderChanged.Raise(selectedAmount);
    return amount;
}

void UIMoreItemsSlider::Setup(Kind setupKind, ButtonAction action, const std::string& costSprite,
                              std::uint32_t itemCost) {
    Wire();
    setUp_ = true;
    // Stored before the calls below, since `IsBuying` and `HandleButton` read it.
    kind = setupKind;
    Show(totalCostParent.get(), kind != Kind::use);
    Show(costItemParent.get(), IsBuying());
    if (kind != Kind::amount) Show(previewPresetParent.get(), false);
    if (auto* icon = totalCostIcon.get()) icon->SetSpriteName(costSprite);
    if (auto* icon = costIcon.get()) icon->SetSpriteName(costSprite);
    unitCost = itemCost;
    onButtonAction = std::move(action);
    // The product is made in 64 bits and capped: 3,000,000 items at 2,000 would be 6,000,000,000
    // and show as 4,294,967,295 instead of wrapping.
    HandleButton(Saturated(static_cast<std::uint64_t>(selectedAmount) * unitCost));
    SetText(unitCostLabel, Utils::FormatNumber(itemCost));
    if (auto* button = getItemButton.get()) {
        const engine::Ref<UIMoreItemsSlider> self(this);
        // `Set`, not `Add`: `Setup` can run again for another item, and one press must run the
        // action once.
        button->onClick.Set([self] {
            if (self) self->OnButtonClick();
        });
    }
    auto* bar = slider.get();
    engine::GameObject* background =
        bar && bar->backgroundWidget() ? &bar->backgroundWidget()->gameObject() : nullptr;
    engine::GameObject* thumb =
        bar && bar->foregroundWidget() ? &bar->foregroundWidget()->gameObject() : nullptr;
    const bool open = maxValue > 0;
    Enable(getItemButton, open);
    Enable(minusButton, open);
    // In the amount kind plus stays on with a top of 0, as its press still leads to the store
    // modal there.
    Enable(plusButton, open || kind == Kind::buyStore || kind == Kind::amount);
    // Done before the slider is disabled, because `Wire`'s callback ignores changes of a disabled
    // one.
    if (!open) SetSlider(0);
    if (bar) {
        bar->SetEnabled(open);
        EnableCollider(&bar->gameObject(), open);
    }
    EnableCollider(background, open);
    EnableCollider(thumb, open);
    if (Label* cost = unitCostLabel.get()) {
        cost->SetColor(open ? engine::Color::White() : engine::Color{1, 0, 0, 1});
        cost->SetFontStyle(open ? engine::widgets::FontStyle::Normal
                                : engine::widgets::FontStyle::Bold);
    }
}

// Hides the price block first, whatever `Setup` showed, and brings it back just for a selectable
// amount with a cost above 0. The button works when both the amount and the top are above 0. In
// the amount kind the cost also picks the caption.
void UIMoreItemsSlider::HandleButton(std::uint32_t cost) {
    totalCost = cost;
    Show(totalCostParent.get(), false);
    auto* button = getItemButton.get();
    auto* background = getItemButtonBackground.get();
    if (selectedAmount > 0 && maxValue > 0) {
        if (button) button->SetIsEnabled(true);
        if (cost > 0) {
            Show(totalCostParent.get(), true);
            SetText(totalCostLabel, Utils::FormatNumber(cost));
            if (background) background->SetColor(kCostColor);
        } else if (background) {
            background->SetColor(kNoCostColor);
        }
    } else {
        if (background && button) background->SetColor(button->disabledColor);
        if (button) button->SetIsEnabled(false);
    }
    if (kind == Kind::amount)
        SetText(buttonGetLabel,
                cost > 0 ? ScriptLocalization::BuyAndUse() : ScriptLocalization::Use());
}

void UIMoreItemsSlider::SliderValueChanged() {
    inSliderChange_ = true;
    const float value = SliderValue();
    // The amount is derived with the top as it stands before `SetMaxLimit` may switch it below.
    const float v = static_cast<float>(maxValue) * value;
    // Halves to even, as the default rounding mode does.
    selectedAmount = ToAmount(std::nearbyint(static_cast<double>(v)));
    switch (kind) {
        case Kind::buyStore:
        case Kind::buyAlliance:
            HandleButton(Saturated(static_cast<std::uint64_t>(selectedAmount) * unitCost));
            ShowInput(Utils::FormatNumber(selectedAmount));
            if (kind == Kind::buyAlliance) Enable(plusButton, value < 1);
            break;
        case Kind::use:
            ShowInput(Utils::FormatNumber(selectedAmount));
            Enable(plusButton, value < 1);
            HandleButton(0);
            break;
        case Kind::amount:
            // Moving back below the items top leaves the gold range. With tops of 4,000 and
            // 10,000, a slider at 0.3 means 3,000; the top drops to 4,000 while the slider stays
            // at 0.3, until `SetSliderFromInput` moves it to 0.75.
            SetMaxLimit(v);
            // The rounding is for the text alone: 3,120 shows as 3,500 while `selectedAmount`
            // stays 3,120 and is what listeners get.
            ShowInput(Utils::FormatNumber(FormatToBigUnit(selectedAmount)));
            // Under any other top, plus is left as it is at the right end, so that a press can
            // still widen the range or open the store modal.
            if (storeSumQuantity > 0 && storeSumQuantity == maxValue) Enable(plusButton, value < 1);
            break;
    }
    Enable(minusButton, SliderValue() > 0);
    // Cleared before the event is raised, so a listener that moves the slider gets a full
    // recomputation.
    inSliderChange_ = false;
    OnSliderChanged.Raise(selectedAmount);
}

// Switches between the two tops and sets the step to match, without moving the slider. With tops
// of 4,000 and 10,000, an input of 4,500 gives the top 10,000 and the step 1,000; 3,000 goes back
// to 4,000 and 500. Exactly 4,000 passes neither test and keeps the current range.
void UIMoreItemsSlider::SetMaxLimit(double inputValue) {
    if (inputValue > maxValue && maxValue != maxValueGold) {
        quantityIncrementValue = StepOf(maxValueGold);
        maxValue = maxValueGold;
    }
    if (inputValue < maxValueItems && maxValue != maxValueItems) {
        maxValue = maxValueItems;
        quantityIncrementValue = StepOf(maxValueItems);
    }
}

void UIMoreItemsSlider::SliderDragFinished() {
    // The drag may have switched the top, so the slider is placed again now and once more when the
    // search answers.
    needsCheckSlider = true;
    SetSliderFromInput();
}

void UIMoreItemsSlider::CheckSliderInput() {
    auto* input = valueInput.get();
    if (!input) return;
    const std::string text = engine::widgets::StripSymbols(input->value());
    // An empty field is left alone, so the player can clear it before typing.
    if (text.empty()) return;
    const auto number = ReadNumber(text);
    if (!number || *number == 0) {
        // Written only when it differs, so the change raised by this write does not lead to
        // another.
        if (input->value() != "0") input->SetValue("0");
        return;
    }
    // The amount kind is not capped here, because a larger number is what moves it to the gold
    // range.
    if (kind != Kind::amount && *number > maxValue) input->SetValue(fmt::format("{}", maxValue));
}

void UIMoreItemsSlider::SetSliderFromInput() {
    // Moving the slider rewrites the input; the check stays off meanwhile, so it cannot alter the
    // text being worked from.
    inputCheckDetached_ = true;
    const std::string text = valueInput ? valueInput->value() : std::string();
    std::uint32_t n = ReadAmount(text);
    if (kind == Kind::amount) {
        n = FormatToBigUnit(n);
        // The top has to be settled before the division below. With tops of 4,000 and 10,000,
        // "4,200" rounds to 4,500, switches the top to 10,000 and places the slider at 0.45.
        SetMaxLimit(n);
    }
    double value = 0;
    if (!text.empty() && n != 0 && maxValue != 0)
        value = std::round(static_cast<double>(n) / maxValue * 1e6) / 1e6;
    SetSlider(static_cast<float>(value));
    inputCheckDetached_ = false;
}

void UIMoreItemsSlider::OnMinusClick() {
    needsCheckSlider = true;
    if (kind == Kind::amount) {
        // The step is not subtracted here: lowering the amount is left to the action. The input is
        // read after it, so a total the action put there is the one that places the slider.
        if (onMinusAction) onMinusAction(quantityIncrementValue);
        // Text that is not a number reads as 0.
        const double x = ReadNumber(valueInput ? valueInput->value() : std::string()).value_or(0);
        if (x + quantityIncrementValue < maxValueItems && maxValue != maxValueItems) {
            maxValue = maxValueItems;
            quantityIncrementValue = StepOf(maxValueItems);
        }
        SetSliderFromInput();
    } else if (maxValue > 0) {
        // One item less as a fraction: with a top of 20 the slider moves by 0.05.
        SetSlider(SliderValue() - 1.0f / static_cast<float>(maxValue));
    }
    Enable(minusButton, SliderValue() > 0);
}

void UIMoreItemsSlider::OnPlusClick() {
    needsCheckSlider = true;
    GameManager* hub = GameManager::Instance();
    if (kind == Kind::amount) {
        // Held in 64 bits so that adding the step cannot wrap.
        std::uint64_t n = ReadAmount(valueInput ? valueInput->value() : std::string());
        if (maxValue == maxValueGold && n >= maxValueGold) {
            // The subtraction wraps on purpose for 0: no store limit becomes the largest value and
            // passes. Otherwise the modal needs a store sum above the top; 10,000 against 10,000
            // does not open it.
            if (storeSumQuantity - 1u >= maxValue && hub) hub->ShowGoToStoreModal();
            n = maxValueGold;
        }
        std::uint64_t t = n + quantityIncrementValue;
        if (maxValue == maxValueGold && t > maxValueGold) t = maxValueGold;
        if (maxValue > 0) SetSlider(static_cast<float>(t) / static_cast<float>(maxValue));
        if (t > maxValue) {
            if (maxValueGold > 0) {
                maxValue = maxValueGold;
                quantityIncrementValue = StepOf(maxValueGold);
                // This recomputation writes the input from the old slider position under the new
                // top, so the wanted amount is put back after it and then places the slider. From
                // 4,000 with a step of 500 and tops of 4,000 and 10,000, the text ends at 4,500
                // and the slider at 0.45.
                SliderValueChanged();
                ShowInput(Utils::FormatNumber(FormatToBigUnit(static_cast<double>(t))));
                SetSliderFromInput();
            } else if (hub) {
                hub->ShowGoToStoreModal();
            }
        }
    } else {
        // Tested before the slider moves, so the step that reaches the right end does not open the
        // modal; the next press does.
        if (SliderValue() >= 1 && kind == Kind::buyStore && hub) hub->ShowGoToStoreModal();
        if (maxValue > 0)
            SetSlider(std::min(SliderValue() + 1.0f / static_cast<float>(maxValue), 1.0f));
    }
    Enable(minusButton, SliderValue() > 0);
}

void UIMoreItemsSlider::OnButtonClick() {
    if (onButtonAction) onButtonAction(selectedAmount);
}

// Puts the covered total in the input, which can differ from the amount the slider asked for.
void UIMoreItemsSlider::UpdateResults(std::uint32_t overflowValue, std::uint32_t TotalCost,
                                      std::uint32_t totalQuantity) {
    (void)overflowValue;
    HandleButton(TotalCost);
    ShowInput(Utils::FormatNumber(totalQuantity));
    if (needsCheckSlider) {
        // Cleared before the slider moves: that move can start another search, whose answer must
        // not place the slider again.
        needsCheckSlider = false;
        SetSliderFromInput();
    }
}

}  // namespace zolt
