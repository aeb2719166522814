/*
 * Listens for pinches only while enabled; Started lets one of a touch's many callbacks through.
 */
#include "services/MetricsPinch.h"

#include "engine/Gestures.h"

namespace zolt {

void MetricsPinch::OnEnable() {
    engine::Gestures::OnPinch(*this, [this](const engine::Pinch&) { Started("Zoom"); });
}

void MetricsPinch::OnDisable() { engine::Gestures::UnsubscribeAll(*this); }

}  // namespace zolt
