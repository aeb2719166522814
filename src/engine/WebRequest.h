// `WebRequest`: one HTTP(S) GET through libcurl, the engine's web request. `Get` starts it on the
// engine's pool and the response is handed to the main thread in a frame's inbox drain, where
// `isDone()` turns true; a routine waits with `co_await Until([&] { return request.isDone(); })`.
// `Perform` is the same transfer blocking its caller, for code already off the main thread.
//
// Only "http://" and "https://" addresses are fetched; anything else (an empty content host
// setting gives a relative address) fails at once as a connection error without touching the
// network. Redirects are followed (at most 5, HTTP(S) only); proxies from the environment are
// honoured except for loopback. The limits bound the connection time, the whole transfer and
// the size of the body: a transfer past one of them fails, so no response can hang the caller
// or exhaust memory. A status of 400 or above is a protocol error, the body kept.
//
// Dropping (or `Abort`ing) a request stops its transfer within about a second and hands
// nothing over. Main thread, except `Perform` and `AbortAll`, which any thread may call.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct WebRequestLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds timeout{60'000};
    std::size_t maxBytes = 64u << 20;
};

struct WebResponse {
    WebResult result = WebResult::InProgress;
    long responseCode = 0;  // 0 when no response came
    std::string error;      // empty on success
    std::vector<std::uint8_t> bytes;
};

class WebRequest {
public:
    static WebResponse Perform(std::string_view url, const WebRequestLimits& limits = {},
                               const std::atomic<bool>* abort = nullptr);
    static WebRequest Get(std::string url, WebRequestLimits limits = {});
    // Stops every transfer in progress, on any thread, within about a second; later ones
    // run as usual. The App does this as it goes, so quitting never waits for a download.
    static void AbortAll();

    WebRequest() = default;
    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // True once the response is in (an empty request counts as done, with an error).
    bool isDone() const;
    const WebResponse& response() const;
    void Abort();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace zolt::engine
