// A scripted Pomelo server on loopback, for what the real test server cannot do: split packages
// at every byte, send malformed packages, stay silent, send two packages in one write, reset the
// connection.
//
// It listens on an ephemeral port of the given loopback address and serves one client at a time.
// Every call runs on the calling thread (the test's), on the server's own io_context, and waits
// at most its timeout: nothing here has a thread of its own, so a test reads top to bottom as a
// conversation. Not for use from several threads at once.
#pragma once

#include "session/MessageType.h"
#include "session/Package.h"
#include "session/PackageType.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

class FakePomeloServer {
public:
    static constexpr std::chrono::milliseconds kWait{5000};
    static constexpr std::string_view kReply = R"({"code":200,"sys":{"heartbeat":3}})";

    // Listens on `address` ("127.0.0.1", "::1") at `port` (0: an ephemeral one; another may be
    // one a closed server used before); `listening()` says whether that worked.
    explicit FakePomeloServer(std::string_view address = "127.0.0.1", std::uint16_t port = 0);
    ~FakePomeloServer();
    FakePomeloServer(const FakePomeloServer&) = delete;
    FakePomeloServer& operator=(const FakePomeloServer&) = delete;

    bool listening() const { return acceptor_.is_open(); }
    const std::string& host() const { return host_; }
    std::uint16_t port() const { return port_; }

    // Takes the next client connection (dropping the previous one).
    bool Accept(std::chrono::milliseconds timeout = kWait);
    // The next whole package the client sent; nothing on timeout, close or error.
    std::optional<Package> Receive(std::chrono::milliseconds timeout = kWait);
    // The next package that is not a heartbeat.
    std::optional<Package> ReceiveSkippingHeartbeats(std::chrono::milliseconds timeout = kWait);
    // Nothing arrives within `quiet` (and the connection stays open).
    bool Silent(std::chrono::milliseconds quiet);
    // The client closed its side (end of stream or reset) within the timeout; what it sent
    // before is dropped.
    bool ClosedByClient(std::chrono::milliseconds timeout = kWait);

    // The bytes in one write; or one write per byte, each flushed before the next.
    bool Send(std::span<const std::uint8_t> bytes);
    bool SendEachByte(std::span<const std::uint8_t> bytes);

    // Reads the client's handshake request (kept in `handshakeRequest`), answers with `reply`
    // and, when `expectAck`, reads the acknowledgement.
    bool Handshake(std::string_view reply = kReply, bool expectAck = true);
    std::string handshakeRequest;

    // Closes the connection: an orderly close (FIN) or a reset (RST).
    void Close();
    void Reset();

    // --- packages
    static std::vector<std::uint8_t> Frame(std::uint8_t type, std::span<const std::uint8_t> body);
    static std::vector<std::uint8_t> Frame(PackageType type, std::string_view body = {});
    // A data package with a response to `id` whose body is the given text.
    static std::vector<std::uint8_t> Response(std::uint32_t id, std::string_view body);
    // A data package with a push on the uncompressed route.
    static std::vector<std::uint8_t> Push(std::string_view route, std::string_view body);

    // A request or notification read back from a data package (uncompressed route).
    struct Request {
        MessageType type = MessageType::MSG_REQUEST;
        std::uint32_t id = 0;
        std::string route;
        std::string body;
    };
    static std::optional<Request> ReadRequest(const Package& package);

private:
    std::optional<Package> TakeBuffered();
    bool ReadSome(std::chrono::steady_clock::time_point deadline);
    bool WriteAll(std::span<const std::uint8_t> bytes);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::ip::tcp::socket socket_;
    std::string host_;
    std::uint16_t port_ = 0;
    std::vector<std::uint8_t> received_;
};

}  // namespace zolt::test
