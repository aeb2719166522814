// Where a callback runs: on the main thread (through the inbox, in the next frame's drain) or on a
// thread of the pool. `PostTo` works from any thread; it returns false, dropping the work with a
// log line, when no App is running (before start-up or after shutdown).
#pragma once

#include <functional>

namespace zolt::engine {

enum class Scheduler { MainThread, Pool };

bool PostTo(Scheduler where, std::function<void()> work);

}  // namespace zolt::engine
