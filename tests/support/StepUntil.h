// Steps frames until a condition holds, for work that finishes on other threads (downloads from a
// loopback server, the pool): that needs real time, so between frames the test yields for a
// millisecond, and it gives up after `seconds` of real time (false). The frames themselves keep
// the manual clock's delta, so the code under test sees the same frame-by-frame time as ever.
#pragma once

#include "engine/App.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zolt::test {

inline bool StepUntil(engine::App& app, const std::function<bool()>& done, double seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zolt::test
