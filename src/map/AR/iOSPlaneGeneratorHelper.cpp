/*
 * One static list of id and callback pairs serves all instances behind one mutex, and each
 * component that starts runs the whole list once.
 */
#include "map/AR/iOSPlaneGeneratorHelper.h"

#include <algorithm>

namespace zolt::AR {

iOSPlaneGeneratorHelper::Subscription iOSPlaneGeneratorHelper::AddOnPlaneCreated(
    Callback callback) {
    const std::lock_guard lock(mutex_);
    const Subscription id = nextId_++;
    onPlaneCreated_.emplace_back(id, std::move(callback));
    return id;
}

void iOSPlaneGeneratorHelper::RemoveOnPlaneCreated(Subscription id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(onPlaneCreated_, [id](const auto& entry) { return entry.first == id; });
}

std::size_t iOSPlaneGeneratorHelper::OnPlaneCreatedCount() {
    const std::lock_guard lock(mutex_);
    return onPlaneCreated_.size();
}

void iOSPlaneGeneratorHelper::RaiseOnPlaneCreated() {
    std::vector<std::pair<Subscription, Callback>> callbacks;
    {
        const std::lock_guard lock(mutex_);
        callbacks = onPlaneCreated_;
    }
    // A callback removed after the copy was made still runs in this round, and one added meanwhile
    // waits for the next; empty ones are skipped.
    for (const auto& entry : callbacks)
        if (entry.second) entry.second();
}

void iOSPlaneGeneratorHelper::Start() {
    RaiseOnPlaneCreated();
}

}  // namespace zolt::AR
