/*
 * Logs each service call as an AttributionCall in one mutex-guarded list, in call order. The
 * start-up calls go through Record, while GetInstallId and TrackRichEvent also read or change
 * scripted state and so append their entry under their own lock. Script calls themselves leave no
 * record.
 */
#include "engine/sdk/Attribution.h"

#include "engine/Log.h"

#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Service {
    std::mutex m;
    std::string installId{Attribution::kDefaultInstallId};
    bool failNext = false;
    std::vector<AttributionCall> calls;
};

Service& TheService() {
    static Service service;
    return service;
}

// Takes the lock itself, so it must not be called with the lock held. The entry has no values and
// counts as succeeded.
void Record(std::string method, std::string_view argument) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.calls.push_back({std::move(method), std::string(argument), {}, true});
}

}  // namespace

void Attribution::SetCustomerUserId(std::string_view id) {
    Record("SetCustomerUserId", id);
}

void Attribution::Init(std::string_view developerKey) {
    Record("Init", developerKey);
}

void Attribution::SetIsDebug(bool debug) {
    Record("SetIsDebug", debug ? "true" : "false");
}

void Attribution::SetAppId(std::string_view appId) {
    Record("SetAppId", appId);
}

void Attribution::SetDeviceId(std::string_view advertisingId) {
    Record("SetDeviceId", advertisingId);
}

void Attribution::SetPushProjectNumber(std::string_view senderId) {
    Record("SetPushProjectNumber", senderId);
}

void Attribution::LoadConversionData() {
    // There's no argument, so the recorded name is empty.
    Record("LoadConversionData", {});
    Log::Debug("Attribution: no conversion data for this install");
}

std::string Attribution::GetInstallId() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    // Appended directly, since Record would lock the same non-recursive mutex again.
    s.calls.push_back({"GetInstallId", {}, {}, true});
    return s.installId;
}

// The only call that uses up a scripted failure: after FailNextCall, an Init is still recorded as
// succeeded, the next event returns false and the one after it true. A refused event is recorded
// too, with its values.
bool Attribution::TrackRichEvent(std::string_view name, const TextValues& values) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    const bool succeeded = !s.failNext;
    s.failNext = false;
    s.calls.push_back({"TrackRichEvent", std::string(name), values, succeeded});
    return succeeded;
}

void Attribution::ScriptInstallId(std::string installId) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.installId = std::move(installId);
}

void Attribution::FailNextCall() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.failNext = true;
}

std::vector<AttributionCall> Attribution::Calls() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    return s.calls;
}

// Returns to the default install id, drops a pending failure and empties the record.
void Attribution::Reset() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.installId = std::string(kDefaultInstallId);
    s.failNext = false;
    s.calls.clear();
}

}  // namespace zolt::engine::sdk
