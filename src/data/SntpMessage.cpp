/*
 * Builds and checks 48-byte time messages and converts between their timestamps and `DateTime`
 * ticks. A client turns its send time into a timestamp, puts it in the request, and passes the
 * same timestamp to `Read`, which compares it with the echo in the reply. Once a reply passes, its
 * receive and transmit times go through `FromNtp` and, with the client's own two times, into
 * `Offset`.
 */
#include "data/SntpMessage.h"

namespace zolt {

namespace {

constexpr std::int64_t kUnixFrom1900 = 2'208'988'800;  // seconds from 1900 to 1970
constexpr std::int64_t kEra = std::int64_t{1} << 32;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    // The wire order is big-endian. The casts come before the shifts because a byte would
    // otherwise promote to signed int, where 0x80 << 24 does not fit.
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}

void WriteU32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 24);
    b[at + 1] = static_cast<std::uint8_t>(v >> 16);
    b[at + 2] = static_cast<std::uint8_t>(v >> 8);
    b[at + 3] = static_cast<std::uint8_t>(v);
}

NtpTimestamp ReadTimestamp(std::span<const std::uint8_t> b, std::size_t at) {
    return {ReadU32(b, at), ReadU32(b, at + 4)};
}

}  // namespace

SntpMessage::Bytes SntpMessage::Request(NtpTimestamp transmit) {
    Bytes bytes{};
    bytes[0] = 4 << 3 | kModeClient;  // leap 0, version 4, mode client
    WriteU32(bytes, 40, transmit.seconds);
    WriteU32(bytes, 44, transmit.fraction);
    return bytes;
}

SntpMessage::Fault SntpMessage::Read(std::span<const std::uint8_t> datagram, NtpTimestamp sent,
                                     Reply& reply) {
    // Clearing first means a datagram that is too short leaves zeros, not the fields of an earlier
    // reply.
    reply = Reply{};
    if (datagram.size() < kSize) return Fault::TooShort;
    // The first byte packs three fields: 0x24 gives leap 0, version 4 and mode 4.
    reply.leap = datagram[0] >> 6;
    reply.version = (datagram[0] >> 3) & 7;
    reply.mode = datagram[0] & 7;
    reply.stratum = datagram[1];
    reply.originate = ReadTimestamp(datagram, 24);
    reply.receive = ReadTimestamp(datagram, 32);
    reply.transmit = ReadTimestamp(datagram, 40);
    // All fields are filled by now, so a caller can log them even on a fault. The first failing
    // check decides which fault is returned.
    if (reply.mode != kModeServer) return Fault::NotServerMode;
    if (reply.leap == kLeapAlarm) return Fault::LeapAlarm;
    if (reply.stratum < 1 || reply.stratum > 15) return Fault::BadStratum;
    if (reply.originate != sent) return Fault::OriginateMismatch;
    if (reply.transmit.IsZero()) return Fault::NoTransmitTime;
    return Fault::None;
}

std::string_view SntpMessage::Describe(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "none";
        case Fault::TooShort:
            return "the reply is shorter than 48 bytes";
        case Fault::NotServerMode:
            return "the reply is not in server mode";
        case Fault::LeapAlarm:
            return "the server's clock is not synchronized";
        case Fault::BadStratum:
            return "the server's stratum is outside 1 to 15";
        case Fault::OriginateMismatch:
            return "the reply does not answer our request";
        case Fault::NoTransmitTime:
            return "the reply has no transmit time";
    }
    return "unknown";
}

NtpTimestamp SntpMessage::ToNtp(DateTime time) {
    std::int64_t ticks = time.time_since_epoch().count();
    std::int64_t unixSeconds = ticks / kTicksPerSecond;
    std::int64_t sub = ticks % kTicksPerSecond;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 tick gives second 0
    // and remainder -1, which becomes second -1 and 9,999,999 ticks.
    if (sub < 0) {
        sub += kTicksPerSecond;
        --unixSeconds;
    }
    // The mask wraps the count at 2^32: Unix second 2,085,978,496 becomes 0, which `FromNtp` maps
    // back by adding one era.
    auto seconds = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(unixSeconds + kUnixFrom1900) & 0xFFFF'FFFFu);
    // One tick is 429.49 units, stored as 430; 429 would read back as 0 ticks. Even 9,999,999
    // ticks rounded up still fits in 32 bits.
    auto fraction = static_cast<std::uint32_t>((static_cast<std::uint64_t>(sub) << 32) /
                                               static_cast<std::uint64_t>(kTicksPerSecond));
    // Round up so that reading the timestamp back gives the same tick.
    if ((static_cast<std::uint64_t>(sub) << 32) % static_cast<std::uint64_t>(kTicksPerSecond))
        ++fraction;
    return {seconds, fraction};
}

DateTime SntpMessage::FromNtp(NtpTimestamp timestamp) {
    std::int64_t seconds = timestamp.seconds;
    if ((timestamp.seconds & 0x8000'0000u) == 0) seconds += kEra;
    std::int64_t sub = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(timestamp.fraction) * kTicksPerSecond) >> 32);
    return DateTime(Ticks((seconds - kUnixFrom1900) * kTicksPerSecond + sub));
}

TimeSpan SntpMessage::Offset(DateTime t1, DateTime t2, DateTime t3, DateTime t4) {
    // With T1 = 0, T2 = 110, T3 = 120 and T4 = 30 the result is (110 + 90) / 2 = 100. The network
    // delay cancels out when both directions take equally long; otherwise half the difference
    // stays in the result.
    return ((t2 - t1) + (t3 - t4)) / 2;
}

}  // namespace zolt
