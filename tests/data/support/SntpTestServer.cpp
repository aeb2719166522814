/*
 * Answers SNTP requests on a loopback UDP port from a thread of its own, with the chosen behaviour
 * spoiling one aspect of the reply. The constructor arms the first receive and then starts the
 * thread; each handler replies and arms the next receive, until the destructor stops the loop and
 * joins.
 */
#include "data/support/SntpTestServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>

namespace zolt::test {

namespace asio = boost::asio;
using asio::ip::udp;

// The context comes before the socket that is built on it and so outlives it. One set of buffers
// is enough because the next receive is armed only after the reply is sent.
struct SntpTestServer::Io {
    asio::io_context io;
    udp::socket socket{io, udp::endpoint(asio::ip::address_v4::loopback(), 0)};
    std::array<std::uint8_t, 512> in{};
    std::array<std::uint8_t, SntpMessage::kSize> out{};
    udp::endpoint peer;
};

namespace {

// Writes eight bytes in network order: seconds at the offset, fraction four bytes later.
void Put(std::array<std::uint8_t, SntpMessage::kSize>& b, std::size_t at, NtpTimestamp t) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(t.seconds >> (24 - 8 * i));
        b[at + 4 + i] = static_cast<std::uint8_t>(t.fraction >> (24 - 8 * i));
    }
}

}  // namespace

SntpTestServer::SntpTestServer(Behaviour behaviour, TimeSpan ahead, std::function<DateTime()> clock)
    : io_(std::make_unique<Io>()) {
    // Bound to port 0, so the system's choice has to be read back.
    port_ = io_->socket.local_endpoint().port();
    auto receive = std::make_shared<std::function<void()>>();
    *receive = [this, behaviour, ahead, clock, receive] {
        io_->socket.async_receive_from(
            asio::buffer(io_->in), io_->peer,
            [this, behaviour, ahead, clock, receive](boost::system::error_code ec, std::size_t n) {
                if (ec) return;
                ++requests_;
                // Silent mode and undersized requests get no reply but are still counted.
                if (behaviour != Behaviour::Silent && n >= SntpMessage::kSize) {
                    auto& out = io_->out;
                    out.fill(0);
                    std::uint8_t leap = behaviour == Behaviour::Unsynchronized ? 3 : 0;
                    std::uint8_t mode = behaviour == Behaviour::ClientMode ? 3 : 4;
                    // Two bits of leap, three of version, three of mode: a normal reply is 0, 4,
                    // 4, or 0x24.
                    out[0] = static_cast<std::uint8_t>(leap << 6 | 4 << 3 | mode);
                    out[1] = behaviour == Behaviour::KissOfDeath ? 0 : 2;
                    // Echoes the client's transmit time, by which it matches the reply to its
                    // request.
                    NtpTimestamp originate{
                        static_cast<std::uint32_t>(io_->in[40] << 24 | io_->in[41] << 16 |
                                                   io_->in[42] << 8 | io_->in[43]),
                        static_cast<std::uint32_t>(io_->in[44] << 24 | io_->in[45] << 16 |
                                                   io_->in[46] << 8 | io_->in[47])};
                    if (behaviour == Behaviour::WrongOriginate) originate.fraction ^= 0x1000;
                    NtpTimestamp now = SntpMessage::ToNtp(clock() + ahead);
                    Put(out, 24, originate);
                    Put(out, 32, now);
                    // Otherwise the field keeps the zeros from the fill.
                    if (behaviour != Behaviour::ZeroTransmit) Put(out, 40, now);
                    std::size_t size = behaviour == Behaviour::Short ? out.size() - 1 : out.size();
                    boost::system::error_code ignored;
                    io_->socket.send_to(asio::buffer(out.data(), size), io_->peer, 0, ignored);
                }
                (*receive)();
            });
    };
    (*receive)();
    // Started after the first receive is armed, since run() returns at once when it has no work.
    thread_ = std::thread([this, receive] {
        io_->io.run();
        *receive = nullptr;  // breaks the handler's cycle on this thread
    });
}

SntpTestServer::~SntpTestServer() {
    // Must precede the join: a pending receive would keep run() going.
    io_->io.stop();
    thread_.join();
}

}  // namespace zolt::test
