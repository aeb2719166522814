/*
 * Appends each event with its result to one mutex-guarded list, which Events copies out, so
 * callers can read their copy without the lock.
 */
#include "engine/sdk/Analytics.h"

#include <mutex>

namespace zolt::engine::sdk {

namespace {

struct Service {
    std::mutex m;
    std::vector<AnalyticsEvent> events;
    bool failNext = false;
};

Service& TheService() {
    static Service service;
    return service;
}

}  // namespace

AnalyticsResult Analytics::CustomEvent(std::string_view name, const TextValues& values) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    const AnalyticsResult result = s.failNext ? AnalyticsResult::Failed : AnalyticsResult::Ok;
    // The scripted failure covers one event: after FailNextCall the next CustomEvent gives Failed
    // and the one after it Ok. Calling FailNextCall twice still fails only one.
    s.failNext = false;
    s.events.push_back({std::string(name), values, result});
    return result;
}

void Analytics::FailNextCall() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.failNext = true;
}

std::vector<AnalyticsEvent> Analytics::Events() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    return s.events;
}

void Analytics::Reset() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.events.clear();
    s.failNext = false;
}

}  // namespace zolt::engine::sdk
