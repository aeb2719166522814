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
// scalars each count one; a field name or a text longer than a node holds counts one more for
// each 48 bytes, since a name is copied into every member that carries it) is refused before they
// are made, so a packed field cannot turn each byte of the body into a node and a long name
// cannot be repeated into megabytes. An object gets room for the members its body brings, never
// for every field its definition has, so empty nested messages cost no more than their nodes.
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
#include <unordered_map>
#include <vector>

namespace zolt {

// A field as found by its tag in a proto, kept for the rest of the body (a push of many records
// meets the same few fields again and again) and, with a cache, for the connection.
struct ProtobufDecoder_Resolved {
    const engine::Json* proto = nullptr;
    std::uint32_t tag = 0;
    std::string_view name;
    ProtoField field;
    const engine::Json* nested = nullptr;  // the proto of a message-typed field
};

class ProtobufDecoder {
public:
    using Resolved = ProtobufDecoder_Resolved;
    // What one set of protos resolves to (a field by its proto and tag),
    // kept by the owner of the protos across decoders so that each field is looked up once per
    // connection, not once per message. The protos must not change while it is in use; one
    // decoder uses it at a time.
    class Cache {
    public:
        const Resolved* Find(const engine::Json* proto, std::uint32_t tag) const;
        void Add(const Resolved& resolved);

    private:
        struct Key {
            const engine::Json* proto;
            std::uint32_t tag;
            bool operator==(const Key&) const = default;
        };
        struct KeyHash {
            std::size_t operator()(const Key& k) const {
                return std::hash<const void*>{}(k.proto) ^
                       (std::size_t(k.tag) * 0x9E3779B97F4A7C15ull);
            }
        };
        static constexpr std::size_t kLimit = 4096;  // bounded: the tags come from the server
        std::unordered_map<Key, Resolved, KeyHash> fields_;
    };

    // `protos`: the direction's whole protos object (for "message <type>" lookups).
    explicit ProtobufDecoder(const engine::Json& protos,
                             std::size_t maxNodes = static_cast<std::size_t>(-1),
                             Cache* cache = nullptr)
        : protos_(protos), maxNodes_(maxNodes), cache_(cache) {}

    std::optional<engine::Json> decode(const engine::Json& proto,
                                       std::span<const std::uint8_t> bytes);
    const std::string& error() const { return error_; }

private:
    bool Message(const engine::Json& proto, std::span<const std::uint8_t> bytes, std::size_t depth,
                 engine::Json& out);
    static constexpr std::size_t kResolvedLimit = 64;

    const Resolved* Resolve(const engine::Json& proto, std::uint32_t tag);
    bool Fail(std::string why);
    // Takes `count` values from the budget; false (with the error) when it has not that many.
    bool Spend(std::size_t count);

    const engine::Json& protos_;
    std::size_t maxNodes_;
    Cache* cache_;
    std::size_t left_ = 0;
    std::string error_;
    std::vector<Resolved> resolved_;
    Resolved spare_;
};

}  // namespace zolt
