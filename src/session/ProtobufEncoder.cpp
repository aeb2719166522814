/*
 * Turns a JSON object into the bytes of a message body in two passes over the same template code.
 * Walk goes through the members of an object and Value handles one value, calling Walk again for a
 * nested message. With Writing false they validate and add up sizes; with Writing true they also
 * put bytes at the moving output pointer. The first pass stores nested sizes in slots in visiting
 * order and the second takes them back in that order, so message and protos must stay the same
 * between the two.
 */
#include "session/ProtobufEncoder.h"

#include "engine/ConvertJson.h"
#include "session/Encoder.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <limits>

namespace zolt {

namespace {

// Emits the low byte first whatever the host's byte order: the float 1.0 has the bits 0x3F800000
// and becomes 00 00 80 3F.
std::uint8_t* WriteLittle(std::uint8_t* out, std::uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) *out++ = static_cast<std::uint8_t>(bits >> (8 * i));
    return out;
}

// Such names are never fields: Walk passes over them in the proto's required check and drops them
// from the message without an error.
bool IsReserved(std::string_view name) {
    return name.starts_with("__");
}

}  // namespace

// Keeps the first reason only, so a later failure cannot replace it, and gives false for the
// caller to return directly.
bool ProtobufEncoder::Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
}

// Slots are numbered as nested messages are entered, not as they are finished. If A holds B and C,
// they get 0, 1 and 2, although B's size is known before A's; writing needs this order because a
// length precedes its body.
std::size_t ProtobufEncoder::ReserveSize() {
    const std::size_t slot = count_++;
    if (slot >= std::size(inline_)) {
        if (more_.empty()) more_.reserve(4 * std::size(inline_));
        more_.push_back(0);
    }
    return slot;
}

// The first 128 slots are inline; slot 130 lands in more_[2].
void ProtobufEncoder::SetSize(std::size_t slot, std::uint32_t size) {
    if (slot < std::size(inline_))
        inline_[slot] = size;
    else
        more_[slot - std::size(inline_)] = size;
}

// Nothing here checks the cursor against the recorded count, so each call must match one
// ReserveSize of the measuring pass.
std::uint32_t ProtobufEncoder::TakeSize() {
    const std::size_t slot = cursor_++;
    return slot < std::size(inline_) ? inline_[slot] : more_[slot - std::size(inline_)];
}

// Walk has already dealt with the key, except that a simple repeated field has one key for all its
// elements. Both passes convert the value anew and add to `size`; only the writing pass touches
// `out`.
template <bool Writing>
bool ProtobufEncoder::Value(const engine::Json& proto, const ProtoField& field,
                            std::string_view name, const engine::Json& value, std::size_t depth,
                            std::size_t& size, std::uint8_t*& out) {
    auto refused = [&](const std::string& why) {
        return Fail(fmt::format("Field \"{}\": {}", name, why));
    };
    switch (field.type) {
        case ProtoType::UInt32: {
            auto r = ConvertJson::ToUInt32(value);
            if (!r) return refused(r.message);
            size += Encoder::sizeUInt32(r.value);
            if constexpr (Writing) out = Encoder::writeUInt32(out, r.value);
            return true;
        }
        case ProtoType::SInt32:
        // Both signed types are zig-zag coded, which keeps small negative numbers short: -1
        // becomes 1 and 1 becomes 2, one byte each.
        case ProtoType::Int32: {
            auto r = ConvertJson::ToInt32(value);
            if (!r) return refused(r.message);
            const std::uint32_t z = Encoder::zigzag32(r.value);
            size += Encoder::sizeUInt32(z);
            if constexpr (Writing) out = Encoder::writeUInt32(out, z);
            return true;
        }
        case ProtoType::UInt64: {
            auto r = ConvertJson::ToUInt64(value);
            if (!r) return refused(r.message);
            size += Encoder::sizeUInt64(r.value);
            if constexpr (Writing) out = Encoder::writeUInt64(out, r.value);
            return true;
        }
        case ProtoType::SInt64: {
            auto r = ConvertJson::ToInt64(value);
            if (!r) return refused(r.message);
            const std::uint64_t z = Encoder::zigzag64(r.value);
            size += Encoder::sizeUInt64(z);
            if constexpr (Writing) out = Encoder::writeUInt64(out, z);
            return true;
        }
        // The size is fixed, so measuring has no need to convert the value.
        case ProtoType::Float:
            size += 4;
            if constexpr (Writing)
                out =
                    WriteLittle(out, std::bit_cast<std::uint32_t>(ConvertJson::ToFloat(value)), 4);
            return true;
        case ProtoType::Double:
            size += 8;
            if constexpr (Writing)
                out =
                    WriteLittle(out, std::bit_cast<std::uint64_t>(ConvertJson::ToDouble(value)), 8);
            return true;
        case ProtoType::String: {
            const std::string& text = value.Text();
            // The length prefix has 32 bits; a longer text would be cut by the cast below. "abc"
            // takes one length byte and three of text.
            if (text.size() > std::numeric_limits<std::uint32_t>::max()) return refused("too long");
            const auto n = static_cast<std::uint32_t>(text.size());
            size += Encoder::sizeUInt32(n) + n;
            if constexpr (Writing) {
                out = Encoder::writeUInt32(out, n);
                if (n) std::memcpy(out, text.data(), n);
                out += n;
            }
            return true;
        }
        case ProtoType::Message: {
            // An unknown type returns before any slot is touched, in both passes, so it cannot
            // shift the sizes of later messages.
            const engine::Json* nested = ProtoField::FindMessage(protos_, proto, field.typeName);
            if (!nested) return true;  // an unknown type: the key alone, as the server reads it
            if (!value.IsObject()) return refused("not an object");
            std::size_t inner = 0;
            if constexpr (!Writing) {
                // The slot must be taken before the recursion, which reserves further slots for
                // deeper messages.
                const std::size_t slot = ReserveSize();
                if (!Walk<false>(*nested, value, depth + 1, inner, out)) return false;
                if (inner > std::numeric_limits<std::uint32_t>::max()) return refused("too long");
                SetSize(slot, static_cast<std::uint32_t>(inner));
            } else {
                inner = TakeSize();
                out = Encoder::writeUInt32(out, static_cast<std::uint32_t>(inner));
                // A throwaway sum: the enclosing size grows by `inner` below. Walk's result can be
                // dropped because measuring has already passed the same checks.
                std::size_t written = 0;
                Walk<true>(*nested, value, depth + 1, written, out);
            }
            // An inner size of 300 needs a two-byte length, so it adds 302.
            size += Encoder::sizeUInt32(static_cast<std::uint32_t>(inner)) + inner;
            return true;
        }
    }
    return refused("unknown type");
}

template <bool Writing>
bool ProtobufEncoder::Walk(const engine::Json& proto, const engine::Json& msg, std::size_t depth,
                           std::size_t& size, std::uint8_t*& out) {
    // The outermost message has depth 0, and a depth equal to the limit still passes. This bounds
    // the recursion through Value.
    if (depth > engine::Json::kMaxDepth) return Fail("messages nested too deep");
    if (!msg.IsObject()) return Fail("the message is not an object");
    if constexpr (!Writing) {
        // Required fields are looked for before any member is converted, so a missing one is
        // reported ahead of a bad value. The writing pass relies on this check and skips it.
        for (const auto& m : proto.Members()) {
            if (IsReserved(m.key) || !m.value.IsObject()) continue;
            const auto* option = m.value.Find("option");
            if (option && option->Text() == "required" && !msg.Find(m.key))
                return Fail(fmt::format("Field \"{}\" is required", m.key));
        }
    }
    for (const auto& m : msg.Members()) {
        if (IsReserved(m.key)) continue;
        const engine::Json* definition = proto.Find(m.key);
        if (!definition || !definition->IsObject()) continue;
        // A bad definition matters only when the message has a member of that name.
        auto field = ProtoField::From(*definition);
        if (!field) return Fail(fmt::format("Field \"{}\" has no usable definition", m.key));
        const std::uint32_t key = field->key();
        if (field->option != ProtoOption::Repeated) {
            size += Encoder::sizeUInt32(key);
            if constexpr (Writing) out = Encoder::writeUInt32(out, key);
            if (!Value<Writing>(proto, *field, m.key, m.value, depth, size, out)) return false;
            continue;
        }
        // Null and an empty array both count as absent for a repeated field: neither key nor count
        // is written.
        if (m.value.IsNull()) continue;
        if (!m.value.IsArray()) return Fail(fmt::format("Field \"{}\" is not an array", m.key));
        const auto elements = m.value.Elements();
        if (elements.empty()) continue;
        // Simple elements share one key and a count: with a one-byte key, the uInt32 values 1, 2,
        // 3 give the key, then 3, 1, 2, 3. Other elements have no count, and each carries its own
        // key.
        if (field->simple()) {
            const auto count = static_cast<std::uint32_t>(elements.size());
            size += Encoder::sizeUInt32(key) + Encoder::sizeUInt32(count);
            if constexpr (Writing) {
                out = Encoder::writeUInt32(out, key);
                out = Encoder::writeUInt32(out, count);
            }
            for (const auto& e : elements)
                if (!Value<Writing>(proto, *field, m.key, e, depth, size, out)) return false;
        } else {
            for (const auto& e : elements) {
                size += Encoder::sizeUInt32(key);
                if constexpr (Writing) out = Encoder::writeUInt32(out, key);
                if (!Value<Writing>(proto, *field, m.key, e, depth, size, out)) return false;
            }
        }
    }
    return true;
}

std::optional<std::size_t> ProtobufEncoder::measure(const engine::Json& proto,
                                                    const engine::Json& msg) {
    // Clearing what an earlier message left makes slot numbering start at 0 again.
    error_.clear();
    count_ = cursor_ = 0;
    more_.clear();
    std::size_t size = 0;
    // The measuring pass only hands this pointer on and never writes through it.
    std::uint8_t* unused = nullptr;
    if (!Walk<false>(proto, msg, 0, size, unused)) return std::nullopt;
    return size;
}

// Rewinds the cursor but keeps the recorded sizes. `out` must have room for the whole measured
// size, since nothing is checked while writing.
std::uint8_t* ProtobufEncoder::write(const engine::Json& proto, const engine::Json& msg,
                                     std::uint8_t* out) {
    cursor_ = 0;
    std::size_t size = 0;
    Walk<true>(proto, msg, 0, size, out);
    return out;
}

std::optional<std::vector<std::uint8_t>> ProtobufEncoder::encode(const engine::Json& proto,
                                                                 const engine::Json& msg) {
    auto size = measure(proto, msg);
    if (!size) return std::nullopt;
    // A message with nothing to write gives an empty vector, which differs from the nullopt of a
    // failure.
    std::vector<std::uint8_t> bytes(*size);
    write(proto, msg, bytes.data());
    return bytes;
}

}  // namespace zolt
