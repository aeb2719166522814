/*
 * Turns a pointer position or a set value into a number within the slider's range, and sizes the
 * fill rectangle to match. Presses and drags go through UpdateFromPointer and SetNormalizedValue
 * to Set, which clamps, redraws and then notifies. The range setters take the same path, so they
 * can also notify.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::canvas {

void Slider::SetMinValue(float value) {
    min_ = value;
    // Re-clamps the current value to the new range. Set returns early when the value stays the
    // same, yet its share of the range has moved, hence the separate UpdateVisuals: value 5 fills
    // half of 0..10 but a quarter of 0..20.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // std::clamp needs its low bound first, so the ends are ordered here, which allows a minimum
    // above the maximum.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamped(value);
    if (v == value_) return;
    value_ = v;
    // The fill is redrawn before the callbacks run, so they see the new value and its visuals
    // together.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float normalized) {
    // With a range of 10..20, 0.25 gives 12.5, which whole numbers round to 13.
    SetValue(min_ + (max_ - min_) * Clamp01(normalized));
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect.get();
    const RectTransform* own = GetComponent<RectTransform>();
    if (!fill || !own) return;
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const Vector2 full = own->size();
    // Only the axis along the direction changes; the fill keeps its own size on the other one.
    fill->SetSize(horizontal ? Vector2{full.x * normalizedValue(), fill->size().y}
                             : Vector2{fill->size().x, full.y * normalizedValue()});
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    const RectTransform* own = GetComponent<RectTransform>();
    Vector2 local;
    if (!own || !RectTransform::ScreenPointToLocalPointInRectangle(*own, e.position,
                                                                   e.pressEventCamera(), local))
        return;
    const Rect r = own->rect();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.width() : r.height();
    // Avoids dividing by a zero extent; written negated so that NaN is turned away too.
    if (!(extent > 0)) return;
    // With xMin -50 and width 200, a local x of 100 gives 0.75, or 0.25 from right to left. A drag
    // past an edge leaves 0..1 and is clamped by SetNormalizedValue.
    float t = horizontal ? (local.x - r.xMin) / extent : (local.y - r.yMin) / extent;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateFromPointer(e);
}

}  // namespace zolt::engine::canvas
