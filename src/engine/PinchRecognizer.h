// `PinchRecognizer`: the gesture library's pinch recogniser as a component: while enabled on an
// active object it reports each pinch step of the frame's touches (Gestures.h) to its `onPinch`
// callbacks, which the zoom and scale components of the same object add. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/widgets/Callbacks.h"

namespace zolt::engine {

class PinchRecognizer : public Component {
public:
    widgets::Callbacks<const Pinch&> onPinch;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GestureId subscription_ = 0;
};

}  // namespace zolt::engine
