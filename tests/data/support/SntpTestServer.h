// A time server on a free loopback UDP port, run on a thread of its own, for the network clock
// tests. It answers each request as its behaviour says, with its clock (the given source plus
// `ahead`) as receive and transmit time.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "data/DateTime.h"
#include "data/SntpMessage.h"

namespace zolt::test {

class SntpTestServer {
public:
    enum class Behaviour {
        Correct,
        WrongOriginate,  // echoes a time that is not the request's
        Silent,          // never answers
        ClientMode,      // answers in client mode
        Unsynchronized,  // leap indicator alarm
        KissOfDeath,     // stratum 0
        ZeroTransmit,    // no transmit time
        Short,           // 47 bytes
    };

    SntpTestServer(Behaviour behaviour, TimeSpan ahead, std::function<DateTime()> clock);
    ~SntpTestServer();

    std::uint16_t Port() const { return port_; }
    int Requests() const { return requests_.load(); }

private:
    struct Io;
    std::unique_ptr<Io> io_;
    std::uint16_t port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace zolt::test
