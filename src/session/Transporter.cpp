/*
 * Turns the socket's byte stream into whole packages and writes outgoing packages one after
 * another. Each receive passes through processBytes, which lets ReadHead and ReadBody take turns
 * according to transportState_ until the bytes are used up, and then the next receive is started.
 * Sending is a separate chain in which each finished write starts the next from outbox_. Callbacks
 * may call close, so state is put in order before they run and tested again afterwards; closed is
 * final.
 */
#include "session/Transporter.h"

#include "engine/Log.h"
#include "session/PackageProtocol.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <utility>

namespace zolt {

namespace asio = boost::asio;

// The socket is held by reference and the pending handlers capture this, so both the socket and
// this object must outlive any operation in flight.
Transporter::Transporter(asio::ip::tcp::socket& socket, MessageProcesser messageProcesser,
                         DisconnectCallback onDisconnect)
    : socket_(socket),
      messageProcesser_(std::move(messageProcesser)),
      onDisconnect_(std::move(onDisconnect)),
      maxBodyLength_(PackageProtocol::MaxBodyLength) {}

void Transporter::setMaximumBodyLength(std::size_t maxBodyLength, RefusedProcesser onRefused) {
    maxBodyLength_ = maxBodyLength;
    onRefused_ = std::move(onRefused);
}

void Transporter::start() {
    // One receive at a time: a second would write into the same stateObject_ buffer.
    if (transportState_ == TransportState::closed || receiving_) return;
    Receive();
}

void Transporter::Receive() {
    receiving_ = true;
    socket_.async_read_some(asio::buffer(stateObject_.buffer),
                            [this](const boost::system::error_code& error, std::size_t count) {
                                OnReceived(error, count);
                            });
}

void Transporter::OnReceived(const boost::system::error_code& error, std::size_t count) {
    receiving_ = false;
    // A receive that completes after close is dropped here, before its bytes or its error reach
    // the owner.
    if (transportState_ == TransportState::closed) return;
    if (error || count == 0) {
        Fail(error ? error : asio::error::eof);
        return;
    }
    processBytes(std::span<const std::uint8_t>(stateObject_.buffer.data(), count));
    // Tested again because a package just delivered may have led the owner to close.
    if (transportState_ != TransportState::closed) Receive();
}

void Transporter::processBytes(std::span<const std::uint8_t> bytes) {
    // Each pass uses at least one byte, so the loop ends. With a 3-byte body and then an empty one
    // in a single receive, the passes use 4, 3 and 4 bytes, and both packages are delivered.
    while (!bytes.empty() && transportState_ != TransportState::closed) {
        const std::size_t used =
            transportState_ == TransportState::readHead ? ReadHead(bytes) : ReadBody(bytes);
        bytes = bytes.subspan(used);
    }
}

std::size_t Transporter::ReadHead(std::span<const std::uint8_t> bytes) {
    // Takes just what the header still lacks: if 3 bytes came last time, 1 is taken now and the
    // rest is left for the body.
    const std::size_t take = std::min(bytes.size(), HeadLength - headOffset_);
    std::copy_n(bytes.begin(), take, headBuffer_.begin() + headOffset_);
    headOffset_ += take;
    if (headOffset_ < HeadLength) return take;

    headOffset_ = 0;
    pkgLength_ = PackageProtocol::bodyLength(headBuffer_.data());
    transportState_ = TransportState::readBody;
    // A body of exactly the maximum is accepted. A refused length is above zero, so SkipBody has
    // at least one byte to wait for.
    if (pkgLength_ > maxBodyLength_) {
        engine::Log::Warning(
            "Refused a package of {} bytes (type {}): over the maximum package size of {} bytes",
            pkgLength_, headBuffer_[0], maxBodyLength_);
        refusing_ = true;
        skipped_ = 0;
        refusedStart_.assign(headBuffer_.begin(), headBuffer_.end());
        return take;
    }
    buffer_.clear();
    // A 100-byte body reserves 104 bytes; a claim of 1,000,000 reserves 65,540 for now.
    buffer_.reserve(HeadLength + std::min(pkgLength_, InitialBodyReserve));
    buffer_.insert(buffer_.end(), headBuffer_.begin(), headBuffer_.end());
    // An empty body is whole already: delivered now, not when more bytes come.
    if (pkgLength_ == 0) Deliver();
    return take;
}

std::size_t Transporter::SkipBody(std::span<const std::uint8_t> bytes) {
    const std::size_t take = std::min(bytes.size(), pkgLength_ - skipped_);
    const std::size_t kept = refusedStart_.size() - HeadLength;  // at most RefusedKeep
    // Example with a 20-byte body in two halves: the first keeps 10 bytes, the second min(10, 16 -
    // 10) = 6, so the owner gets 4 + 16 bytes while all 20 are skipped.
    const std::size_t keep = std::min(take, RefusedKeep - kept);
    refusedStart_.insert(refusedStart_.end(), bytes.begin(), bytes.begin() + keep);
    skipped_ += take;
    if (skipped_ == pkgLength_) {
        // Moved to a local and the state reset first, so a callback that calls close cannot pull
        // the bytes away or have its closed state overwritten.
        std::vector<std::uint8_t> start = std::move(refusedStart_);
        refusedStart_ = {};
        refusing_ = false;
        pkgLength_ = 0;
        transportState_ = TransportState::readHead;
        if (onRefused_) onRefused_(start);
    }
    return take;
}

std::size_t Transporter::ReadBody(std::span<const std::uint8_t> bytes) {
    if (refusing_) return SkipBody(bytes);
    // buffer_ already starts with the header, so sizes are compared with header plus body.
    const std::size_t total = HeadLength + pkgLength_;
    const std::size_t take = std::min(bytes.size(), total - buffer_.size());
    // For a 200,000-byte body the capacity goes from 65,540 to 131,080 and then to 200,004, where
    // doubling is capped at the total.
    if (buffer_.size() + take > buffer_.capacity())
        buffer_.reserve(std::min(total, std::max(buffer_.capacity() * 2, buffer_.size() + take)));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.begin() + take);
    if (buffer_.size() == total)
        Deliver();
    else if (onProgress_ && take > 0)
        onProgress_(buffer_);
    return take;
}

void Transporter::Deliver() {
    std::vector<std::uint8_t> package = std::move(buffer_);
    buffer_ = {};
    pkgLength_ = 0;
    // Set before the callback, since setting it afterwards would undo a close made inside. The
    // callback must not destroy this object, as processBytes reads the state on return.
    transportState_ = TransportState::readHead;
    messageProcesser_(std::move(package));
}

void Transporter::send(std::vector<std::uint8_t> package) {
    if (transportState_ == TransportState::closed) return;
    outbox_.push_back(std::move(package));
    if (!writing_) WriteNext();
}

void Transporter::WriteNext() {
    if (outbox_.empty() || transportState_ == TransportState::closed) {
        writing_ = false;
        return;
    }
    writing_ = true;
    // The write reads straight from the front package, so that stays in place until completion;
    // adding to the back of a deque does not move it.
    asio::async_write(socket_, asio::buffer(outbox_.front()),
                      [this](const boost::system::error_code& error, std::size_t) {
                          writing_ = false;
                          if (transportState_ == TransportState::closed) return;
                          if (error) {
                              Fail(error);
                              return;
                          }
                          outbox_.pop_front();
                          WriteNext();
                      });
}

void Transporter::Fail(const boost::system::error_code& error) {
    if (transportState_ == TransportState::closed) return;
    // Reported once: the owner's close marks us closed before anything else runs.
    onDisconnect_(error);
}

void Transporter::close() {
    transportState_ = TransportState::closed;
    buffer_ = {};
    headOffset_ = 0;
    pkgLength_ = 0;
    refusing_ = false;
    refusedStart_ = {};
    // The package in flight stays until its write completes; the rest go now.
    while (outbox_.size() > (writing_ ? 1u : 0u)) outbox_.pop_back();
}

}  // namespace zolt
