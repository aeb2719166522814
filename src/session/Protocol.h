// The protocol state of one connection: the handshake, the codec made from its reply, the
// heartbeat, and the dispatch of every whole package the transporter cuts.
//
// States: `start` (connected, nothing sent) to `handshaking` (request sent) to `working` (reply
// accepted, acknowledgement sent; data and heartbeats flow) to `closed` (final). A handshake that
// is not accepted within the client's `handshakeTimeout` (no reply, or a refused one) closes the
// client as a close of its own (`isKicked` false), so a server that accepts the connection and
// then says nothing cannot hold the client forever.
//
// Packages over the client's `maxPackageSize` are refused by the transporter; a refused data
// package still counts as a sign of life, and a refused response fails its request.
//
// Threads: package dispatch, the handshake and `close` run on the client's I/O thread. `state`
// and the `send` family are safe from any thread: a send from another thread is handed to the
// I/O thread, in order, and dropped once closed. `messageProtocol` is null until the handshake
// has been accepted and never changes afterwards; a reader that has seen `working` (an acquire
// load of the state) may use it from any thread (its pending map is locked).
//
// Owned by the PomeloClient (`pc`), which it tells about pushes, replies, the kick and the
// server's close.
#pragma once

#include "engine/Clock.h"
#include "engine/Json.h"
#include "session/HandShakeService.h"
#include "session/HeartBeatService.h"
#include "session/MessageProtocol.h"
#include "session/PackageType.h"
#include "session/Transporter.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zolt {

class PomeloClient;

enum class ProtocolState : std::uint8_t { start = 1, handshaking = 2, working = 3, closed = 4 };

class Protocol {
public:
    Protocol(PomeloClient& pc, boost::asio::io_context& io, boost::asio::ip::tcp::socket& socket,
             const engine::Clock& clock, HeartbeatTimer heartbeatTimer);
    Protocol(const Protocol&) = delete;
    Protocol& operator=(const Protocol&) = delete;

    // --- any thread
    ProtocolState state() const { return state_.load(std::memory_order_acquire); }
    // An empty package of the type (heartbeats); the flag is not used.
    void send(PackageType type);
    void send(PackageType type, int flag);
    // A package of the type around `body`.
    void send(PackageType type, std::span<const std::uint8_t> body);
    // A whole framed package, as encoded.
    void sendPackage(std::vector<std::uint8_t> package);

    MessageProtocol* messageProtocol() const { return messageProtocol_.get(); }
    HeartBeatService& heartBeatService() { return heartBeatService_; }
    const HeartBeatService& heartBeatService() const { return heartBeatService_; }
    PomeloClient& pc() { return pc_; }

    // --- I/O thread
    // Begins receiving, sends the handshake request and becomes `handshaking`.
    void start(const engine::Json& user, HandshakeCallback callback, Dispatch where);
    // One whole package from the transporter.
    void processMessage(std::vector<std::uint8_t> bytes);
    // Marks the transporter closed, stops the heartbeat, becomes `closed`; the socket stays.
    void close();

    Transporter& transporter() { return transporter_; }
    HandShakeService& handshake() { return handshake_; }

private:
    void processHandshakeData(engine::Json reply);
    void processRefused(std::span<const std::uint8_t> start);
    void handshakeTimedOut();
    void onDisconnect(const boost::system::error_code& error);

    PomeloClient& pc_;
    boost::asio::io_context& io_;
    std::atomic<ProtocolState> state_{ProtocolState::start};
    std::unique_ptr<MessageProtocol> messageProtocol_;
    Transporter transporter_;
    HandShakeService handshake_;
    HeartBeatService heartBeatService_;
    boost::asio::steady_timer handshakeTimer_;
};

}  // namespace zolt
