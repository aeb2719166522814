/*
 * Loads one bundle on a pool thread and publishes the outcome on the main thread. `Get` runs
 * `Fetch` with a shared `State`, of which the worker touches only the atomic `abort` flag. `done`
 * and `outcome` are written by the completion callback and read by the accessors, both on the main
 * thread, so they need no lock. Until `done` is set the accessors report progress or neutral
 * values.
 */
#include "engine/BundleRequest.h"

#include "engine/AssetBundle.h"
#include "engine/BundleCache.h"
#include "engine/Log.h"
#include "engine/OffMainThread.h"

#include <fmt/format.h>

namespace zolt::engine {

namespace {

struct Outcome {
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string error;
    bool fromCache = false;
    std::shared_ptr<AssetBundle> bundle;
};

// With no expected digest, any bytes pass.
bool DigestMatches(const std::optional<Sha256::Digest>& expected,
                   std::span<const std::uint8_t> bytes) {
    return !expected || Sha256::Compute(bytes) == *expected;
}

Outcome Fetch(const std::string& url, const BundleRequest::Options& o,
              const std::atomic<bool>* abort) {
    Outcome out;
    if (o.hash) {
        // A hit returns without touching the network, so `responseCode` stays 0.
        if (auto cached = BundleCache::Read(o.cacheName, *o.hash)) {
            std::string error;
            std::shared_ptr<AssetBundle> bundle;
            if (!DigestMatches(o.sha256, *cached))
                error = "checksum mismatch";
            else
                bundle = AssetBundle::LoadFromMemory(*cached, &error);
            if (bundle) {
                out.result = WebResult::Success;
                out.fromCache = true;
                out.bundle = std::move(bundle);
                return out;
            }
            Log::Warning("Cached bundle {} ({}) is dropped: {}", o.cacheName, o.hash->ToString(),
                         error);
            // After the removal, control falls through to the download below, which can store a
            // fresh copy under the same key.
            BundleCache::Remove(o.cacheName, *o.hash);
        }
    }
    WebResponse response = WebRequest::Perform(url, o.limits, abort);
    out.responseCode = response.responseCode;
    if (response.result != WebResult::Success) {
        out.result = response.result;
        out.error = std::move(response.error);
        return out;
    }
    // Comes before `LoadFromMemory`, so bytes with the wrong digest never reach the archive
    // reader.
    if (!DigestMatches(o.sha256, response.bytes)) {
        out.result = WebResult::DataProcessingError;
        out.error = "checksum mismatch";
        return out;
    }
    std::string error;
    out.bundle = AssetBundle::LoadFromMemory(response.bytes, &error);
    if (!out.bundle) {
        out.result = WebResult::DataProcessingError;
        out.error = "not an asset bundle: " + error;
        return out;
    }
    // Stored only after the digest matched and the archive opened. The result is ignored: a full
    // disk costs a later download, not this request.
    if (o.hash) BundleCache::Store(o.cacheName, *o.hash, response.bytes);
    out.result = WebResult::Success;
    return out;
}

}  // namespace

struct BundleRequest::State {
    std::atomic<bool> abort{false};
    bool done = false;
    Outcome outcome;
};

BundleRequest BundleRequest::Get(std::string url, Options options) {
    BundleRequest request;
    request.state_ = std::make_shared<State>();
    std::shared_ptr<State> state = request.state_;
    // The worker holds the state strongly, since it reads `abort` through a raw pointer even after
    // the request is gone. The callback needs it only if someone still does.
    std::weak_ptr<State> weak = state;
    detail::RunOffMainThread<Outcome>(
        [state, url = std::move(url), options = std::move(options)] {
            return Fetch(url, options, &state->abort);
        },
        [weak](Outcome outcome) {
            auto s = weak.lock();
            // The lock alone is not enough: the worker's copy may keep the state alive after the
            // request was dropped.
            if (!s || s->abort.load()) return;
            s->outcome = std::move(outcome);
            s->done = true;
        });
    return request;
}

// A defaulted move would release the old state without setting `abort`, and its download would run
// on. The self-check stops a request from aborting itself.
BundleRequest& BundleRequest::operator=(BundleRequest&& other) noexcept {
    if (this != &other) {
        if (state_) state_->abort.store(true);
        state_ = std::move(other.state_);
    }
    return *this;
}

BundleRequest::~BundleRequest() {
    if (state_) state_->abort.store(true);
}

bool BundleRequest::isDone() const {
    // An empty or moved-from request counts as done, so code waiting on it does not wait forever;
    // `result()` then gives `ConnectionError`.
    return !state_ || state_->done;
}

WebResult BundleRequest::result() const {
    if (!state_) return WebResult::ConnectionError;
    return state_->done ? state_->outcome.result : WebResult::InProgress;
}

long BundleRequest::responseCode() const {
    return state_ && state_->done ? state_->outcome.responseCode : 0;
}

std::string BundleRequest::error() const {
    if (!state_) return "no request";
    return state_->done ? state_->outcome.error : std::string();
}

bool BundleRequest::fromCache() const {
    return state_ && state_->done && state_->outcome.fromCache;
}

std::shared_ptr<AssetBundle> BundleRequest::TakeBundle() {
    if (!state_ || !state_->done) return nullptr;
    // The move empties the stored pointer, so a second call gives null while `result()` still says
    // `Success`.
    return std::move(state_->outcome.bundle);
}

}  // namespace zolt::engine
