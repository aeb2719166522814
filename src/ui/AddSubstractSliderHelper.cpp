/*
 * Steps a slider within its limits through a lookup made once. A miss is remembered too, so a
 * slider added after the first call is not found.
 */
#include "ui/AddSubstractSliderHelper.h"

#include <algorithm>

namespace zolt {

engine::canvas::Slider* AddSubstractSliderHelper::AttachedSlider() {
    if (!lookedUp_) {
        slider_ = GetComponent<engine::canvas::Slider>();
        lookedUp_ = true;
    }
    return slider_.get();
}

void AddSubstractSliderHelper::Add() {
    if (engine::canvas::Slider* s = AttachedSlider())
        s->SetValue(std::min(s->value() + deltaValue, s->maxValue()));
}

void AddSubstractSliderHelper::Substract() {
    if (engine::canvas::Slider* s = AttachedSlider())
        s->SetValue(std::max(s->value() - deltaValue, s->minValue()));
}

}  // namespace zolt
