#include "map/AR/iOSPlaneGeneratorHelper.h"

namespace zolt::AR {

template <typename Build>
void iOSPlaneGeneratorHelper::Swap(Build build) {
    const List* seen = onPlaneCreated.load(std::memory_order_acquire);
    for (;;) {
        auto next = std::make_unique<List>();
        if (!build(seen ? seen->entries : decltype(next->entries){}, next->entries)) return;
        // `replaced` only keeps the old list alive: nothing reads through it.
        next->replaced.reset(seen);
        if (onPlaneCreated.compare_exchange_weak(seen, next.get(), std::memory_order_acq_rel,
                                                 std::memory_order_acquire)) {
            next.release();
            return;
        }
        // Lost the race: the list stays with its new owner.
        (void)next->replaced.release();
    }
}

iOSPlaneGeneratorHelper::Subscription iOSPlaneGeneratorHelper::AddOnPlaneCreated(
    Callback callback) {
    const Subscription id = nextId.fetch_add(1, std::memory_order_relaxed);
    Swap([&](const auto& old, auto& next) {
        next = old;
        next.emplace_back(id, callback);
        return true;
    });
    return id;
}

void iOSPlaneGeneratorHelper::RemoveOnPlaneCreated(Subscription id) {
    Swap([&](const auto& old, auto& next) {
        for (const auto& entry : old)
            if (entry.first != id) next.push_back(entry);
        return next.size() != old.size();
    });
}

std::size_t iOSPlaneGeneratorHelper::OnPlaneCreatedCount() {
    const List* list = onPlaneCreated.load(std::memory_order_acquire);
    return list ? list->entries.size() : 0;
}

void iOSPlaneGeneratorHelper::RaiseOnPlaneCreated() {
    const List* list = onPlaneCreated.load(std::memory_order_acquire);
    if (!list) return;
    for (const auto& entry : list->entries)
        if (entry.second) entry.second();
}

void iOSPlaneGeneratorHelper::Start() {
    RaiseOnPlaneCreated();
}

}  // namespace zolt::AR
