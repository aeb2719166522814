// `MetricsGesture`: what the gesture trackers `MetricsDrag` and `MetricsPinch` share. On the city or
// map view, the first drag or pinch of a touch, while their view is the active one, names the
// action ("Drag", "Zoom") for the view's action hook, which reports nothing. The tracker is armed
// again on the first frame in which no finger touches the screen and the first mouse button is
// up. Main thread only.
#pragma once

#include "engine/Component.h"

#include <cstdint>

namespace zolt {

class MetricsGesture : public engine::Component {
public:
    enum class View { None = 0, City = 1, Kingdom = 2 };

    View view = View::None;
    // Gestures named since the tracker was made (tests, the client's driver).
    std::int32_t namedCount() const { return namedCount_; }

protected:
    // A gesture started: names `action` once per touch while the view is active.
    void Started(const char* action);
    void Update() override;

private:
    bool ViewActive() const;

    bool armed_ = true;
    std::int32_t namedCount_ = 0;
};

}  // namespace zolt
