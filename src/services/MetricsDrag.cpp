/*
 * Listens for finger moves only while enabled; Started lets one of a touch's many moves through.
 */
#include "services/MetricsDrag.h"

#include "engine/Gestures.h"

namespace zolt {

void MetricsDrag::OnEnable() {
    engine::Gestures::OnFingerMove(*this, [this](const engine::Finger&) { Started("Drag"); });
}

void MetricsDrag::OnDisable() { engine::Gestures::UnsubscribeAll(*this); }

}  // namespace zolt
