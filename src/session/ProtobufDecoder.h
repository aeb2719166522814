// Decoding a Pomelo protobuf body (from the server) into a JSON object, driven by the protos
// of the handshake. The bytes come from the network: every length and count is checked against
// the bytes that remain before anything is read or allocated, nesting is limited to
// Json::kMaxDepth, and any fault (a truncated value, a length past the end, an unknown tag, an
// unknown wire type, a nested type without a proto) gives nothing, never part of a message.
//
// The key's wire type must be one of 0, 1, 2 and 5, but the field's own type decides how the
// value is read: the server's encoder marks some varint fields as length-delimited.
//
// A decoder may be given a node budget: a body that would build more values (objects, arrays and
// scalars each count one) is refused before they are made, so a packed field cannot turn each
// byte of the body into a node.
//
// Numbers become number nodes: integers in decimal, floats and doubles in their shortest plain
// decimal text (not finite: null). A repeated field is an array, created on its first key.
#pragma once

#include "engine/Json.h"
#include "session/ProtoField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class ProtobufDecoder {
public:
    // `protos`: the direction's whole protos object (for "message <type>" lookups).
    explicit ProtobufDecoder(const engine::Json& protos,
                             std::size_t maxNodes = static_cast<std::size_t>(-1))
        : protos_(protos), maxNodes_(maxNodes) {}

    std::optional<engine::Json> decode(const engine::Json& proto,
                                       std::span<const std::uint8_t> bytes);
    const std::string& error() const { return error_; }

private:
    bool Message(const engine::Json& proto, std::span<const std::uint8_t> bytes, std::size_t depth,
                 engine::Json& out);
    // A field as found by its tag in a proto, kept for the rest of the body: a push of many
    // records meets the same few fields again and again.
    struct Resolved {
        const engine::Json* proto = nullptr;
        std::uint32_t tag = 0;
        std::string_view name;
        ProtoField field;
        const engine::Json* nested = nullptr;  // the proto of a message-typed field
    };
    static constexpr std::size_t kResolvedLimit = 64;

    const Resolved* Resolve(const engine::Json& proto, std::uint32_t tag);
    bool Fail(std::string why);
    // Takes `count` values from the budget; false (with the error) when it has not that many.
    bool Spend(std::size_t count);

    const engine::Json& protos_;
    std::size_t maxNodes_;
    std::size_t left_ = 0;
    std::string error_;
    std::vector<Resolved> resolved_;
    Resolved spare_;
};

}  // namespace zolt
