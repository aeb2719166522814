/*
 * Takes one connection from handshake to close. Whole packages arrive in processMessage, which
 * picks the action by the first byte and the current state: a handshake reply builds the codec and
 * starts the heartbeat, while data goes on to the client. The send overloads all end in
 * sendPackage, which moves the work to the I/O thread when needed. The atomic state is the gate
 * for both directions, so the order in which it changes relative to the other members matters.
 */
#include "session/Protocol.h"

#include "engine/Log.h"
#include "session/PackageProtocol.h"
#include "session/PomeloClient.h"

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <string_view>

namespace zolt {

namespace asio = boost::asio;
using engine::Json;

namespace {

// Longer than any real interval, and small enough that twice it in milliseconds stays exact.
constexpr std::int64_t kMaxIntervalSeconds = 24 * 3600;

}  // namespace

// The callbacks capture `this`, so the object must stay at its address for as long as they can
// run.
Protocol::Protocol(PomeloClient& pc, asio::io_context& io, asio::ip::tcp::socket& socket,
                   const engine::Clock& clock, HeartbeatTimer heartbeatTimer)
    : pc_(pc),
      io_(io),
      transporter_(
          socket, [this](std::vector<std::uint8_t> bytes) { processMessage(std::move(bytes)); },
          [this](const boost::system::error_code& error) { onDisconnect(error); }),
      handshake_(*this),
      heartBeatService_(*this, clock, io.get_executor(), heartbeatTimer),
      handshakeTimer_(io) {
    transporter_.setMaximumBodyLength(
        pc.options().maxPackageSize,
        [this](std::span<const std::uint8_t> start) { processRefused(start); });
    transporter_.setProgress([this](std::span<const std::uint8_t> soFar) {
        // Progress is passed on only for a data package with at least one body byte after the
        // header.
        if (soFar.size() <= PackageProtocol::HEADER_LENGTH ||
            static_cast<PackageType>(soFar[0]) != PackageType::PKG_DATA ||
            state() != ProtocolState::working)
            return;
        pc_.processArriving(soFar.subspan(PackageProtocol::HEADER_LENGTH));
    });
}

void Protocol::send(PackageType type) {
    sendPackage(PackageProtocol::encode(type));
}

void Protocol::send(PackageType type, int /*flag*/) {
    send(type);
}

// A package that cannot be encoded is logged and dropped; the caller gets no sign of it.
void Protocol::send(PackageType type, std::span<const std::uint8_t> body) {
    auto package = PackageProtocol::encode(type, body);
    if (!package) {
        engine::Log::Warning("Package not sent: {}", package.error);
        return;
    }
    sendPackage(std::move(package.bytes));
}

void Protocol::sendPackage(std::vector<std::uint8_t> package) {
    if (state() == ProtocolState::closed) return;
    if (io_.get_executor().running_in_this_thread()) {
        transporter_.send(std::move(package));
        return;
    }
    // The task owns the package, as the caller has returned by the time it runs. The state is
    // tested again because the connection may close in between.
    asio::post(io_, [this, package = std::move(package)]() mutable {
        if (state() != ProtocolState::closed) transporter_.send(std::move(package));
    });
}

// A reply is only taken while `handshaking`. The state may be set after the request because
// replies are dispatched on this same thread, so none can come in between.
void Protocol::start(const Json& user, HandshakeCallback callback, Dispatch where) {
    transporter_.start();
    handshake_.request(user, std::move(callback), where);
    state_.store(ProtocolState::handshaking, std::memory_order_release);
    const auto bound = pc_.options().handshakeTimeout;
    // A timeout of zero or less sets no bound on the handshake.
    if (bound.count() > 0) {
        handshakeTimer_.expires_after(bound);
        handshakeTimer_.async_wait([this](const boost::system::error_code& error) {
            if (!error) handshakeTimedOut();
        });
    }
}

void Protocol::handshakeTimedOut() {
    // Cancelling the timer does not recall an expiry that is already queued, so one can still
    // arrive without an error after the handshake was accepted.
    if (state() != ProtocolState::handshaking) return;
    engine::Log::Warning("Handshake: not accepted within {} ms; closing the connection",
                         pc_.options().handshakeTimeout.count());
    pc_.disconnect(false);
}

// `start` is only the beginning of the refused package. The client gets what follows the header,
// which may be empty.
void Protocol::processRefused(std::span<const std::uint8_t> start) {
    if (start.size() < PackageProtocol::HEADER_LENGTH ||
        static_cast<PackageType>(start[0]) != PackageType::PKG_DATA ||
        state() != ProtocolState::working)
        return;
    heartBeatService_.resetTimeout();
    pc_.processRefused(start.subspan(PackageProtocol::HEADER_LENGTH));
}

void Protocol::processMessage(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < PackageProtocol::HEADER_LENGTH) {
        (void)PackageProtocol::decode(std::span<const std::uint8_t>(bytes));  // logs it
        return;
    }
    // The body is read where the transport assembled it, never copied or moved down.
    const std::span<const std::uint8_t> body =
        std::span<const std::uint8_t>(bytes).subspan(PackageProtocol::HEADER_LENGTH);
    switch (static_cast<PackageType>(bytes[0])) {
        case PackageType::PKG_HANDSHAKE: {
            // A second reply is ignored once working, so the codec that other threads may be using
            // is never replaced.
            if (state() != ProtocolState::handshaking) return;
            // The text is a view into `bytes`, valid until this function returns.
            const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
            processHandshakeData(Json::Parse(text, MessageProtocol::NodeBudget(text.size())).value);
            return;
        }
        case PackageType::PKG_HANDSHAKE_ACK:
            return;
        case PackageType::PKG_HEARTBEAT:
            if (state() == ProtocolState::working) heartBeatService_.resetTimeout();
            return;
        case PackageType::PKG_DATA:
            if (state() != ProtocolState::working) return;
            // Data proves the server alive whatever the client then makes of the body.
            heartBeatService_.resetTimeout();
            pc_.processMessage(body);
            return;
        // A kick is obeyed in every state; the client is told of it before this side closes.
        case PackageType::PKG_KICK:
            pc_.disconnect(true);
            close();
            return;
    }
    // Any other type byte: not ours to read.
}

void Protocol::processHandshakeData(Json reply) {
    auto accepted = HandShakeService::ParseReply(std::move(reply));
    if (!accepted) {
        // The state stays `handshaking` and the timer keeps running, so a refused handshake still
        // ends in the timeout, if one is set.
        handshake_.invokeCallback(HandshakeOutcome::Refused, Json());
        return;
    }
    messageProtocol_ = std::make_unique<MessageProtocol>(std::move(accepted->dict),
                                                         std::move(accepted->serverProtos),
                                                         std::move(accepted->clientProtos));
    // A negative interval becomes 0 and 100000 becomes 86400, which keeps the milliseconds at
    // 86,400,000 or less. With 0 the heartbeat is set up but not started.
    const std::int64_t seconds =
        std::clamp<std::int64_t>(accepted->heartbeat, 0, kMaxIntervalSeconds);
    heartBeatService_.make(seconds * 1000);
    if (seconds >= 1) heartBeatService_.start();
    // The acknowledgement goes out before `working` is published, so a thread that waits for that
    // state sends its data after it.
    send(PackageType::PKG_HANDSHAKE_ACK);
    // The release store comes after the codec is set: a reader that sees `working` also sees the
    // finished `messageProtocol_`.
    state_.store(ProtocolState::working, std::memory_order_release);
    handshakeTimer_.cancel();
    // Called last, when codec, heartbeat and state are all ready for a callback that sends at
    // once.
    handshake_.invokeCallback(HandshakeOutcome::Accepted, std::move(accepted->user));
}

void Protocol::onDisconnect(const boost::system::error_code& error) {
    // End of file is the server's ordinary close and earns no warning; both cases then close the
    // client as not kicked.
    if (error != asio::error::eof) engine::Log::Warning("Connection error: {}", error.message());
    engine::Log::Info("! Protocol onDisconnect");
    pc_.disconnect(false);
}

void Protocol::close() {
    transporter_.close();
    heartBeatService_.stop();
    handshakeTimer_.cancel();
    // From here on sendPackage drops its packages, including those already posted but not yet run.
    state_.store(ProtocolState::closed, std::memory_order_release);
}

}  // namespace zolt
