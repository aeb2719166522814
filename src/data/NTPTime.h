// The network clock offset: how far the device's universal clock is from real time, asked of a
// public time server with our own SNTP client (RFC 4330) over UDP on Boost.Asio.
//
// The pool of servers, the port and the receive time-out are settings (`NTPSettings`: built-in
// defaults, then `ntp.ini` in the streaming data folder). One server of the pool is drawn at
// random when `NTPTime` is first used and kept for the whole process (`selectedPool`).
//
// Every query is one attempt: resolve the host (first address), send one request, wait at most
// the time-out for one reply, check it as a client must (mode server, stratum 1 to 15, leap
// indicator not alarm, our originate time echoed, a transmit time), and compute the offset. Any
// failure gives a zero offset and exactly one error line "[Exception]: ...", so the game runs on
// the device's clock and a stray datagram cannot move every countdown. Settings with no server
// at all (a game server whose host has no clock) ask nothing: a zero offset and one info line.
//
// Threads: `GetOffset` and `GetTime` block their caller for the whole exchange (the time-out plus
// the name lookup, which the time-out does not bound) and must not run on the main thread;
// `NTPQuery` runs the exchange on its own thread and hands the result to the main thread. Times
// are read live from the engine clock (`Utils::LiveUtcNow`), so a manual clock makes the offset exact.
// Settings are behind a mutex.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/DateTime.h"

namespace zolt {

struct NTPSettings {
    // Numbered hosts of one zone of the public NTP pool.
    std::vector<std::string> servers = {"0.europe.pool.ntp.org", "1.europe.pool.ntp.org",
                                        "2.europe.pool.ntp.org", "3.europe.pool.ntp.org"};
    std::uint16_t port = 123;
    std::chrono::milliseconds timeout{5000};  // the receive wait

    // The settings file read on first use.
    static std::filesystem::path DefaultFile();
    // Defaults, then the "name = value" lines of `file` ("servers" separated by commas or
    // blanks, "port", "timeout-ms"; '#' and ';' start comments). A missing file is no error;
    // an unreadable file, an unknown name or a value that does not fit is logged and skipped.
    static NTPSettings FromFile(const std::filesystem::path& file);
};

class NTPTime {
public:
    // The correction offset (add it to the device's universal time to get real time); zero when
    // the query fails. Blocks the calling thread.
    static TimeSpan GetOffset();
    // The device's universal now plus a freshly queried offset. Blocks the calling thread.
    static DateTime GetTime();

    static std::vector<std::string> ntpServers();
    // The pool entry every query of this process asks.
    static std::string selectedPool();

    // Replaces the settings (read from the settings file otherwise) and draws the server again.
    static void Configure(NTPSettings settings);
    static NTPSettings Settings();

private:
    friend class NTPQuery;
    struct Exchange;
    static TimeSpan Query(Exchange* exchange);
};

// One offset query on a thread of its own, so the main thread never waits for the network. The
// result is handed to the main thread through the engine's inbox: in that frame's drain the
// offset is stored, `Done` turns true and `onResult` is called with it (zero on failure). A routine
// waits for it with `co_await Until([&] { return query.Done(); })`. With no App running the
// hand-over happens on the query's thread instead. Dropping the query stops its receive wait at
// once (it waits only for a name lookup in progress) and hands nothing over, not even when the
// result is already in the inbox. Main thread, apart from `Done` and `Offset`, which any thread
// may read.
class NTPQuery {
public:
    explicit NTPQuery(std::function<void(TimeSpan)> onResult = {});
    ~NTPQuery();
    NTPQuery(const NTPQuery&) = delete;
    NTPQuery& operator=(const NTPQuery&) = delete;

    bool Done() const;
    // Zero until done, and when the query failed.
    TimeSpan Offset() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace zolt
