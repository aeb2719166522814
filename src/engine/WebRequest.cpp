/*
 * Runs a GET through one curl easy handle per call, with two callbacks that collect the body and
 * poll for a stop. Perform does the whole transfer on the calling thread; Get runs Perform on a
 * worker and lets a completion callback store the response. The worker and the request share a
 * State, whose abort flag carries a stop from the owner to OnProgress, while abortEpoch does the
 * same for all running transfers at once.
 */
#include "engine/WebRequest.h"

#include "engine/Log.h"
#include "engine/OffMainThread.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>

namespace zolt::engine {

namespace {

// Raised by AbortAll: a transfer started under an older value stops.
std::atomic<std::uint64_t> abortEpoch{0};

// The function-local static makes the global start run once even when several threads arrive
// together; a failure is remembered too, so it is not tried again.
bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

bool IsWebAddress(std::string_view url) {
    auto starts = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

// What the curl callbacks see of one transfer. It points into Perform's locals and the caller's
// flag, so both must last until curl_easy_perform returns.
struct Transfer {
    std::vector<std::uint8_t>* body;
    std::size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* abort;
    std::uint64_t epoch;
};

// The body never grows past maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
// bytes held, a chunk of 10 is taken and one of 11 is refused whole.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n > t->maxBytes - t->body->size()) {
        t->tooLarge = true;
        return 0;  // ends the transfer
    }
    t->body->insert(t->body->end(), data, data + n);
    return n;
}

// A nonzero return makes curl give up. Curl also calls this while no data arrives, so a stalled
// transfer can be stopped too.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (abortEpoch.load(std::memory_order_relaxed) != t->epoch) return 1;
    return t->abort && t->abort->load(std::memory_order_relaxed) ? 1 : 0;
}

WebResponse Fail(WebResult result, std::string error) {
    WebResponse r;
    r.result = result;
    r.error = std::move(error);
    return r;
}

}  // namespace

// Only `abort` crosses threads while the transfer runs, hence the atomic; `done` and `response`
// are written by the completion callback alone.
struct WebRequest::State {
    std::atomic<bool> abort{false};
    bool done = false;
    WebResponse response;
};

WebResponse WebRequest::Perform(std::string_view url, const WebRequestLimits& limits,
                                const std::atomic<bool>* abort) {
    if (!IsWebAddress(url))
        return Fail(WebResult::ConnectionError, fmt::format("not a web address: '{}'", url));
    if (!CurlReady()) return Fail(WebResult::ConnectionError, "the web library did not start");
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return Fail(WebResult::ConnectionError, "the web library did not start");

    WebResponse response;
    Transfer transfer{&response.bytes, limits.maxBytes, false, abort,
                      abortEpoch.load(std::memory_order_relaxed)};
    char errorText[CURL_ERROR_SIZE] = {};
    // A string_view need not end in a null character, which curl needs.
    const std::string address(url);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    // Keeps curl from using signals for its timeouts, which do not mix with transfers on several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsWebAddress sees only the first address; this holds redirect targets to the same schemes.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Refuses a body whose announced length is too big before it is read; OnData counts the bytes
    // for those that announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "zolt-client");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this line OnProgress would not run and no abort
    // would be noticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (code == CURLE_OK) {
        // Curl reports a 404 as a completed transfer here, so the status has to be checked
        // separately.
        if (response.responseCode >= 400) {
            response.result = WebResult::ProtocolError;
            response.error = fmt::format("HTTP status {}", response.responseCode);
        } else {
            response.result = WebResult::Success;
        }
        return response;
    }
    // A failed transfer may have left part of a body, which must not pass for a whole one.
    response.bytes.clear();
    // A refusal by OnData reaches here as a general write error; the flag tells it from other
    // failures.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = WebResult::DataProcessingError;
        response.error = fmt::format("the response is larger than {} bytes", limits.maxBytes);
    } else {
        response.result = WebResult::ConnectionError;
        response.error =
            errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    }
    return response;
}

// The worker's lambda owns the State, so the abort flag outlives a dropped request. The completion
// holds it weakly and checks the flag as well, since the State may still be alive after its
// request was aborted.
WebRequest WebRequest::Get(std::string url, WebRequestLimits limits) {
    WebRequest request;
    request.state_ = std::make_shared<State>();
    std::shared_ptr<State> state = request.state_;
    std::weak_ptr<State> weak = state;
    detail::RunOffMainThread<WebResponse>(
        [state, url = std::move(url), limits] { return Perform(url, limits, &state->abort); },
        [weak](WebResponse response) {
            auto s = weak.lock();
            if (!s || s->abort.load()) return;
            s->response = std::move(response);
            s->done = true;
        });
    return request;
}

void WebRequest::AbortAll() {
    abortEpoch.fetch_add(1, std::memory_order_relaxed);
}

// The old transfer is told to stop before its State is let go; the moved-from request is left
// empty, so its destructor stops nothing.
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        Abort();
        state_ = std::move(other.state_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abort();
}

bool WebRequest::isDone() const {
    return !state_ || state_->done;
}

const WebResponse& WebRequest::response() const {
    static const WebResponse none = Fail(WebResult::ConnectionError, "no request");
    return state_ && state_->done ? state_->response : none;
}

// Raises the flag without waiting for the worker. A request aborted before its response was stored
// never becomes done.
void WebRequest::Abort() {
    if (state_) state_->abort.store(true);
}

}  // namespace zolt::engine
