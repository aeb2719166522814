/*
 * Keeps a slider and a number entry in step with one amount. The player's choice reaches the
 * window through OnSliderChange, which works out the amount, rewrites the entry and calls
 * UpdateResources. A submitted entry takes the same path by moving the slider, while typing only
 * corrects the text. An amount chosen by the window comes in through ShowAmount, which does not
 * report back.
 */
#include "marches/UIResourceSelector.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Markup.h"
#include "marches/UISendResources.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {

namespace {

constexpr float kGreyedAlpha = 0.4f;

void SetTouchable(engine::widgets::Widget* widget, bool touchable) {
    if (!widget) return;
    if (auto* collider = widget->gameObject().GetComponent<engine::widgets::BoxCollider>())
        collider->SetEnabled(touchable);
}

}  // namespace

// Keeps the digits and skips commas, dots and spaces wherever they stand, so "1,250" and "1.250"
// both give 1250 and "1.5" gives 15. A minus sign or a letter gives none, as do an entry without a
// digit and a number too large for 64 bits.
std::optional<std::uint64_t> UIResourceSelector::ParseEntry(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
        else if (c != ',' && c != '.' && c != ' ')
            return std::nullopt;
    }
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::int32_t UIResourceSelector::maxResources() const {
    const auto resource = Game::Instance().getResource(static_cast<std::int32_t>(resourceType));
    const std::uint64_t owned = resource ? resource->Amount() : 0;
    const std::int32_t gross = UISendResources::GetMaxResources();
    // The result cannot pass the gross, so the cast to 32 bits loses nothing: 5,000,000,000 owned
    // with a gross of 200,000 gives 200,000. A negative gross counts as 0, since cast to unsigned
    // it would become a huge limit.
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(owned, static_cast<std::uint64_t>(std::max(gross, 0))));
}

void UIResourceSelector::Start() {
    // OnEnable calls this as well, so the guard keeps the handlers from being added twice.
    if (attached_) return;
    attached_ = true;
    engine::Ref<UIResourceSelector> self(this);
    if (auto* bar = slider.get())
        bar->onChange.Add([self] {
            if (self) self->OnSliderChange();
        });
    if (auto* field = input.get()) {
        field->onChange.Add([self] {
            if (self) self->OnEntryChange();
        });
        field->onSubmit.Add([self] {
            if (self) self->OnEntrySubmit();
        });
    }
}

void UIResourceSelector::OnEnable() {
    // The first showing comes before the first start: the handling is there before it is used.
    Start();
    entryCheckOff_ = false;
    if (auto* field = input.get()) field->SetValue("0");
    amount = 0;
    if (auto* bar = slider.get()) bar->SetValue(0);
    UpdateSliderState();
}

void UIResourceSelector::MoveSlider(float value) {
    if (auto* bar = slider.get()) bar->SetValue(value);
}

void UIResourceSelector::ShowAmount(std::int32_t newAmount) {
    amount = newAmount;
    const std::int32_t limit = maxResources();
    // While this is on, OnEntryChange leaves the text alone, so it cannot correct a number the
    // window chose.
    quiet_ = true;
    if (auto* field = input.get()) field->SetValue(Utils::FormatNumber(amount));
    if (auto* bar = slider.get())
        bar->Set(limit > 0 ? static_cast<float>(static_cast<double>(amount) / limit) : 0, false);
    quiet_ = false;
}

void UIResourceSelector::UpdateSliderState() {
    const bool live = maxResources() > 0;
    if (auto* bar = slider.get()) {
        if (auto* collider = bar->gameObject().GetComponent<engine::widgets::BoxCollider>())
            collider->SetEnabled(live);
    }
    SetTouchable(sliderThumb.get(), live);
    SetTouchable(sliderBackground.get(), live);
    if (auto* background = sliderBackground.get()) background->SetAlpha(live ? 1 : kGreyedAlpha);
}

void UIResourceSelector::OnSliderChange() {
    UpdateSliderState();
    const std::int32_t limit = maxResources();
    const float position = slider ? slider->value() : 0;
    // Rounding down keeps the amount within the chosen share: half of 11,111 gives 5,555.
    amount = submitted_ ? *submitted_
                        : static_cast<std::int32_t>(std::floor(static_cast<double>(limit) * position));
    if (auto* field = input.get()) field->SetValue(Utils::FormatNumber(amount));
    entryCheckOff_ = false;
    if (sendResources) sendResources->UpdateResources(*this);
}

void UIResourceSelector::OnEntryChange() {
    if (entryCheckOff_ || quiet_ || !input) return;
    const std::string text = engine::widgets::StripSymbols(input->value());
    // An empty entry stays empty, so the player can clear it and type a new number.
    if (text.empty()) return;
    const std::optional<std::uint64_t> entered = ParseEntry(text);
    const std::int32_t limit = maxResources();
    // With nothing to send, "1" would be above the limit and "0" below the least: the entry
    // settles at the limit instead of rewriting itself for ever.
    if (limit <= 0) {
        if (text != "0") input->SetValue("0");
        return;
    }
    if (!entered || *entered == 0) {
        input->SetValue("1");
        return;
    }
    // The rewritten text passes this check unchanged: with a limit of 200, "300" becomes "200",
    // which is no longer above it.
    if (*entered > static_cast<std::uint64_t>(limit)) input->SetValue(fmt::format("{}", limit));
}

void UIResourceSelector::OnEntrySubmit() {
    if (!input) return;
    const std::int32_t limit = maxResources();
    const std::optional<std::uint64_t> entered = ParseEntry(input->value());
    // An entry that is 0 or no number asks for the slider's far end, the whole limit.
    float position = 1;
    if (entered && *entered != 0 && limit > 0)
        position = static_cast<float>(
            std::round(static_cast<double>(*entered) / limit * 1e6) / 1e6);
    // The slider's position is rounded: read back, 6,000 of 11,111 would come out as 5,999.
    // The amount typed (within the limit) is the amount chosen.
    if (entered && *entered != 0 && *entered <= static_cast<std::uint64_t>(std::max(limit, 0)))
        submitted_ = static_cast<std::int32_t>(*entered);
    // OnSliderChange writes the entry while this is on and then turns it off. submitted_ has to be
    // set before the slider moves and is cleared after it, so that a later drag reads the position
    // again.
    entryCheckOff_ = true;
    MoveSlider(position);
    submitted_.reset();
}

}  // namespace zolt
