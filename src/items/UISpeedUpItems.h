// `UISpeedUpItems`: the speed-up items window. For now only the timer it serves, which every
// control that offers a speed-up (the timer bars, the march windows, the requirements and hero
// windows) sets before the window opens, and which the item rows read for their multi speed-up
// button. Main thread only.
#pragma once

#include <memory>

namespace zolt {

class QueueTimer;

class UISpeedUpItems {
public:
    // The running timer whose speed-ups the window offers; none while no speed-up was asked for.
    static inline std::shared_ptr<QueueTimer> timerPressed;
};

}  // namespace zolt
