// One field of a Pomelo protobuf proto, as the handshake carries it: a member of the proto
// object mapping the field name to {"option", "type", "tag"}. Shared by the protobuf encoder and
// decoder. The protos come from the server, so every definition is checked before use.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

enum class ProtoOption : std::uint8_t { Required, Optional, Repeated };

enum class ProtoType : std::uint8_t {
    UInt32,
    SInt32,
    Int32,
    UInt64,
    SInt64,
    Float,
    Double,
    String,
    Message,  // "message" or any nested message type name
};

struct ProtoField {
    ProtoOption option = ProtoOption::Optional;
    ProtoType type = ProtoType::Message;
    std::string_view typeName;  // into the proto
    std::uint32_t tag = 0;

    // Nothing when the definition is not an object with a known "option", a text "type" and an
    // integer "tag" from 0 to 2^29 - 1.
    static std::optional<ProtoField> From(const engine::Json& definition);

    // Written packed (a count, then the values) when repeated.
    bool simple() const { return type != ProtoType::String && type != ProtoType::Message; }
    // 0 varint, 1 eight bytes, 2 length-delimited, 5 four bytes.
    std::uint32_t wireType() const;
    std::uint32_t key() const { return (tag << 3) | wireType(); }

    // The proto of a nested message type: the current proto's "__messages" under the type
    // name, or else the direction's protos under "message " and the type name.
    static const engine::Json* FindMessage(const engine::Json& protos, const engine::Json& proto,
                                           std::string_view typeName);
};

}  // namespace zolt
