// The package cutter alone: bytes in, whole packages out, however the stream is cut.
#include "session/Transporter.h"
#include "engine/Log.h"
#include "session/support/Bytes.h"

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>

#include <string>
#include <vector>

using namespace zolt;
using test::Hex;
using test::ToHex;

namespace {

// Feeds a transporter directly through processBytes, so the socket is never opened and no I/O
// runs. The transporter is declared last because it holds the socket and its callbacks use the
// other members: it is made after them and destroyed before them.
struct Cutter {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket{io};
    std::vector<std::string> packages;
    int disconnects = 0;
    Transporter transporter{
        socket, [this](std::vector<std::uint8_t> package) { packages.push_back(ToHex(package)); },
        [this](const boost::system::error_code&) { ++disconnects; }};

    // Passes on the half-open range from..to. Equal bounds give an empty receive; subspan checks
    // nothing, so callers must keep from <= to <= size.
    void Feed(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
        transporter.processBytes(std::span(bytes).subspan(from, to - from));
    }
};

// A heartbeat, a data package, an empty handshake acknowledgement and a kick, back to back.
const std::vector<std::string> kPackages = {
    "03 00 00 00",
    "04 00 00 05 06 01 61 7B 7D",
    "02 00 00 00",
    "05 00 00 02 7B 7D",
};

// Each package is a type byte, then a body length of three bytes with the high byte first, then
// the body. So 05 00 00 02 announces two more bytes, and the four packages make 4 + 9 + 4 + 6 = 23
// bytes.
std::vector<std::uint8_t> Stream() {
    std::vector<std::uint8_t> all;
    for (const auto& p : kPackages) all = test::Concat(std::move(all), Hex(p));
    return all;
}

}  // namespace

TEST(Transporter, PackagesInOneReceiveAreDeliveredInOrder) {
    Cutter cutter;
    const auto bytes = Stream();
    cutter.Feed(bytes, 0, bytes.size());
    EXPECT_EQ(cutter.packages, kPackages);
    EXPECT_EQ(cutter.transporter.transportState(), TransportState::readHead);
}

TEST(Transporter, AStreamCutAnywhereIsDeliveredOnceWhole) {
    const auto bytes = Stream();
    // Both ends are included, so the first and last rounds also cover an empty receive before or
    // after the full stream.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        Cutter cutter;
        cutter.Feed(bytes, 0, cut);
        cutter.Feed(bytes, cut, bytes.size());
        EXPECT_EQ(cutter.packages, kPackages) << "cut at " << cut;
    }
    Cutter oneByOne;
    for (std::size_t i = 0; i < bytes.size(); ++i) oneByOne.Feed(bytes, i, i + 1);
    EXPECT_EQ(oneByOne.packages, kPackages);
}

TEST(Transporter, AnEmptyPackageIsDeliveredWithNothingAfterIt) {
    Cutter cutter;
    const auto heartbeat = Hex("03 00 00 00");
    cutter.Feed(heartbeat, 0, 2);
    EXPECT_TRUE(cutter.packages.empty());
    // A body length of 0 makes the package complete with its fourth byte; waiting for a body byte
    // would hold it back until the next package.
    cutter.Feed(heartbeat, 2, 4);
    EXPECT_EQ(cutter.packages, std::vector<std::string>{"03 00 00 00"});
}

TEST(Transporter, MemoryGrowsWithTheBytesNotWithTheClaimedLength) {
    Cutter cutter;
    // A header claiming the largest body, then a little of it.
    const auto head = Hex("04 FF FF FF 01 02 03");
    cutter.Feed(head, 0, head.size());
    // The head claims 16,777,215 bytes, yet only the head and the first reserve may be allocated
    // for it.
    EXPECT_LE(cutter.transporter.assemblingCapacity(), 4 + Transporter::InitialBodyReserve);

    const std::vector<std::uint8_t> chunk(1000, 0x20);
    std::size_t received = 3;
    for (int i = 0; i < 300; ++i) {
        cutter.Feed(chunk, 0, chunk.size());
        received += chunk.size();
        // Past the first reserve the buffer may at most double, so it is held to twice the bytes
        // received, head included. The 300,003 body bytes fed in the end are far below the claim,
        // so no package comes out.
        EXPECT_LE(cutter.transporter.assemblingCapacity(),
                  std::max<std::size_t>(4 + Transporter::InitialBodyReserve, 2 * (4 + received)));
    }
    EXPECT_TRUE(cutter.packages.empty());

    // A package up to the first reserve is assembled in one buffer of its exact size.
    Cutter exact;
    auto package = Hex("04 00 10 00");
    package.resize(4 + 0x1000, 0x41);
    // Ten bytes are enough to know the length: 0x1000 is 4096, and with the head the buffer is
    // 4100 bytes from the start, with no regrowth.
    exact.Feed(package, 0, 10);
    EXPECT_EQ(exact.transporter.assemblingCapacity(), package.size());
    exact.Feed(package, 10, package.size());
    EXPECT_EQ(exact.packages.size(), 1u);
}

TEST(Transporter, NothingIsDeliveredAfterAPackageClosesIt) {
    Cutter cutter;
    // The callback needs the transporter it is being built into, so it goes through a pointer
    // captured by reference, which is aimed at the new object once that exists.
    Transporter* self = &cutter.transporter;
    Transporter closing(
        cutter.socket,
        [&](std::vector<std::uint8_t> package) {
            cutter.packages.push_back(ToHex(package));
            self->close();
        },
        [](const boost::system::error_code&) {});
    self = &closing;
    const auto bytes = Stream();
    // All four packages arrive in one call and the first delivery closes the transporter from
    // inside its callback, so the cutting loop must notice this before the second. Bytes fed later
    // are ignored too.
    closing.processBytes(bytes);
    EXPECT_EQ(cutter.packages, std::vector<std::string>{kPackages[0]});
    EXPECT_EQ(closing.transportState(), TransportState::closed);
    closing.processBytes(bytes);
    EXPECT_EQ(cutter.packages.size(), 1u);
}

TEST(Transporter, ABodyOverTheMaximumIsReadAndDroppedWithOneLine) {
    Cutter cutter;
    std::vector<std::string> refused;
    cutter.transporter.setMaximumBodyLength(
        100, [&](std::span<const std::uint8_t> start) { refused.push_back(ToHex(start)); });
    engine::LogCapture log;
    // 101 body bytes, then a package that fits (exactly the maximum), cut into small receives.
    std::vector<std::uint8_t> stream = Hex("04 00 00 65");
    for (int i = 0; i < 101; ++i) stream.push_back(static_cast<std::uint8_t>(i));
    std::vector<std::uint8_t> fits = Hex("04 00 00 64");
    fits.resize(4 + 100, 0x41);
    stream = test::Concat(std::move(stream), fits);
    // Receives of 7 bytes line up with neither package, so the end of the dropped body and the
    // next head arrive in the same receive.
    for (std::size_t at = 0; at < stream.size(); at += 7) {
        cutter.Feed(stream, at, std::min(stream.size(), at + 7));
        EXPECT_LE(cutter.transporter.assemblingCapacity(), 4u + 100u);
    }
    ASSERT_EQ(refused.size(), 1u);
    // The refusal callback gets the head and the first 16 body bytes, 20 in all.
    EXPECT_EQ(refused[0], "04 00 00 65 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
    // All 101 refused bytes were counted off, so the next head is found in the right place. Its
    // body of exactly 100 passes, since the maximum itself is allowed.
    ASSERT_EQ(cutter.packages.size(), 1u);
    EXPECT_EQ(cutter.packages[0], ToHex(fits));
    EXPECT_EQ(log.Count("Refused a package of 101 bytes (type 4): over the maximum package size "
                        "of 100 bytes"),
              1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(cutter.transporter.transportState(), TransportState::readHead);
}
