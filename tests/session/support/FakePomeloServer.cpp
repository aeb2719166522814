#include "session/support/FakePomeloServer.h"

#include "session/Decoder.h"
#include "session/Encoder.h"
#include "session/PackageProtocol.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/socket_base.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <thread>

namespace zolt::test {

namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

FakePomeloServer::FakePomeloServer(std::string_view address, std::uint16_t port)
    : acceptor_(io_), socket_(io_), host_(address) {
    boost::system::error_code ec;
    const auto ip = asio::ip::make_address(host_, ec);
    if (ec) return;
    const tcp::endpoint endpoint(ip, port);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        acceptor_.close(ec);
        return;
    }
    port_ = acceptor_.local_endpoint().port();
}

FakePomeloServer::~FakePomeloServer() {
    boost::system::error_code ignored;
    socket_.close(ignored);
    acceptor_.close(ignored);
}

bool FakePomeloServer::Accept(std::chrono::milliseconds timeout) {
    boost::system::error_code ignored;
    socket_.close(ignored);
    received_.clear();
    bool done = false;
    boost::system::error_code result;
    acceptor_.async_accept(socket_, [&](const boost::system::error_code& e) {
        result = e;
        done = true;
    });
    io_.restart();
    io_.run_for(timeout);
    if (!done) {
        acceptor_.cancel(ignored);
        io_.restart();
        io_.run();
        return false;
    }
    if (!result) socket_.set_option(tcp::no_delay(true), ignored);
    return !result;
}

bool FakePomeloServer::ReadSome(Clock::time_point deadline) {
    const auto now = Clock::now();
    if (now >= deadline || !socket_.is_open()) return false;
    std::array<std::uint8_t, 4096> chunk{};
    bool done = false;
    boost::system::error_code result;
    std::size_t count = 0;
    socket_.async_read_some(asio::buffer(chunk),
                            [&](const boost::system::error_code& e, std::size_t n) {
                                result = e;
                                count = n;
                                done = true;
                            });
    io_.restart();
    io_.run_for(deadline - now);
    if (!done) {
        boost::system::error_code ignored;
        socket_.cancel(ignored);
        io_.restart();
        io_.run();
        // A read that completed while being cancelled still counts.
        if (result || count == 0) return false;
    }
    if (result || count == 0) return false;
    received_.insert(received_.end(), chunk.begin(), chunk.begin() + count);
    return true;
}

std::optional<Package> FakePomeloServer::TakeBuffered() {
    if (received_.size() < PackageProtocol::HEADER_LENGTH) return std::nullopt;
    const std::size_t total =
        PackageProtocol::HEADER_LENGTH + PackageProtocol::bodyLength(received_.data());
    if (received_.size() < total) return std::nullopt;
    std::vector<std::uint8_t> bytes(received_.begin(), received_.begin() + total);
    received_.erase(received_.begin(), received_.begin() + total);
    return PackageProtocol::decode(std::move(bytes));
}

std::optional<Package> FakePomeloServer::Receive(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto package = TakeBuffered()) return package;
        if (!ReadSome(deadline)) return std::nullopt;
    }
}

std::optional<Package> FakePomeloServer::ReceiveSkippingHeartbeats(
    std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        auto package = Receive(left.count() > 0 ? left : std::chrono::milliseconds(0));
        if (!package || package->type != PackageType::PKG_HEARTBEAT) return package;
    }
}

bool FakePomeloServer::Silent(std::chrono::milliseconds quiet) {
    if (!received_.empty()) return false;
    const auto deadline = Clock::now() + quiet;
    if (ReadSome(deadline)) return false;
    return socket_.is_open();
}

bool FakePomeloServer::ClosedByClient(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (!socket_.is_open()) return true;
        const auto now = Clock::now();
        std::array<std::uint8_t, 4096> chunk{};
        bool done = false;
        boost::system::error_code result;
        std::size_t count = 0;
        socket_.async_read_some(asio::buffer(chunk),
                                [&](const boost::system::error_code& e, std::size_t n) {
                                    result = e;
                                    count = n;
                                    done = true;
                                });
        io_.restart();
        io_.run_for(deadline - now);
        if (!done) {
            boost::system::error_code ignored;
            socket_.cancel(ignored);
            io_.restart();
            io_.run();
            return false;
        }
        if (result || count == 0) return true;
    }
    return false;
}

bool FakePomeloServer::WriteAll(std::span<const std::uint8_t> bytes) {
    boost::system::error_code ec;
    asio::write(socket_, asio::buffer(bytes.data(), bytes.size()), ec);
    return !ec;
}

bool FakePomeloServer::Send(std::span<const std::uint8_t> bytes) {
    return WriteAll(bytes);
}

bool FakePomeloServer::SendEachByte(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!WriteAll(bytes.subspan(i, 1))) return false;
        // A pause so that the client's reads mostly see one byte each; what is checked holds
        // however the bytes are grouped.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

bool FakePomeloServer::Handshake(std::string_view reply, bool expectAck) {
    auto request = Receive();
    if (!request || request->type != PackageType::PKG_HANDSHAKE) return false;
    handshakeRequest.assign(request->body.begin(), request->body.end());
    if (!Send(Frame(PackageType::PKG_HANDSHAKE, reply))) return false;
    if (!expectAck) return true;
    auto ack = Receive();
    return ack && ack->type == PackageType::PKG_HANDSHAKE_ACK;
}

void FakePomeloServer::Close() {
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    socket_.close(ignored);
}

void FakePomeloServer::Reset() {
    boost::system::error_code ignored;
    socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    socket_.close(ignored);
}

std::vector<std::uint8_t> FakePomeloServer::Frame(std::uint8_t type,
                                                  std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> out(PackageProtocol::HEADER_LENGTH);
    PackageProtocol::writeHeader(out.data(), static_cast<PackageType>(type), body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> FakePomeloServer::Frame(PackageType type, std::string_view body) {
    return Frame(static_cast<std::uint8_t>(type),
                 std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

std::vector<std::uint8_t> FakePomeloServer::Response(std::uint32_t id, std::string_view body) {
    std::vector<std::uint8_t> message{
        static_cast<std::uint8_t>(static_cast<unsigned>(MessageType::MSG_RESPONSE) << 1)};
    const auto varint = Encoder::encodeUInt32(id);
    for (auto b : varint.span()) message.push_back(b);
    message.insert(message.end(), body.begin(), body.end());
    return Frame(static_cast<std::uint8_t>(PackageType::PKG_DATA), message);
}

std::vector<std::uint8_t> FakePomeloServer::Push(std::string_view route, std::string_view body) {
    std::vector<std::uint8_t> message{
        static_cast<std::uint8_t>(static_cast<unsigned>(MessageType::MSG_PUSH) << 1),
        static_cast<std::uint8_t>(route.size())};
    message.insert(message.end(), route.begin(), route.end());
    message.insert(message.end(), body.begin(), body.end());
    return Frame(static_cast<std::uint8_t>(PackageType::PKG_DATA), message);
}

std::optional<FakePomeloServer::Request> FakePomeloServer::ReadRequest(const Package& package) {
    if (package.type != PackageType::PKG_DATA || package.body.empty()) return std::nullopt;
    const auto& bytes = package.body;
    Request out;
    const std::uint8_t flag = bytes[0];
    if (flag & 1) return std::nullopt;  // compressed routes are not read back here
    out.type = static_cast<MessageType>((flag >> 1) & 7);
    std::size_t offset = 1;
    if (out.type == MessageType::MSG_REQUEST) {
        std::size_t length = 0;
        auto id = Decoder::decodeUInt32(offset, bytes, length);
        if (!id) return std::nullopt;
        out.id = *id;
        offset += length;
    } else if (out.type != MessageType::MSG_NOTIFY) {
        return std::nullopt;
    }
    if (offset >= bytes.size() || offset + 1 + bytes[offset] > bytes.size()) return std::nullopt;
    const std::size_t routeLength = bytes[offset];
    out.route.assign(bytes.begin() + offset + 1, bytes.begin() + offset + 1 + routeLength);
    out.body.assign(bytes.begin() + offset + 1 + routeLength, bytes.end());
    return out;
}

}  // namespace zolt::test
