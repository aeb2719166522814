// Runs a callback that game code handed to an engine system (a tween's completion, a gesture
// handler), logging an exception that escapes it, so one faulty callback never stops the others
// of the same frame. Costs nothing beyond the call when nothing is thrown.
#pragma once

#include "engine/Log.h"

#include <exception>
#include <string_view>
#include <utility>

namespace zolt::engine {

template <typename F, typename... Args>
void SafeCall(std::string_view what, F& callback, Args&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Log::Error("[Exception] in {}: {}", what, e.what());
    } catch (...) {
        Log::Error("[Exception] in {}: unknown error", what);
    }
}

}  // namespace zolt::engine
