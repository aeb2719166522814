/*
 * Holds process-wide slots that setters fill and getters read from any thread. The clock offset
 * and the quitting flag are atomics, while the zone and the two callbacks share one mutex. The
 * offset is reached through an atomic pointer, so its storage can be exchanged without its readers
 * noticing. Callbacks are copied under the lock and called after it is released.
 */
#include "data/UtilsHooks.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/Log.h"

namespace zolt {

namespace {

std::atomic<std::int64_t> g_offsetTicks{0};
// Where the offset lives: the slot's own storage until the model root hands over its own.
std::atomic<std::atomic<std::int64_t>*> g_offsetOwner{&g_offsetTicks};
std::atomic<bool> g_shuttingDown{false};

struct Slots {
    std::mutex m;
    std::string zone;
    std::function<int(std::string_view)> layers;
    std::function<void(std::string_view)> opener;
};

Slots& TheSlots() {
    static Slots* slots = new Slots;  // never destroyed: read by threads that outlive statics
    return *slots;
}

// Detection runs once, on the first call, and the answer is kept, so a later change of the host's
// zone is not seen. An empty id becomes "Etc/UTC".
std::string HostZone() {
    static const std::string zone = [] {
        std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::detectHostTimeZone());
        std::string id;
        if (tz) {
            icu::UnicodeString name;
            tz->getID(name).toUTF8String(id);
        }
        return id.empty() ? std::string("Etc/UTC") : id;
    }();
    return zone;
}

}  // namespace

TimeSpan UtilsHooks::TimeOffset() {
    return TimeSpan(g_offsetOwner.load(std::memory_order_acquire)->load(std::memory_order_acquire));
}

void UtilsHooks::SetTimeOffset(TimeSpan offset) {
    g_offsetOwner.load(std::memory_order_acquire)->store(offset.count(), std::memory_order_release);
}

void UtilsHooks::SetTimeOffsetOwner(std::atomic<std::int64_t>* ticks) {
    if (!ticks) ticks = &g_offsetTicks;
    // The value is stored before the pointer is published, so a reader that sees the new storage
    // also finds the carried offset in it.
    ticks->store(TimeOffset().count(), std::memory_order_release);
    g_offsetOwner.store(ticks, std::memory_order_release);
}

bool UtilsHooks::IsShuttingDown() {
    return g_shuttingDown.load(std::memory_order_acquire);
}

void UtilsHooks::SetShuttingDown(bool shuttingDown) {
    g_shuttingDown.store(shuttingDown, std::memory_order_release);
}

std::string UtilsHooks::LocalTimeZone() {
    {
        // The lock ends with this block, so the host's zone is detected without holding the mutex.
        std::lock_guard lock(TheSlots().m);
        if (!TheSlots().zone.empty()) return TheSlots().zone;
    }
    return HostZone();
}

void UtilsHooks::SetLocalTimeZone(std::string name) {
    std::lock_guard lock(TheSlots().m);
    TheSlots().zone = std::move(name);
}

int UtilsHooks::LayerIndex(std::string_view name) {
    std::function<int(std::string_view)> lookup;
    {
        std::lock_guard lock(TheSlots().m);
        // The copy lets the callback use these slots itself; std::mutex is not recursive, so
        // calling it under the lock could deadlock.
        lookup = TheSlots().layers;
    }
    return lookup ? lookup(name) : -1;
}

void UtilsHooks::SetLayerLookup(std::function<int(std::string_view)> lookup) {
    std::lock_guard lock(TheSlots().m);
    TheSlots().layers = std::move(lookup);
}

void UtilsHooks::OpenUrl(std::string_view link) {
    std::function<void(std::string_view)> opener;
    {
        std::lock_guard lock(TheSlots().m);
        opener = TheSlots().opener;
    }
    if (opener)
        opener(link);
    else
        engine::Log::Info("Opening link in the browser: {}", link);
}

void UtilsHooks::SetUrlOpener(std::function<void(std::string_view)> opener) {
    std::lock_guard lock(TheSlots().m);
    TheSlots().opener = std::move(opener);
}

void UtilsHooks::Reset() {
    SetTimeOffset(TimeSpan::zero());
    SetShuttingDown(false);
    // Taken after the two atomic slots are reset, since those setters do not use the mutex.
    std::lock_guard lock(TheSlots().m);
    TheSlots().zone.clear();
    TheSlots().layers = nullptr;
    TheSlots().opener = nullptr;
}

}  // namespace zolt
