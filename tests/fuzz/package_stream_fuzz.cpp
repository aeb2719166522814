// The transport's package cutter over arbitrary bytes cut into arbitrary receives: every package
// it delivers is whole (4 header bytes and exactly the body its header claims), the packages
// follow each other with nothing skipped, and the memory held for a package being assembled
// stays within twice the bytes that came for it (or the first reserve). With a maximum body
// length, larger packages are skipped whole and never held.
#include "session/PackageProtocol.h"
#include "session/Transporter.h"

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses how the rest is cut into receives.
    const std::uint8_t pattern = data[0];
    std::span<const std::uint8_t> stream(data + 1, size - 1);

    // Every other input runs with a small maximum: a package over it is read and dropped whole,
    // and reported with its first bytes.
    const bool bounded = pattern & 1;
    constexpr std::size_t kMax = 200;

    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    std::size_t consumed = 0;
    Transporter transporter(
        socket,
        [&](std::vector<std::uint8_t> package) {
            if (package.size() < PackageProtocol::HEADER_LENGTH) std::abort();
            if (package.size() !=
                PackageProtocol::HEADER_LENGTH + PackageProtocol::bodyLength(package.data()))
                std::abort();
            if (bounded && package.size() > PackageProtocol::HEADER_LENGTH + kMax) std::abort();
            if (consumed + package.size() > stream.size() ||
                std::memcmp(package.data(), stream.data() + consumed, package.size()) != 0)
                std::abort();
            consumed += package.size();
        },
        [](const boost::system::error_code&) { std::abort(); });
    if (bounded)
        transporter.setMaximumBodyLength(kMax, [&](std::span<const std::uint8_t> start) {
            if (start.size() < PackageProtocol::HEADER_LENGTH) std::abort();
            const std::size_t body = PackageProtocol::bodyLength(start.data());
            if (body <= kMax) std::abort();
            if (start.size() != PackageProtocol::HEADER_LENGTH +
                                    std::min<std::size_t>(body, Transporter::RefusedKeep))
                std::abort();
            if (consumed + PackageProtocol::HEADER_LENGTH + body > stream.size() ||
                std::memcmp(start.data(), stream.data() + consumed, start.size()) != 0)
                std::abort();
            consumed += PackageProtocol::HEADER_LENGTH + body;
        });

    std::size_t offset = 0;
    for (std::size_t i = 0; offset < stream.size(); ++i) {
        const std::size_t chunk =
            std::min<std::size_t>(stream.size() - offset, 1 + (pattern * (i + 1) + i * 31) % 300);
        transporter.processBytes(stream.subspan(offset, chunk));
        offset += chunk;
        const std::size_t pending = offset - consumed;
        if (transporter.assemblingCapacity() >
            std::max<std::size_t>(4 + Transporter::InitialBodyReserve, 2 * pending))
            std::abort();
        if (bounded && transporter.assemblingCapacity() > PackageProtocol::HEADER_LENGTH + kMax)
            std::abort();
    }
    return 0;
}
