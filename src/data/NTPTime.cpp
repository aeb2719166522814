/*
 * Asks one time server for the clock offset and delivers it either to a blocking caller or through
 * a background query. The process-wide State holds the settings and the drawn server behind a
 * mutex; Query copies what it needs from there and then works without the lock. An Exchange
 * carries the I/O context and the cancel flag of one query, which lets NTPQuery stop it from
 * another thread. NTPQuery runs the same Query on its thread and publishes the result through a
 * shared block that can outlive the query object.
 */
#include "data/NTPTime.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <charconv>
#include <mutex>
#include <optional>
#include <random>

#include "data/SntpMessage.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SettingsFile.h"

namespace zolt {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;
using engine::Log;

namespace {

constexpr std::size_t kMaxSettingsFile = 16 * 1024;
constexpr std::size_t kMaxServers = 64;

// Accepts the text only if all of it is a number within low and high: for a port, "123x", "0" and
// "70000" all give nullopt.
template <typename T>
std::optional<T> ParseNumber(std::string_view text, T low, T high) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

bool IsHostName(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}

// One bad host, or more than 64, clears `ok`, and FromFile then drops the whole list and keeps the
// previous one. Empty pieces are skipped, so "a, b" gives two hosts although comma and blank both
// separate. An empty value is valid and means no server.
std::vector<std::string> ParseServers(std::string_view value, bool& ok) {
    std::vector<std::string> servers;
    ok = true;
    std::size_t i = 0;
    while (i < value.size()) {
        std::size_t end = value.find_first_of(", \t", i);
        if (end == std::string_view::npos) end = value.size();
        std::string_view host = value.substr(i, end - i);
        if (!host.empty()) {
            if (!IsHostName(host) || servers.size() == kMaxServers)
                ok = false;
            else
                servers.emplace_back(host);
        }
        i = end + 1;
    }
    return servers;
}

// Settings and drawn server, shared by all queries. Callers hold `m` around EnsureLoaded and
// Apply, which do not lock themselves.
struct State {
    std::mutex m;
    bool loaded = false;
    NTPSettings settings;
    std::string selected;

    // Reads the settings file and draws the server on first use.
    void EnsureLoaded() {
        if (loaded) return;
        Apply(NTPSettings::FromFile(NTPSettings::DefaultFile()));
    }
    void Apply(NTPSettings s) {
        settings = std::move(s);
        selected.clear();
        // The check also protects the draw: with no servers, size() - 1 would wrap round to a huge
        // upper bound. Four servers draw from 0 to 3.
        if (!settings.servers.empty()) {
            std::random_device device;
            std::uniform_int_distribution<std::size_t> draw(0, settings.servers.size() - 1);
            selected = settings.servers[draw(device)];
        }
        loaded = true;
    }
};

State& TheState() {
    static State* state = new State;  // never destroyed: queries may outlive statics
    return *state;
}

struct Target {
    std::string host;
    std::uint16_t port;
    std::chrono::milliseconds timeout;
};

// Returns a copy, so a Configure during a running query affects the next query and not that one.
Target CurrentTarget() {
    State& s = TheState();
    std::lock_guard lock(s.m);
    s.EnsureLoaded();
    return {s.selected, s.settings.port, s.settings.timeout};
}

}  // namespace

std::filesystem::path NTPSettings::DefaultFile() {
    return engine::Device::StreamingDataPath() / "ntp.ini";
}

NTPSettings NTPSettings::FromFile(const std::filesystem::path& file) {
    NTPSettings settings;
    engine::ReadSettingsFile(file, kMaxSettingsFile, "Time server settings",
                             [&](std::string_view name, std::string_view value) {
                                 bool ok = true;
                                 if (name == "servers") {
                                     auto servers = ParseServers(value, ok);
                                     if (ok) settings.servers = std::move(servers);
                                 } else if (name == "port") {
                                     auto port = ParseNumber<std::uint16_t>(value, 1, 65535);
                                     // The setting is assigned only after a successful parse, so a
                                     // refused value leaves the default or an earlier line's value
                                     // in place.
                                     if ((ok = port.has_value())) settings.port = *port;
                                 } else if (name == "timeout-ms") {
                                     auto ms = ParseNumber<int>(value, 1, 60'000);
                                     if ((ok = ms.has_value()))
                                         settings.timeout = std::chrono::milliseconds(*ms);
                                 } else {
                                     ok = false;
                                 }
                                 return ok;
                             });
    return settings;
}

// One exchange's I/O, stoppable from another thread.
struct NTPTime::Exchange {
    asio::io_context io;
    std::atomic<bool> cancelled{false};

    // The flag is set before the stop, so that once run() returns because of it, Query sees a
    // cancellation and not a failed receive.
    void Cancel() {
        cancelled.store(true, std::memory_order_release);
        io.stop();
    }
    bool Cancelled() const { return cancelled.load(std::memory_order_acquire); }
};

// Needs a fresh Exchange for each call: once run() has returned, the context stays stopped, and a
// second run() would return at once without handling the reply.
TimeSpan NTPTime::Query(Exchange* exchange) {
    Target target = CurrentTarget();
    // Ends a failed query with one error line and a zero offset; after a cancel it stays silent,
    // because nobody waits for the result.
    auto fail = [&](std::string_view what) {
        if (!exchange->Cancelled()) Log::Error("[Exception]: {}", what);
        return TimeSpan::zero();
    };
    // No time server is a choice of the settings, not a failure: the device's clock is used.
    if (target.host.empty()) {
        Log::Info("No time server is set: the clock is not asked, offset 0");
        return TimeSpan::zero();
    }

    error_code ec;
    udp::resolver resolver(exchange->io);
    auto results = resolver.resolve(target.host, std::to_string(target.port), ec);
    if (ec || results.empty())
        return fail(fmt::format("cannot resolve the time server {}: {}", target.host,
                                ec ? ec.message() : std::string("no address")));
    // Cancel cannot interrupt the blocking resolve, so the flag is looked at as soon as it
    // returns.
    if (exchange->Cancelled()) return TimeSpan::zero();
    udp::endpoint server = results.begin()->endpoint();
    std::string where =
        fmt::format("{} ({}:{})", target.host, server.address().to_string(), server.port());

    udp::socket socket(exchange->io);
    socket.open(server.protocol(), ec);
    // Connecting a UDP socket sends nothing; it fixes the peer, so datagrams from other addresses
    // are not delivered to this socket.
    if (!ec) socket.connect(server, ec);
    if (ec) return fail(fmt::format("time server {}: {}", where, ec.message()));

    // t1 goes both into the request, for the server to echo, and into the offset. It is taken just
    // before the send to keep local work out of the measured trip.
    DateTime t1 = Utils::LiveUtcNow();
    NtpTimestamp sent = SntpMessage::ToNtp(t1);
    SntpMessage::Bytes request = SntpMessage::Request(sent);
    socket.send(asio::buffer(request), 0, ec);
    if (ec) return fail(fmt::format("time server {}: {}", where, ec.message()));

    std::array<std::uint8_t, 512> reply{};
    std::size_t got = 0;
    error_code received = asio::error::operation_aborted;
    bool answered = false;
    bool timedOut = false;
    DateTime t4{};
    asio::steady_timer timer(exchange->io);
    timer.expires_after(target.timeout);
    socket.async_receive(asio::buffer(reply), [&](const error_code& e, std::size_t n) {
        // The arrival time is read first, since any work before it would count as network delay.
        t4 = Utils::LiveUtcNow();
        answered = true;
        received = e;
        got = n;
        timer.cancel();
    });
    timer.async_wait([&](const error_code& e) {
        // The timer may already have expired when the reply cancels it; its handler then runs
        // without an error, and `answered` keeps it from reporting a time-out.
        if (e || answered) return;
        timedOut = true;
        socket.cancel();
    });
    // Returns when both handlers have run or Cancel has stopped the context. A Cancel that came
    // before this call is not lost, because a stopped context makes run() return at once.
    exchange->io.run();
    socket.close(ec);

    if (exchange->Cancelled()) return TimeSpan::zero();
    // Checked before `received`: the time-out cancels the receive, which then reports an aborted
    // operation and would hide the real cause.
    if (timedOut)
        return fail(fmt::format("no reply from the time server {} within {} ms", where,
                                target.timeout.count()));
    if (received) return fail(fmt::format("time server {}: {}", where, received.message()));

    SntpMessage::Reply answer;
    SntpMessage::Fault fault = SntpMessage::Read(std::span(reply.data(), got), sent, answer);
    if (fault != SntpMessage::Fault::None)
        return fail(
            fmt::format("time server {} reply refused: {}", where, SntpMessage::Describe(fault)));
    return SntpMessage::Offset(t1, SntpMessage::FromNtp(answer.receive),
                               SntpMessage::FromNtp(answer.transmit), t4);
}

// Owned jointly by the query, its thread and the posted hand-over, so a hand-over still in the
// inbox after the query is gone can read `dropped`.
struct NTPQuery::Shared {
    NTPTime::Exchange exchange;
    std::atomic<bool> done{false};
    std::atomic<std::int64_t> offset{0};
    std::atomic<bool> dropped{false};
};

TimeSpan NTPTime::GetOffset() {
    Exchange exchange;
    return Query(&exchange);
}

DateTime NTPTime::GetTime() {
    // The offset comes first because the exchange can take seconds; a clock read before it would
    // be out of date by that long.
    TimeSpan offset = GetOffset();
    return Utils::UtcNow() + offset;
}

std::vector<std::string> NTPTime::ntpServers() {
    return Settings().servers;
}

// Loads the settings and draws the server if that has not happened yet; empty when no server is
// set.
std::string NTPTime::selectedPool() {
    return CurrentTarget().host;
}

// Called before the first use, this also keeps the settings file from being read, since Apply
// marks the state as loaded.
void NTPTime::Configure(NTPSettings settings) {
    State& s = TheState();
    std::lock_guard lock(s.m);
    s.Apply(std::move(settings));
}

NTPSettings NTPTime::Settings() {
    State& s = TheState();
    std::lock_guard lock(s.m);
    s.EnsureLoaded();
    return s.settings;
}

NTPQuery::NTPQuery(std::function<void(TimeSpan)> onResult) : shared_(std::make_shared<Shared>()) {
    thread_ = std::thread([shared = shared_, onResult = std::move(onResult)]() mutable {
        TimeSpan offset = NTPTime::Query(&shared->exchange);
        if (shared->exchange.Cancelled()) return;
        // The offset becomes visible on the main thread, in the frame's inbox drain; a query
        // dropped before that hands nothing over.
        auto handOver = [shared, offset, onResult = std::move(onResult)] {
            if (shared->dropped) return;
            // The offset is stored before `done` is released, so a thread that sees Done() true
            // also reads the final offset.
            shared->offset.store(offset.count(), std::memory_order_release);
            shared->done.store(true, std::memory_order_release);
            if (onResult) onResult(offset);
        };
        // Posts a copy, which leaves handOver callable if the post is refused.
        if (!engine::App::PostToMain(handOver)) handOver();  // no frame loop: hand over here
    });
}

// `dropped` covers a result already posted, and Cancel ends the receive wait. Both must come
// before the join, which would otherwise last until the reply or the time-out.
NTPQuery::~NTPQuery() {
    shared_->dropped = true;
    shared_->exchange.Cancel();
    if (thread_.joinable()) thread_.join();
}

bool NTPQuery::Done() const {
    return shared_->done.load(std::memory_order_acquire);
}

TimeSpan NTPQuery::Offset() const {
    return TimeSpan(shared_->offset.load(std::memory_order_acquire));
}

}  // namespace zolt
