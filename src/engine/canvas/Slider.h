// `Slider` of the canvas UI: a value from `minValue` to `maxValue` (whole numbers only, with
// `wholeNumbers`) that the player sets by pressing and dragging along the slider's rectangle in
// its `direction`. Setting the value clamps (and rounds) it; a change runs `onValueChanged` with
// the new value, except through `SetValueWithoutNotify`. A fill rectangle, when set, is sized to
// the filled part of the slider's rectangle along the direction. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/canvas/Selectable.h"
#include "engine/widgets/Callbacks.h"

namespace zolt::engine::canvas {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
public:
    widgets::Callbacks<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateFromPointer(const PointerEventData& e);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace zolt::engine::canvas
