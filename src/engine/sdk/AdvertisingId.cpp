/*
 * Keeps one scripted answer behind a mutex and hands out copies of it, so a later Script doesn't
 * alter an answer already given.
 */
#include "engine/sdk/AdvertisingId.h"

#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Service {
    std::mutex m;
    AdvertisingIdAnswer answer{std::string(AdvertisingId::kDefaultId), false};
};

Service& TheService() {
    static Service service;
    return service;
}

}  // namespace

AdvertisingIdAnswer AdvertisingId::Get() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    return s.answer;
}

void AdvertisingId::Script(std::string id, bool limitAdTracking) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.answer = {std::move(id), limitAdTracking};
}

void AdvertisingId::Reset() {
    // Script takes the lock itself; holding the non-recursive mutex here would deadlock.
    Script(std::string(kDefaultId), false);
}

}  // namespace zolt::engine::sdk
