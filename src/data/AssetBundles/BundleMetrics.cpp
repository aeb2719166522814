/*
 * Keeps one replaceable hook for the whole process and passes events to a copy of it, so a hook
 * may call SetLogEvent itself without deadlocking.
 */
#include "data/AssetBundles/BundleMetrics.h"

#include <mutex>

namespace zolt::AssetBundles {

namespace {

struct Slot {
    std::mutex m;
    LogEventHook hook;
};

Slot& TheSlot() {
    // Never deleted, so events sent during static destruction still find a live mutex.
    static Slot* slot = new Slot;
    return *slot;
}

}  // namespace

void BundleMetrics::SetLogEvent(LogEventHook hook) {
    Slot& s = TheSlot();
    std::lock_guard lock(s.m);
    s.hook = std::move(hook);
}

void BundleMetrics::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    LogEventHook hook;
    {
        Slot& s = TheSlot();
        std::lock_guard lock(s.m);
        hook = s.hook;
    }
    if (hook) hook(eventName, parameters);
}

}  // namespace zolt::AssetBundles
