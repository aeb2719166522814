#include "session/ProtobufDecoder.h"

#include "session/Decoder.h"
#include "session/ProtoField.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>

namespace zolt {

namespace {

using engine::Json;

// Reads values from one message's bytes; every read checks what remains.
struct Cursor {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    std::size_t left() const { return bytes.size() - at; }

    std::optional<std::uint32_t> varint32() {
        std::size_t n = 0;
        auto v = Decoder::decodeUInt32(at, bytes, n);
        at += n;
        return v;
    }
    std::optional<std::uint64_t> varint64() {
        std::size_t n = 0;
        auto v = Decoder::decodeUInt64(at, bytes, n);
        at += n;
        return v;
    }
    std::optional<std::uint64_t> little(std::size_t count) {
        if (left() < count) return std::nullopt;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < count; ++i) v |= std::uint64_t(bytes[at + i]) << (8 * i);
        at += count;
        return v;
    }
    std::optional<std::span<const std::uint8_t>> delimited() {
        auto n = varint32();
        if (!n || *n > left()) return std::nullopt;
        auto part = bytes.subspan(at, *n);
        at += *n;
        return part;
    }
};

// What a key or a text costs beyond its node: one value more for each 48 bytes that do not fit
// in the node itself (a long field name is copied into every element that carries it).
std::size_t TextCost(std::size_t length) {
    constexpr std::size_t kInNode = 15, kNodeBytes = 48;
    return length <= kInNode ? 0 : (length + kNodeBytes) / kNodeBytes;
}

// The fewest bytes one element of a packed field can take.
std::size_t SmallestElement(ProtoType type) {
    return type == ProtoType::Float ? 4 : type == ProtoType::Double ? 8 : 1;
}

// The field name of a tag: through the proto's "__tags"; a proto without them is searched.
std::string_view FieldNameByTag(const Json& proto, std::uint32_t tag) {
    if (const auto* tags = proto.Find("__tags")) {
        char text[16];
        auto r = std::to_chars(text, text + sizeof text, tag);
        const auto* name = tags->Find(std::string_view(text, r.ptr));
        return name && name->IsString() ? std::string_view(name->Text()) : std::string_view();
    }
    for (const auto& m : proto.Members()) {
        if (m.key.starts_with("__") || !m.value.IsObject()) continue;
        auto f = ProtoField::From(m.value);
        if (f && f->tag == tag) return m.key;
    }
    return {};
}

}  // namespace

const ProtobufDecoder::Resolved* ProtobufDecoder::Cache::Find(const Json* proto,
                                                              std::uint32_t tag) const {
    auto at = fields_.find(Key{proto, tag});
    return at == fields_.end() ? nullptr : &at->second;
}

void ProtobufDecoder::Cache::Add(const Resolved& resolved) {
    if (fields_.size() < kLimit) fields_.emplace(Key{resolved.proto, resolved.tag}, resolved);
}

const ProtobufDecoder::Resolved* ProtobufDecoder::Resolve(const Json& proto, std::uint32_t tag) {
    for (const auto& r : resolved_)
        if (r.proto == &proto && r.tag == tag) return &r;
    if (cache_) {
        if (const Resolved* known = cache_->Find(&proto, tag)) {
            if (resolved_.size() < kResolvedLimit) {
                resolved_.push_back(*known);
                return &resolved_.back();
            }
            return known;
        }
    }
    Resolved r;
    r.proto = &proto;
    r.tag = tag;
    r.name = FieldNameByTag(proto, tag);
    if (r.name.empty()) {
        Fail(fmt::format("unknown tag {}", tag));
        return nullptr;
    }
    const Json* definition = proto.Find(r.name);
    auto field = definition ? ProtoField::From(*definition) : std::nullopt;
    if (!field) {
        Fail(fmt::format("field \"{}\" has no usable definition", r.name));
        return nullptr;
    }
    r.field = *field;
    if (field->type == ProtoType::Message)
        r.nested = ProtoField::FindMessage(protos_, proto, field->typeName);
    if (cache_) cache_->Add(r);
    // Bounded, so a body full of distinct tags cannot make every lookup slow.
    if (resolved_.size() >= kResolvedLimit) {
        spare_ = r;
        return &spare_;
    }
    resolved_.push_back(r);
    return &resolved_.back();
}

bool ProtobufDecoder::Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
}

bool ProtobufDecoder::Spend(std::size_t count) {
    if (count > left_) return Fail(fmt::format("more than {} values", maxNodes_));
    left_ -= count;
    return true;
}

bool ProtobufDecoder::Message(const Json& proto, std::span<const std::uint8_t> bytes,
                              std::size_t depth, Json& out) {
    if (depth > Json::kMaxDepth) return Fail("messages nested too deep");
    if (!Spend(1)) return false;
    // Members get room as the body brings them, never by what the definition could hold.
    out = Json::Object();
    Cursor in{bytes};
    while (in.left() > 0) {
        auto key = in.varint32();
        if (!key) return Fail("a truncated key");
        const std::uint32_t wire = *key & 7, tag = *key >> 3;
        if (wire != 0 && wire != 1 && wire != 2 && wire != 5)
            return Fail(fmt::format("unknown wire type {} (tag {})", wire, tag));
        const Resolved* found = Resolve(proto, tag);
        if (!found) return false;
        const Resolved resolved = *found;  // nested messages may add entries and move them
        const std::string_view name = resolved.name;
        const ProtoField* field = &resolved.field;

        auto read = [&](Json& value) -> bool {
            switch (field->type) {
                case ProtoType::UInt32: {
                    auto v = in.varint32();
                    if (!v) return false;
                    value.AssignNumber(static_cast<std::uint64_t>(*v));
                    return true;
                }
                case ProtoType::SInt32:
                case ProtoType::Int32: {
                    auto v = in.varint32();
                    if (!v) return false;
                    value.AssignNumber(static_cast<std::int64_t>(Decoder::unzigzag32(*v)));
                    return true;
                }
                case ProtoType::UInt64: {
                    auto v = in.varint64();
                    if (!v) return false;
                    value.AssignNumber(static_cast<std::uint64_t>(*v));
                    return true;
                }
                case ProtoType::SInt64: {
                    auto v = in.varint64();
                    if (!v) return false;
                    value.AssignNumber(static_cast<std::int64_t>(Decoder::unzigzag64(*v)));
                    return true;
                }
                case ProtoType::Float: {
                    auto v = in.little(4);
                    if (!v) return false;
                    value.AssignNumber(std::bit_cast<float>(static_cast<std::uint32_t>(*v)));
                    return true;
                }
                case ProtoType::Double: {
                    auto v = in.little(8);
                    if (!v) return false;
                    value.AssignNumber(std::bit_cast<double>(*v));
                    return true;
                }
                case ProtoType::String: {
                    auto part = in.delimited();
                    if (!part) return false;
                    if (!Spend(TextCost(part->size()))) return false;
                    value.AssignString(std::string_view(reinterpret_cast<const char*>(part->data()),
                                                        part->size()));
                    return true;
                }
                case ProtoType::Message: {
                    const Json* nested = resolved.nested;
                    if (!nested)
                        return Fail(
                            fmt::format("no proto for message type \"{}\"", field->typeName));
                    auto part = in.delimited();
                    if (!part) return false;
                    return Message(*nested, *part, depth + 1, value);
                }
            }
            return false;
        };
        auto truncated = [&] { return Fail(fmt::format("field \"{}\" runs past the end", name)); };

        // A message-typed value counts itself when it is made; a number's text counts when it is
        // longer than its node holds (a double's plain decimals can be hundreds of digits).
        const bool scalar = field->type != ProtoType::Message;
        const bool number = scalar && field->type != ProtoType::String;
        auto counted = [&](Json& value) {
            if (!read(value)) return false;
            return !number || Spend(TextCost(value.Text().size()));
        };
        const std::size_t keyCost = TextCost(name.size());
        if (field->option != ProtoOption::Repeated) {
            if (scalar && !Spend(1)) return false;
            if (!Spend(keyCost)) return false;
            // Read into its place; a failure fails the whole body, so a half-read value never
            // leaves this decoder.
            if (!counted(out.Set(std::string(name), Json()))) return truncated();
            continue;
        }
        Json* list = out.Find(name);
        if (!list || !list->IsArray()) {
            if (!Spend(1 + keyCost)) return false;
            list = &out.Set(std::string(name), Json::Array());
        }
        if (field->simple()) {
            auto count = in.varint32();
            if (!count || *count > in.left() / SmallestElement(field->type)) return truncated();
            if (!Spend(*count)) return false;
            if (list->Empty()) list->Reserve(*count);
            for (std::uint32_t i = 0; i < *count; ++i)
                if (!counted(list->Push(Json()))) return truncated();
        } else {
            if (scalar && !Spend(1)) return false;
            if (!counted(list->Push(Json()))) return truncated();
        }
    }
    return true;
}

std::optional<Json> ProtobufDecoder::decode(const Json& proto,
                                            std::span<const std::uint8_t> bytes) {
    error_.clear();
    left_ = maxNodes_;
    Json out;
    if (!proto.IsObject()) {
        Fail("the proto is not an object");
        return std::nullopt;
    }
    if (!Message(proto, bytes, 0, out)) return std::nullopt;
    return out;
}

}  // namespace zolt
