/*
 * Thread check shared by `Raise` and `RaiseOnce` of `ChangeEvent`.
 */
#include "core/ChangeEvent.h"

#include "engine/App.h"
#include "engine/Log.h"

namespace zolt::detail {

bool MayRaiseHere() {
    const engine::App* app = engine::App::TryCurrent();
    // With no App there is no main thread to compare, so any thread passes.
    if (!app || app->IsMainThread()) return true;
    engine::Log::Error("A change event was raised off the main thread; its callbacks were not run");
    return false;
}

}  // namespace zolt::detail
