// `BundleRequest`: the engine's cached download of one asset bundle. With a version hash, a copy
// in the bundle cache under the same name and hash is opened without any download; anything else
// is downloaded, checked, cached and opened. Without a hash the cache is not used.
//
// Checks, in order, each a failure of the whole request: the transfer (a connection error, or a
// protocol error for a status of 400 and above); the SHA-256 of the bytes when one is given (a
// data-processing error "checksum mismatch": bytes that are not what the manifest vouches for are
// never cached or opened); opening the archive (a data-processing error). A cached copy that
// fails the digest or does not open is deleted and downloaded again in the same request.
//
// The work runs on the engine's pool; the outcome is handed to the main thread in a frame's inbox
// drain, where `isDone()` turns true. Dropping the request stops its transfer. Main thread.
#pragma once

#include "engine/Hash128.h"
#include "engine/Sha256.h"
#include "engine/WebRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace zolt::engine {

class AssetBundle;

class BundleRequest {
public:
    struct Options {
        std::string cacheName;        // the bundle cache's name for it
        std::optional<Hash128> hash;  // the version; none: no cache
        std::optional<Sha256::Digest> sha256;
        WebRequestLimits limits;
    };

    static BundleRequest Get(std::string url, Options options);

    BundleRequest() = default;
    BundleRequest(BundleRequest&&) noexcept = default;
    BundleRequest& operator=(BundleRequest&& other) noexcept;
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;
    ~BundleRequest();

    bool isDone() const;
    WebResult result() const;
    long responseCode() const;
    std::string error() const;
    bool fromCache() const;
    // Takes the opened bundle out of the request (null on failure, or once taken).
    std::shared_ptr<AssetBundle> TakeBundle();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace zolt::engine
