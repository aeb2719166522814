/*
 * Keeps reply callbacks by request id and push handlers by route behind one mutex, and runs
 * neither itself. A stored callback leaves through `TakeCallBack` or `Close`, whichever gets the
 * lock first, so two takers cannot both have it. Handler lists are replaced rather than edited, so
 * readers can use them after the lock is released.
 */
#include "session/EventManager.h"

namespace zolt {

bool EventManager::AddCallBack(std::uint32_t id, CallBack&& callBack) {
    std::lock_guard lock(lock_);
    if (closed_) return false;
    // `try_emplace` does not move from its argument when the id is already present.
    return callBackMap_.try_emplace(id, std::move(callBack)).second;
}

std::optional<EventManager::CallBack> EventManager::TakeCallBack(std::uint32_t id) {
    std::lock_guard lock(lock_);
    auto it = callBackMap_.find(id);
    if (it == callBackMap_.end()) return std::nullopt;
    CallBack out = std::move(it->second);
    callBackMap_.erase(it);
    return out;
}

std::size_t EventManager::WaitingCallBacks() const {
    std::lock_guard lock(lock_);
    return callBackMap_.size();
}

bool EventManager::Waiting(std::uint32_t id) const {
    std::lock_guard lock(lock_);
    return callBackMap_.contains(id);
}

void EventManager::AddOnEvent(std::string route, Handler handler) {
    std::lock_guard lock(lock_);
    // A new route starts with a null pointer here.
    Handlers& slot = eventMap_[std::move(route)];
    // Copy on write: a push that is running the old list keeps it.
    auto next = slot ? std::make_shared<std::vector<Handler>>(*slot)
                     : std::make_shared<std::vector<Handler>>();
    next->push_back(std::move(handler));
    slot = std::move(next);
}

EventManager::Handlers EventManager::GetHandlers(std::string_view route) const {
    std::lock_guard lock(lock_);
    auto it = eventMap_.find(route);
    return it == eventMap_.end() ? nullptr : it->second;
}

std::vector<std::pair<std::uint32_t, EventManager::CallBack>> EventManager::Close() {
    std::lock_guard lock(lock_);
    // Set under the same lock that empties the map, so no callback can slip in behind the
    // hand-back.
    closed_ = true;
    std::vector<std::pair<std::uint32_t, CallBack>> out;
    out.reserve(callBackMap_.size());
    for (auto& [id, callBack] : callBackMap_) out.emplace_back(id, std::move(callBack));
    callBackMap_.clear();
    return out;
}

bool EventManager::closed() const {
    std::lock_guard lock(lock_);
    return closed_;
}

}  // namespace zolt
