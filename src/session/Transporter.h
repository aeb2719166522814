// The byte side of one connection: receives from the socket, cuts the stream into whole packages
// and hands each to `messageProcesser`; sends whole packages in the order they are given.
//
// Thread: everything here runs on the client's I/O thread (the socket's only thread), except
// `processBytes` in tests, which drive the cutter alone. The owner (Protocol) posts sends from
// other threads onto the I/O thread.
//
// The cutter has two states. `readHead` gathers the 4 header bytes (a header may arrive split);
// then `readBody` gathers the body, and a package with an empty body is delivered as soon as its
// header is whole. Two packages in one receive are delivered in order. The body buffer grows as
// bytes arrive (first up to 64 KiB, then doubling, never past the claimed length), so a header
// that claims 16 MB costs memory only for bytes that really came; a package up to 64 KiB is
// still assembled in one allocation of its exact size. An owner that asks is told of a package
// still arriving after each receive that brought more of it.
//
// A package whose header claims a body over the maximum (a setting of the client) is refused as
// malformed: one log line, its body bytes are read and dropped as they come (only its first
// bytes are kept), and `onRefused` gets those, so the owner can answer a request whose reply it
// was. The packages after it are cut as usual.
//
// Sends are queued and written one at a time (a socket takes one write in flight), so packages
// from several threads never interleave. A receive or send error, or the server's close, is
// reported once through `onDisconnect`; after `close` nothing more is processed or reported.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace zolt {

enum class TransportState : std::uint8_t { readHead = 1, readBody = 2, closed = 3 };

class Transporter {
public:
    static constexpr std::size_t HeadLength = 4;
    // The body bytes reserved when a header arrives; more as they come.
    static constexpr std::size_t InitialBodyReserve = 64 * 1024;

    // One whole package: the 4 header bytes and the body.
    using MessageProcesser = std::function<void(std::vector<std::uint8_t> package)>;
    // The connection ended from outside: `error` is boost::asio::error::eof for the server's
    // orderly close, another code for a failed receive or send.
    using DisconnectCallback = std::function<void(const boost::system::error_code& error)>;
    // A refused package: its 4 header bytes and at most RefusedKeep body bytes.
    using RefusedProcesser = std::function<void(std::span<const std::uint8_t> start)>;
    static constexpr std::size_t RefusedKeep = 16;
    // A package still arriving: its 4 header bytes and the body bytes so far (at least one, never
    // all), after each receive that brought some.
    using ProgressProcesser = std::function<void(std::span<const std::uint8_t> soFar)>;

    struct StateObject {
        static constexpr std::size_t BufferSize = 1024;
        std::array<std::uint8_t, BufferSize> buffer{};
    };

    Transporter(boost::asio::ip::tcp::socket& socket, MessageProcesser messageProcesser,
                DisconnectCallback onDisconnect);
    Transporter(const Transporter&) = delete;
    Transporter& operator=(const Transporter&) = delete;

    // Bodies over `maxBodyLength` bytes are refused (the largest the frame can claim unless set).
    void setMaximumBodyLength(std::size_t maxBodyLength, RefusedProcesser onRefused);
    std::size_t maximumBodyLength() const { return maxBodyLength_; }
    // Told of packages as their bytes arrive (the bound of a reply counts from its last byte).
    void setProgress(ProgressProcesser onProgress) { onProgress_ = std::move(onProgress); }

    // Begins receiving (one receive of up to 1024 bytes at a time).
    void start();
    // Queues one whole package for the socket; dropped once closed.
    void send(std::vector<std::uint8_t> package);
    // Nothing more is received, delivered, sent or reported. Does not close the socket.
    void close();

    // The cutter over bytes just received; stops early when a delivered package closed us.
    void processBytes(std::span<const std::uint8_t> bytes);

    TransportState transportState() const { return transportState_; }
    // The memory held for the package being assembled (tests).
    std::size_t assemblingCapacity() const { return buffer_.capacity(); }
    std::size_t queuedSends() const { return outbox_.size(); }

private:
    void Receive();
    void OnReceived(const boost::system::error_code& error, std::size_t count);
    void WriteNext();
    void Fail(const boost::system::error_code& error);
    std::size_t ReadHead(std::span<const std::uint8_t> bytes);
    std::size_t ReadBody(std::span<const std::uint8_t> bytes);
    std::size_t SkipBody(std::span<const std::uint8_t> bytes);
    void Deliver();

    boost::asio::ip::tcp::socket& socket_;
    MessageProcesser messageProcesser_;
    DisconnectCallback onDisconnect_;
    StateObject stateObject_;
    TransportState transportState_ = TransportState::readHead;
    std::array<std::uint8_t, HeadLength> headBuffer_{};
    std::size_t headOffset_ = 0;
    std::vector<std::uint8_t> buffer_;  // the package being assembled, header first
    std::size_t pkgLength_ = 0;         // the body length its header claims
    std::size_t maxBodyLength_;
    RefusedProcesser onRefused_;
    ProgressProcesser onProgress_;
    bool refusing_ = false;    // the body being read is dropped
    std::size_t skipped_ = 0;  // body bytes of the refused package read so far
    std::vector<std::uint8_t> refusedStart_;
    std::deque<std::vector<std::uint8_t>> outbox_;
    bool writing_ = false;
    bool receiving_ = false;
};

}  // namespace zolt
