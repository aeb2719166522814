// `PointerInput`: the bridge from the engine's input (Input.h) to the toolkit's touch routing
// (Events.h). Each frame, right after the input step, it hands this frame's touches and the
// primary mouse button to `Events`, so that an injected tap reaches a button exactly as a finger
// would. Main thread only; one per App, made by `App::System<PointerInput>()` (a UI root makes
// it when it wakes), and it costs nothing in a frame without pointer input.
// - Touches: Began is a pointer down, Moved a move, Ended an up and Canceled a cancel (no click);
//   Stationary says nothing new. The pointer id is the finger id.
// - Mouse button 0, in frames without touches: down, moves while held, up, as pointer `kMouse`.
//   A device reports its first touch as the mouse too; touches win, so nothing is sent twice.
#pragma once

#include "engine/App.h"
#include "engine/Math.h"

namespace zolt::engine::widgets {

class PointerInput final : public FrameSystem {
public:
    static constexpr int kMouse = -1;

    // Makes the input system first, so that its step (which publishes the frame's input) runs
    // before this one in every frame.
    PointerInput();

    void BeforeUpdate() override;

private:
    bool mouseDown_ = false;
    Vector2 mouseAt_{};
};

}  // namespace zolt::engine::widgets
