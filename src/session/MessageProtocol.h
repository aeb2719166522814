// The message codec of one connection: the body of every data package.
//
// A message is a flag byte (bit 0: route compressed; bits 1 to 3: MessageType), the request id
// as a varint (requests and responses), the route (requests, notifications and pushes: a 16-bit
// big-endian dictionary code, or a length byte and the route's UTF-8 bytes) and the body (JSON
// text, or the protobuf encoding for routes the handshake's protos name).
//
// Built from the handshake reply: the route dictionary ("dict": route to code) and the protos
// ("protos"."server" decode what the server sends, "protos"."client" encode what the client
// sends). Those never change afterwards. The pending requests (id to route, each answered once)
// are behind a lock, so one thread may encode while another decodes.
//
// Decoding reads bytes from the network: any fault (a truncated message, a route past the end,
// a bad varint, an unknown route code, a response to an id not pending, a request or a
// notification from the server, a body that does not decode) gives nothing and one log line.
// What one message may build is bounded by its size: at most `NodeBudget(body bytes)` values
// (objects, arrays and scalars each count one; in a protobuf body a field name or text longer
// than a node holds counts one more per 48 bytes), that is one value per 4 bytes beyond the first
// 65,536. With what holds the values (member slots, containers, indexes, texts), a decoded
// message never holds more than `HeldBytesBound(body bytes)` of memory, at no moment of its
// decoding, whatever the server sends and whatever protos it sent at connect; a body that would
// build more is refused like any malformed one. Real messages are far below it (the login's
// configuration is about one value per 14 bytes).
//
// Encoding allocates its result once (`encodePackage`: the whole data package).
#pragma once

#include "engine/Json.h"
#include "session/EncodeResult.h"
#include "session/Message.h"
#include "session/PendingRequests.h"
#include "session/ProtobufDecoder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zolt {

class MessageProtocol {
public:
    static constexpr std::uint8_t MSG_Route_Mask = 1;
    static constexpr std::uint8_t MSG_Type_Mask = 7;
    static constexpr std::size_t MSG_Route_Limit = 255;
    static constexpr std::string_view RouteTooLong = "Route is too long!";
    static constexpr std::size_t kNodeBudgetBase = 65536;
    static constexpr std::size_t kBytesPerNode = 4;
    static constexpr std::size_t NodeBudget(std::size_t bodyBytes) {
        return kNodeBudgetBase + bodyBytes / kBytesPerNode;
    }
    // The most one value of a decoded message costs with its share of what holds it, and the
    // most memory a message may hold: a JSON body's texts are its own bytes once more.
    static constexpr std::size_t kHeldBytesPerValue = 256;
    static constexpr std::size_t HeldBytesBound(std::size_t bodyBytes) {
        return kHeldBytesPerValue * NodeBudget(bodyBytes) + bodyBytes;
    }

    // No dictionary and no protos: every route travels uncompressed with a JSON body.
    MessageProtocol();
    // From the handshake reply's members; an absent (null) or non-object one counts as empty.
    // The first form copies what it keeps; the second takes it.
    MessageProtocol(const engine::Json* dict, const engine::Json* serverProtos,
                    const engine::Json* clientProtos);
    MessageProtocol(engine::Json dict, engine::Json serverProtos, engine::Json clientProtos);
    MessageProtocol(const MessageProtocol&) = delete;
    MessageProtocol& operator=(const MessageProtocol&) = delete;

    // A request (id 1 or more; the id becomes pending) or a notification (id 0), as the body of
    // a data package. Fails with "Route is too long!" for a route of 256 or more bytes, when the
    // id is already pending, and when a protobuf route's message does not match its proto. A
    // null `msg` is sent as the empty object.
    EncodeResult encode(std::string_view route, std::uint32_t id, const engine::Json& msg);
    EncodeResult encode(std::string_view route, const engine::Json& msg) {
        return encode(route, 0, msg);
    }
    // The same, framed as a whole PKG_DATA package, in one allocation.
    EncodeResult encodePackage(std::string_view route, std::uint32_t id, const engine::Json& msg);

    // The body of a received data package: a push or a response, or nothing.
    std::optional<Message> decode(std::span<const std::uint8_t> bytes);
    // As above; when a response to a pending id arrives but its body does not decode, the id
    // (no longer pending) is given in `unreadResponseId`, so its waiting request can be
    // completed as failed. 0 otherwise.
    std::optional<Message> decode(std::span<const std::uint8_t> bytes,
                                  std::uint32_t& unreadResponseId);

    // The start of a data package that was refused unread (too large): when it is a response to
    // a pending request, that id (no longer pending), so the request can be failed; else 0.
    std::uint32_t refuse(std::span<const std::uint8_t> bodyStart);

    // Pending requests.
    bool isPending(std::uint32_t id) const;
    std::size_t pendingCount() const;
    // Forgets a pending id (its request never went out); a later reply to it is dropped.
    void forget(std::uint32_t id);

    // The codec's state, as built from the handshake.
    std::optional<std::uint16_t> routeCode(std::string_view route) const;
    const std::string* routeOf(std::uint16_t code) const;
    bool hasEncodeProto(std::string_view route) const { return encodeProtos_.Has(route); }
    bool hasDecodeProto(std::string_view route) const { return decodeProtos_.Has(route); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    void Build(engine::Json dict);
    EncodeResult Encode(std::string_view route, std::uint32_t id, const engine::Json& msg,
                        bool framed);

    std::unordered_map<std::string, std::uint16_t, Hash, std::equal_to<>> dict_;
    std::unordered_map<std::uint16_t, std::string> abbrs_;
    engine::Json encodeProtos_;
    engine::Json decodeProtos_;

    // The decode side's resolved protos; decoding runs on one thread at a time (the I/O thread),
    // the lock only keeps a stray second caller safe.
    std::mutex decodeLock_;
    ProtobufDecoder::Cache decodeCache_;

    mutable std::mutex pendingLock_;
    PendingRequests reqMap_;
};

}  // namespace zolt
