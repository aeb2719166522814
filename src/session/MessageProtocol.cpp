/*
 * Turns messages into the bytes of a data package body and back. Encoding measures the head and
 * the body, enters a request's id in the pending table, then writes into one buffer of exactly
 * that size. Decoding reads the flag byte, finds the route, and lets the route choose between
 * protobuf and JSON for the body. The pending table joins the two directions: a response carries
 * only an id, so its route comes from the request encoded earlier. The dictionary and the protos
 * are filled during construction and only read afterwards.
 */
#include "session/MessageProtocol.h"

#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "session/Decoder.h"
#include "session/Encoder.h"
#include "session/PackageProtocol.h"
#include "session/ProtobufDecoder.h"
#include "session/ProtobufEncoder.h"

#include <fmt/format.h>

#include <cstring>

namespace zolt {

namespace {

using engine::Json;
using engine::Log;

// With an object guaranteed here, the other methods can call Find, Has and Members without testing
// the kind of what the handshake gave.
Json ObjectOrEmpty(Json value) {
    return value.IsObject() ? std::move(value) : Json::Object();
}
Json CopyOrEmpty(const Json* value) {
    return value && value->IsObject() ? value->Clone() : Json::Object();
}

std::optional<Message> Dropped(std::string_view why) {
    Log::Warning("Dropped a message: {}", why);
    return std::nullopt;
}

}  // namespace

MessageProtocol::MessageProtocol() : encodeProtos_(Json::Object()), decodeProtos_(Json::Object()) {}

MessageProtocol::MessageProtocol(const Json* dict, const Json* serverProtos,
                                 const Json* clientProtos)
    : encodeProtos_(CopyOrEmpty(clientProtos)), decodeProtos_(CopyOrEmpty(serverProtos)) {
    Build(CopyOrEmpty(dict));
}

MessageProtocol::MessageProtocol(Json dict, Json serverProtos, Json clientProtos)
    : encodeProtos_(ObjectOrEmpty(std::move(clientProtos))),
      decodeProtos_(ObjectOrEmpty(std::move(serverProtos))) {
    Build(ObjectOrEmpty(std::move(dict)));
}

// Fills both directions of the dictionary together, so a code that can be sent can also be read
// back. The first entry to use a code keeps it: of {"a": 1, "b": 1}, visited in that order, "b" is
// skipped and its route then travels uncompressed.
void MessageProtocol::Build(Json dict) {
    std::size_t unusable = 0;
    dict_.reserve(dict.Size());
    abbrs_.reserve(dict.Size());
    for (const auto& m : dict.Members()) {
        auto code = ConvertJson::ToUInt16(m.value);
        if (!code || m.key.size() > MSG_Route_Limit || abbrs_.contains(code.value)) {
            ++unusable;
            continue;
        }
        dict_.emplace(m.key, code.value);
        abbrs_.emplace(code.value, m.key);
    }
    if (unusable)
        Log::Warning("Route dictionary: {} of {} entries unusable (bad or repeated codes)",
                     unusable, dict.Size());
}

// The steps that can refuse a message (route length, proto mismatch, package size) come before the
// id is registered, so a refused message leaves no pending id behind.
EncodeResult MessageProtocol::Encode(std::string_view route, std::uint32_t id, const Json& msg,
                                     bool framed) {
    auto failed = [&](std::string why) {
        Log::Warning("Message to \"{}\" not encoded: {}", route.substr(0, 64), why);
        return EncodeResult::Failure(std::move(why));
    };
    // The uncompressed form stores the route's length in a single byte, so 255 is the largest that
    // fits. The limit is applied before the dictionary is consulted.
    if (route.size() > MSG_Route_Limit) return failed(std::string(RouteTooLong));

    static const Json empty = Json::Object();
    const Json& body = msg.IsNull() ? empty : msg;

    const auto code = dict_.find(route);
    const bool compressed = code != dict_.end();
    // Flag byte, optional id, then a two-byte code or a length byte and the text. With id 300 (two
    // varint bytes), a compressed route gives 1 + 2 + 2 = 5, and an uncompressed route of 10 bytes
    // gives 1 + 2 + 11 = 14.
    std::size_t head = 1 + (id ? Encoder::sizeUInt32(id) : 0) + (compressed ? 2 : 1 + route.size());

    const Json* proto = encodeProtos_.Find(route);
    std::optional<ProtobufEncoder> protobuf;
    std::size_t bodySize = 0;
    if (proto) {
        // The encoder outlives this block because the same object that measured the body writes it
        // below. Measuring is also where a message that does not match its proto is found.
        protobuf.emplace(encodeProtos_);
        auto size = protobuf->measure(*proto, body);
        if (!size) return failed(protobuf->error());
        bodySize = *size;
    } else {
        bodySize = body.WrittenSize();
    }
    const std::size_t frame = framed ? PackageProtocol::HEADER_LENGTH : 0;
    if (framed && head + bodySize > PackageProtocol::MaxBodyLength)
        return failed(fmt::format("{} bytes do not fit one package", head + bodySize));

    // Registration precedes the return of the bytes, so the id is already pending before the
    // caller can send them and a reply can reach the decoding thread. The lock covers the
    // insertion alone, not the writing.
    if (id) {
        bool inserted = false;
        {
            std::lock_guard lock(pendingLock_);
            inserted = reqMap_.insert(id, route);
        }
        if (!inserted)
            return failed(fmt::format("request id {} is already waiting for its reply", id));
    }

    EncodeResult r;
    r.bytes.resize(frame + head + bodySize);
    std::uint8_t* out = r.bytes.data();
    if (framed) {
        PackageProtocol::writeHeader(out, PackageType::PKG_DATA, head + bodySize);
        out += frame;
    }
    // The type sits above the route bit: a compressed request is (0 << 1) | 1 = 1, an uncompressed
    // notification is (1 << 1) | 0 = 2.
    const auto type = id ? MessageType::MSG_REQUEST : MessageType::MSG_NOTIFY;
    *out++ = static_cast<std::uint8_t>((static_cast<unsigned>(type) << 1) |
                                       (compressed ? MSG_Route_Mask : 0));
    if (id) out = Encoder::writeUInt32(out, id);
    if (compressed) {
        *out++ = static_cast<std::uint8_t>(code->second >> 8);
        *out++ = static_cast<std::uint8_t>(code->second);
    } else {
        *out++ = static_cast<std::uint8_t>(route.size());
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!route.empty()) std::memcpy(out, route.data(), route.size());
        out += route.size();
    }
    // Neither writer is told where the buffer ends: both rely on the size computed above, so
    // measuring and writing must stay in step for the same body.
    if (protobuf)
        protobuf->write(*proto, body, out);
    else
        body.WriteInto(reinterpret_cast<char*>(out));
    return r;
}

EncodeResult MessageProtocol::encode(std::string_view route, std::uint32_t id, const Json& msg) {
    return Encode(route, id, msg, false);
}

EncodeResult MessageProtocol::encodePackage(std::string_view route, std::uint32_t id,
                                            const Json& msg) {
    return Encode(route, id, msg, true);
}

std::optional<Message> MessageProtocol::decode(std::span<const std::uint8_t> bytes) {
    std::uint32_t unread = 0;
    return decode(bytes, unread);
}

std::optional<Message> MessageProtocol::decode(std::span<const std::uint8_t> bytes,
                                               std::uint32_t& unreadResponseId) {
    unreadResponseId = 0;
    if (bytes.empty()) return Dropped("empty");
    const std::uint8_t flag = bytes[0];
    Message m;
    // Three bits can also give 4 to 7, which name no enumerator; these end in the last branch
    // below along with requests and notifications.
    m.type = static_cast<MessageType>((flag >> 1) & MSG_Type_Mask);
    std::size_t offset = 1;

    if (m.type == MessageType::MSG_PUSH) {
        if (flag & MSG_Route_Mask) {
            if (bytes.size() < 3) return Dropped("push cut inside its route code");
            const std::uint16_t code = static_cast<std::uint16_t>((bytes[1] << 8) | bytes[2]);
            const auto at = abbrs_.find(code);
            if (at == abbrs_.end()) return Dropped(fmt::format("unknown route code {}", code));
            m.route = at->second;
            offset = 3;
        } else {
            if (bytes.size() < 2) return Dropped("push cut before its route");
            const std::size_t n = bytes[1];
            // The size was just checked to be at least 2, so the subtraction cannot wrap. In a
            // 12-byte message a length of 10 fits and leaves an empty body, while 11 is dropped.
            if (bytes.size() - 2 < n) return Dropped("push route runs past the end");
            m.route.assign(reinterpret_cast<const char*>(bytes.data()) + 2, n);
            offset = 2 + n;
        }
    } else if (m.type == MessageType::MSG_RESPONSE) {
        std::size_t length = 0;
        auto id = Decoder::decodeUInt32(1, bytes, length);
        if (!id) return Dropped("response with a malformed id");
        if (*id == 0) return Dropped("response with id 0");
        bool waiting = false;
        {
            // Taking the id ends its wait, so a second response to the same id is dropped. The
            // route is copied while the lock is held, since take gives a pointer and not a copy.
            std::lock_guard lock(pendingLock_);
            if (const std::string* route = reqMap_.take(*id)) {
                m.route = *route;
                waiting = true;
            }
        }
        if (!waiting) return Dropped(fmt::format("response to id {}, which is not waiting", *id));
        m.id = *id;
        offset = 1 + length;
    } else {
        return Dropped(fmt::format("message type {} is not sent by the server",
                                   static_cast<unsigned>(m.type)));
    }

    const auto body = bytes.subspan(offset);
    // By now a response's id has left the pending table, so it is reported here or its request
    // would wait on. For a push m.id is still 0, which means nothing to complete.
    auto undecoded = [&](std::string_view why) {
        unreadResponseId = m.id;
        return Dropped(
            fmt::format("body of \"{}\": {}", std::string_view(m.route).substr(0, 64), why));
    };
    // A body of 4,000 bytes may build 65,536 + 1,000 = 66,536 values.
    const std::size_t budget = NodeBudget(body.size());
    if (const Json* proto = decodeProtos_.Find(m.route)) {
        std::lock_guard lock(decodeLock_);
        ProtobufDecoder decoder(decodeProtos_, budget, &decodeCache_);
        auto data = decoder.decode(*proto, body);
        if (!data) return undecoded(decoder.error());
        m.data = std::move(*data);
    } else {
        auto parsed = Json::TryParse(
            std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), budget);
        if (!parsed) return undecoded(parsed.error);
        m.data = std::move(parsed.value);
    }
    return m;
}

// Reads just the flag byte and the id, as decode does, so the first few bytes of the package are
// enough. Taking the id makes a second call for the same response return 0.
std::uint32_t MessageProtocol::refuse(std::span<const std::uint8_t> bodyStart) {
    if (bodyStart.empty()) return 0;
    const auto type = static_cast<MessageType>((bodyStart[0] >> 1) & MSG_Type_Mask);
    if (type != MessageType::MSG_RESPONSE) return 0;
    std::size_t length = 0;
    const auto id = Decoder::decodeUInt32(1, bodyStart, length);
    if (!id || *id == 0) return 0;
    std::lock_guard lock(pendingLock_);
    return reqMap_.take(*id) ? *id : 0;
}

bool MessageProtocol::isPending(std::uint32_t id) const {
    std::lock_guard lock(pendingLock_);
    return reqMap_.contains(id);
}

std::size_t MessageProtocol::pendingCount() const {
    std::lock_guard lock(pendingLock_);
    return reqMap_.size();
}

void MessageProtocol::forget(std::uint32_t id) {
    std::lock_guard lock(pendingLock_);
    reqMap_.erase(id);
}

std::optional<std::uint16_t> MessageProtocol::routeCode(std::string_view route) const {
    auto at = dict_.find(route);
    if (at == dict_.end()) return std::nullopt;
    return at->second;
}

// The pointer leads into abbrs_, which does not change after construction, so it stays valid as
// long as this object lives.
const std::string* MessageProtocol::routeOf(std::uint16_t code) const {
    auto at = abbrs_.find(code);
    return at == abbrs_.end() ? nullptr : &at->second;
}

}  // namespace zolt
