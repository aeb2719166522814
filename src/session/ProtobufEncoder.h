// The Pomelo protobuf encoding of a message body, driven by the protos of the handshake.
//
// The message (a JSON object) is first validated against its proto and measured: every
// "required" field must be present, nested messages are checked the same way, and every value
// must convert to its field's type. Only then is anything written, so a message that fails is
// never half encoded. Members are written in the message's own order; members the proto does not
// name are skipped. A repeated simple field is its key, the element count, then the values.
//
// "uInt64" and "sInt64" values are written as 64-bit varints (plain and zig-zag) with wire
// type 0, as protobuf does.
//
// An encoder lives for one message. It keeps the sizes of nested messages found while measuring
// (up to 128 inline, without allocating) and writes them while writing.
#pragma once

#include "engine/Json.h"
#include "session/ProtoField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class ProtobufEncoder {
public:
    // `protos`: the direction's whole protos object (for "message <type>" lookups).
    explicit ProtobufEncoder(const engine::Json& protos) : protos_(protos) {}

    // Validates and measures `msg` against `proto`; nothing (and `error()`) when it fails.
    std::optional<std::size_t> measure(const engine::Json& proto, const engine::Json& msg);
    // After a successful `measure` of the same message: writes exactly the measured bytes at
    // `out`, gives the end.
    std::uint8_t* write(const engine::Json& proto, const engine::Json& msg, std::uint8_t* out);

    // Both steps into a new buffer.
    std::optional<std::vector<std::uint8_t>> encode(const engine::Json& proto,
                                                    const engine::Json& msg);

    const std::string& error() const { return error_; }

private:
    template <bool Writing>
    bool Walk(const engine::Json& proto, const engine::Json& msg, std::size_t depth,
              std::size_t& size, std::uint8_t*& out);
    template <bool Writing>
    bool Value(const engine::Json& proto, const ProtoField& field, std::string_view name,
               const engine::Json& value, std::size_t depth, std::size_t& size, std::uint8_t*& out);
    bool Fail(std::string why);

    std::size_t ReserveSize();
    void SetSize(std::size_t slot, std::uint32_t size);
    std::uint32_t TakeSize();

    const engine::Json& protos_;
    std::string error_;
    std::uint32_t inline_[128] = {};
    std::vector<std::uint32_t> more_;
    std::size_t count_ = 0;   // sizes recorded
    std::size_t cursor_ = 0;  // sizes consumed by `write`
};

}  // namespace zolt
