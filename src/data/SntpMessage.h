// The Simple Network Time Protocol message (RFC 4330) as a client sends and reads it: the
// 48-byte request, the checks a client makes of a reply before it trusts it, the conversion of
// the protocol's 64-bit timestamps (seconds since 1900 and a binary fraction, era by era) and the
// clock offset. Pure functions on bytes: safe on any thread, no allocation.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/DateTime.h"

namespace zolt {

struct NtpTimestamp {
    std::uint32_t seconds = 0;   // since 1900-01-01 00:00:00 UTC, modulo 2^32
    std::uint32_t fraction = 0;  // in units of 2^-32 s
    bool IsZero() const { return seconds == 0 && fraction == 0; }
    friend bool operator==(const NtpTimestamp&, const NtpTimestamp&) = default;
};

class SntpMessage {
public:
    static constexpr std::size_t kSize = 48;
    using Bytes = std::array<std::uint8_t, kSize>;

    static constexpr std::uint8_t kModeClient = 3;
    static constexpr std::uint8_t kModeServer = 4;
    static constexpr std::uint8_t kLeapAlarm = 3;  // the server's clock is not synchronized

    // Why a reply is not trusted.
    enum class Fault {
        None,
        TooShort,           // fewer than 48 bytes
        NotServerMode,      // mode other than 4 (server)
        LeapAlarm,          // leap indicator 3: the server's clock is unsynchronized
        BadStratum,         // stratum 0 ("kiss of death") or 16 and above
        OriginateMismatch,  // not the answer to our request
        NoTransmitTime,     // transmit time zero
    };

    struct Reply {
        std::uint8_t leap = 0;
        std::uint8_t version = 0;
        std::uint8_t mode = 0;
        std::uint8_t stratum = 0;
        NtpTimestamp originate;  // our request's transmit time, echoed back
        NtpTimestamp receive;    // T2: when the server received the request
        NtpTimestamp transmit;   // T3: when the server sent the reply
    };

    // A version-4 client request carrying `transmit` (T1) as its transmit time.
    static Bytes Request(NtpTimestamp transmit);

    // Reads a reply datagram and checks it against the request that carried `sent`. `reply` is
    // filled as far as the datagram goes, whatever the result.
    static Fault Read(std::span<const std::uint8_t> datagram, NtpTimestamp sent, Reply& reply);
    static std::string_view Describe(Fault fault);

    // Universal time to and from the protocol's timestamps. Seconds with the top bit clear are
    // read as the era that starts in 2036 (RFC 4330, section 3), so the range is 1968 to 2104.
    static NtpTimestamp ToNtp(DateTime time);
    static DateTime FromNtp(NtpTimestamp timestamp);

    // The correction to add to the client's clock: ((T2 - T1) + (T3 - T4)) / 2, from the client's
    // send and receive times T1 and T4 and the server's receive and transmit times T2 and T3.
    static TimeSpan Offset(DateTime t1, DateTime t2, DateTime t3, DateTime t4);
};

}  // namespace zolt
