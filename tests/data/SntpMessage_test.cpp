/*
 * Checks the 48-byte message of a simple time client: building the request, converting between
 * dates and timestamps, computing the clock offset and refusing unusable replies. The request
 * carries its own send time, a server echoes it, and Read compares the echo with the value the
 * caller kept. The fault cases start from one well-formed reply and change a single aspect of it.
 */
#include "data/SntpMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/Utils.h"

using namespace std::chrono_literals;
using zolt::DateTime;
using zolt::NtpTimestamp;
using zolt::SntpMessage;
using zolt::TimeSpan;
using Fault = SntpMessage::Fault;

namespace {

DateTime At(const char* serverDate) {
    return zolt::Utils::GetDateValue(serverDate).value();
}

// A well-formed server reply to the request that carried `sent`.
SntpMessage::Bytes GoodReply(NtpTimestamp sent) {
    SntpMessage::Bytes b{};
    // Leap 0 in the top two bits, version 4 in the next three and mode 4, a server, in the lowest
    // three: 0x24.
    b[0] = 0 << 6 | 4 << 3 | 4;
    b[1] = 2;
    auto put = [&](std::size_t at, NtpTimestamp t) {
        for (int i = 0; i < 4; ++i) {
            b[at + i] = static_cast<std::uint8_t>(t.seconds >> (24 - 8 * i));
            b[at + 4 + i] = static_cast<std::uint8_t>(t.fraction >> (24 - 8 * i));
        }
    };
    put(24, sent);
    put(32, {0xE000'0000u, 7});
    put(40, {0xE000'0001u, 9});
    return b;
}

}  // namespace

TEST(SntpMessage, RequestIsAVersion4ClientMessageCarryingT1) {
    auto bytes = SntpMessage::Request({0x01020304u, 0x05060708u});
    EXPECT_EQ(bytes[0], 0x23);  // leap 0, version 4, mode 3
    for (std::size_t i = 1; i < 40; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 40, bytes.end())),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SntpMessage, TimestampsAcrossEras) {
    struct Case {
        const char* date;
        NtpTimestamp ntp;
    };
    // The fraction counts 2^32 parts of a second, so .500 is 0x80000000. Seconds count from 1900
    // and wrap in 2036, and FromNtp must still tell the eras apart: 0 reads as 2036, 2'208'988'800
    // as 1970.
    const Case cases[] = {
        {"1970-01-01T00:00:00.000Z", {2'208'988'800u, 0}},
        {"2019-03-05T14:07:09.500Z", {3'760'783'629u, 0x8000'0000u}},
        {"2036-02-07T06:28:15.000Z", {0xFFFF'FFFFu, 0}},
        {"2036-02-07T06:28:16.000Z", {0, 0}},  // the next era starts
        {"2040-01-01T00:00:00.250Z", {0x0754'FD00u, 0x4000'0000u}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SntpMessage::ToNtp(At(c.date)), c.ntp) << c.date;
        EXPECT_EQ(SntpMessage::FromNtp(c.ntp), At(c.date)) << c.date;
    }
    // Every tick survives the trip through the binary fraction.
    for (std::int64_t tick : {1, 3, 4'999'999, 9'999'999}) {
        // A tick is about 429.5 parts of the fraction. Cutting off in both directions would turn 1
        // tick into 429 and back into 0, so the conversion has to round somewhere.
        DateTime t = At("2019-03-05T14:07:09.000Z") + zolt::Ticks(tick);
        EXPECT_EQ(SntpMessage::FromNtp(SntpMessage::ToNtp(t)), t) << tick;
    }
}

TEST(SntpMessage, OffsetOfTheProtocol) {
    DateTime t1 = At("2019-03-05T14:07:09.000Z");
    struct Case {
        TimeSpan t2, t3, t4;  // after t1
        TimeSpan offset;
    };
    // The offset is half of (t2 - t1) + (t3 - t4). In the second case that is (10.05 s + 9.95 s) /
    // 2 = 10 s: equal delays each way cancel, and the server's own 10 ms do not count.
    const Case cases[] = {
        {10s, 10s, 0s, 10s},                   // no delay: the difference itself
        {10s + 50ms, 10s + 60ms, 110ms, 10s},  // 50 ms each way, 10 ms at the server
        {-5s + 20ms, -5s + 20ms, 40ms, -5s},   // the device runs ahead
        {30ms, 30ms, 60ms, 0s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SntpMessage::Offset(t1, t1 + c.t2, t1 + c.t3, t1 + c.t4), c.offset);
}

TEST(SntpMessage, RepliesAClientMustNotTrust) {
    const NtpTimestamp sent{0xE000'0000u, 0x1234'5678u};
    struct Case {
        const char* what;
        std::function<void(SntpMessage::Bytes&)> change;
        std::size_t size;
        Fault fault;
    };
    // Sizes around 48 test the length limit, and strata 0, 15 and 16 the ends of the accepted
    // range. The originate case flips the lowest bit of the echoed time, so a near match is
    // refused too.
    const Case cases[] = {
        {"good", [](auto&) {}, 48, Fault::None},
        {"with extension fields", [](auto&) {}, 68, Fault::None},
        {"short", [](auto&) {}, 47, Fault::TooShort},
        {"empty", [](auto&) {}, 0, Fault::TooShort},
        {"client mode", [](auto& b) { b[0] = 4 << 3 | 3; }, 48, Fault::NotServerMode},
        {"broadcast mode", [](auto& b) { b[0] = 4 << 3 | 5; }, 48, Fault::NotServerMode},
        {"alarm", [](auto& b) { b[0] = 3 << 6 | 4 << 3 | 4; }, 48, Fault::LeapAlarm},
        {"leap second ahead", [](auto& b) { b[0] = 1 << 6 | 4 << 3 | 4; }, 48, Fault::None},
        {"kiss of death", [](auto& b) { b[1] = 0; }, 48, Fault::BadStratum},
        {"stratum 16", [](auto& b) { b[1] = 16; }, 48, Fault::BadStratum},
        {"stratum 15", [](auto& b) { b[1] = 15; }, 48, Fault::None},
        {"other originate", [](auto& b) { b[31] ^= 1; }, 48, Fault::OriginateMismatch},
        {"no transmit time", [](auto& b) { std::fill(b.begin() + 40, b.end(), std::uint8_t{0}); },
         48, Fault::NoTransmitTime},
    };
    for (const auto& c : cases) {
        auto bytes = GoodReply(sent);
        c.change(bytes);
        std::vector<std::uint8_t> datagram(bytes.begin(), bytes.end());
        // Cuts the datagram to 47 or 0 bytes, or extends it to 68 with nonzero filler that must
        // not affect the verdict.
        datagram.resize(c.size, 0xAB);
        SntpMessage::Reply reply;
        EXPECT_EQ(SntpMessage::Read(datagram, sent, reply), c.fault) << c.what;
    }
}
