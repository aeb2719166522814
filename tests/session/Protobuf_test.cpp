// The Pomelo protobuf bodies, alone and through the message codec.
#include "engine/Log.h"
#include "fuzz/HeldBytes.h"
#include "session/MessageProtocol.h"
#include "session/ProtobufDecoder.h"
#include "session/ProtobufEncoder.h"
#include "session/support/Bytes.h"

#include <gtest/gtest.h>

using namespace zolt;
using engine::Json;
using engine::LogCapture;
using test::Concat;
using test::Hex;
using test::Text;
using test::ToHex;

namespace {

// Protos in the compiled form the server's handshake carries.
constexpr const char* kProtos = R"({
  "area.push": {
    "id": {"option":"required","type":"uInt32","tag":1},
    "name": {"option":"optional","type":"string","tag":2},
    "list": {"option":"repeated","type":"uInt32","tag":3},
    "s": {"option":"optional","type":"sInt32","tag":4},
    "i": {"option":"optional","type":"int32","tag":5},
    "f": {"option":"optional","type":"float","tag":6},
    "d": {"option":"optional","type":"double","tag":7},
    "items": {"option":"repeated","type":"Item","tag":8},
    "best": {"option":"optional","type":"Item","tag":9},
    "floats": {"option":"repeated","type":"float","tag":10},
    "big": {"option":"optional","type":"uInt64","tag":11},
    "neg": {"option":"optional","type":"sInt64","tag":12},
    "__messages": {
      "Item": {
        "n": {"option":"required","type":"int32","tag":1},
        "tags": {"option":"repeated","type":"string","tag":2},
        "sub": {"option":"optional","type":"Sub","tag":3},
        "__messages": {"Sub": {"v": {"option":"optional","type":"uInt32","tag":1}, "__tags": {"1":"v"}}},
        "__tags": {"1":"n","2":"tags","3":"sub"}
      }
    },
    "__tags": {"1":"id","2":"name","3":"list","4":"s","5":"i","6":"f","7":"d","8":"items",
               "9":"best","10":"floats","11":"big","12":"neg"}
  },
  "self.route": {"child": {"option":"optional","type":"Node","tag":1}, "__tags": {"1":"child"}},
  "message Node": {"child": {"option":"optional","type":"Node","tag":1}, "__tags": {"1":"child"}},
  "missing.route": {"x": {"option":"optional","type":"Missing","tag":1}, "__tags": {"1":"x"}},
  "odd.route": {"x": {"option":"sometimes","type":"uInt32","tag":1}, "__tags": {"1":"x"}},
  "notags.route": {"a": {"option":"optional","type":"uInt32","tag":1}}
})";

class Protobuf : public ::testing::Test {
protected:
    Json protos = Json::Parse(kProtos).value;
    const Json& proto(const char* route) { return *protos.Find(route); }

    std::optional<std::vector<std::uint8_t>> Encode(const char* route, std::string_view msg) {
        ProtobufEncoder encoder(protos);
        return encoder.encode(proto(route), Json::Parse(msg).value);
    }
    std::optional<Json> Decode(const char* route, const std::vector<std::uint8_t>& bytes) {
        ProtobufDecoder decoder(protos);
        return decoder.decode(proto(route), bytes);
    }
};

}  // namespace

TEST_F(Protobuf, EncodesEachTypeByteForByte) {
    struct Case {
        const char* msg;
        const char* bytes;
    };
    const Case cases[] = {
        {R"({"id":1})", "08 01"},
        // A repeated scalar: one key, the element count, then the elements.
        {R"({"id":1,"list":[1,2,300]})", "08 01 18 03 01 02 AC 02"},
        {R"({"id":1,"list":[]})", "08 01"},
        {R"({"id":1,"floats":[1.5]})", "08 01 55 01 00 00 C0 3F"},
        // sInt32 and int32 are both zig-zag.
        {R"({"id":0,"s":-1,"i":-2})", "08 00 20 01 28 03"},
        {R"({"id":0,"s":2147483647})", "08 00 20 FE FF FF FF 0F"},
        // Float and double little-endian.
        {R"({"id":0,"f":1.5,"d":1.5})", "08 00 35 00 00 C0 3F 39 00 00 00 00 00 00 F8 3F"},
        {R"({"id":0,"name":"h\u00e9"})", "08 00 12 03 68 C3 A9"},
        // Nested messages: the length, then the encoding; repeated ones one key each.
        {R"({"id":0,"best":{"n":1}})", "08 00 4A 02 08 02"},
        {R"({"id":0,"items":[{"n":1},{"n":-1,"tags":["a","b"]}]})",
         "08 00 42 02 08 02 42 08 08 01 12 01 61 12 01 62"},
        {R"({"id":0,"best":{"n":1,"sub":{"v":300}}})", "08 00 4A 07 08 02 1A 03 08 AC 02"},
        // 64-bit fields as 64-bit varints.
        {R"({"id":0,"big":18446744073709551615,"neg":-1})",
         "08 00 58 FF FF FF FF FF FF FF FF FF 01 60 01"},
        // Written in the message's own order; members the proto does not name are skipped.
        {R"({"name":"x","zzz":5,"id":5,"__tags":1})", "12 01 78 08 05"},
        // Numbers given as text convert like every other value.
        {R"({"id":"42"})", "08 2A"},
    };
    for (const auto& c : cases) {
        auto bytes = Encode("area.push", c.msg);
        ASSERT_TRUE(bytes) << c.msg;
        EXPECT_EQ(ToHex(*bytes), c.bytes) << c.msg;
    }
    // A nested type found under "message <type>" of the protos; one without a proto: the key.
    EXPECT_EQ(ToHex(*Encode("self.route", R"({"child":{"child":{}}})")), "0A 02 0A 00");
    EXPECT_EQ(ToHex(*Encode("missing.route", R"({"x":{"a":1}})")), "0A");
}

TEST_F(Protobuf, MessagesThatDoNotMatchTheProtoAreNotEncoded) {
    const char* cases[] = {
        R"({})",                                      // required "id" missing
        R"({"name":"x"})",                            // same
        R"({"id":1,"best":{}})",                      // nested required missing
        R"({"id":1,"items":[{"n":1},{"tags":[]}]})",  // in a repeated element
        R"({"id":-1})",                               // out of uInt32
        R"({"id":4294967296})",                       // same
        R"({"id":1,"s":2147483648})",                 // out of sInt32
        R"({"id":1,"list":5})",                       // repeated but not an array
        R"({"id":1,"best":3})",                       // message but not an object
        R"([1])",                                     // not an object at all
    };
    for (const char* msg : cases) {
        ProtobufEncoder encoder(protos);
        EXPECT_FALSE(encoder.encode(proto("area.push"), Json::Parse(msg).value)) << msg;
        EXPECT_FALSE(encoder.error().empty()) << msg;
    }
}

TEST_F(Protobuf, RoundTripGivesTheSameJson) {
    const char* msg =
        R"({"id":7,"name":"n","list":[1,2,3],"s":-5,"i":6,"f":0.25,"d":-0.1,)"
        R"("items":[{"n":1,"tags":["a","\u00e9"],"sub":{"v":9}},{"n":2}],"best":{"n":3},)"
        R"("floats":[1.5,-2],"big":123,"neg":-9})";
    auto bytes = Encode("area.push", msg);
    ASSERT_TRUE(bytes);
    auto back = Decode("area.push", *bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Write(), Json::Parse(msg).value.Write());
}

TEST_F(Protobuf, DecodesWhatTheServerSends) {
    struct Case {
        const char* route;
        const char* bytes;
        const char* json;
    };
    const Case cases[] = {
        {"area.push", "08 05", R"({"id":5})"},
        // The server's encoder marks varint fields as length-delimited; the field type rules.
        {"area.push", "0A 05", R"({"id":5})"},
        {"area.push", "12 00 12 01 61", R"({"name":"a"})"},  // a second value replaces the first
        {"area.push", "18 02 01 02 18 01 03", R"({"list":[1, 2, 3 ]})"},
        {"area.push", "42 00 42 02 08 04", R"({"items":[{}, {"n":2} ]})"},
        {"area.push", "35 00 00 80 7F", R"({"f":null})"},  // infinity has no JSON text
        {"area.push", "", R"({})"},
        {"notags.route", "08 05", R"({"a":5})"},  // a proto without "__tags"
    };
    for (const auto& c : cases) {
        auto j = Decode(c.route, Hex(c.bytes));
        ASSERT_TRUE(j) << c.bytes;
        EXPECT_EQ(j->Write(), c.json) << c.bytes;
    }
}

TEST_F(Protobuf, MalformedBodiesGiveNothing) {
    struct Case {
        const char* route;
        const char* bytes;
    };
    const Case cases[] = {
        {"area.push", "80"},                    // key cut short
        {"area.push", "08"},                    // value missing
        {"area.push", "08 80 80 80 80 80 01"},  // varint longer than 5 bytes
        {"area.push", "12 05 61"},              // string length past the end
        {"area.push", "12 FF FF FF FF 0F"},     // a huge length from a tiny body
        {"area.push", "4A 05 08 02"},           // nested length past the end
        {"area.push", "18 05 01 02"},           // element count past the end
        {"area.push", "18 FF FF FF FF 0F 01"},  // a huge count
        {"area.push", "55 02 00 00 C0 3F"},     // two floats in four bytes
        {"area.push", "35 00 00"},              // float cut short
        {"area.push", "39 00 00 00 00"},        // double cut short
        {"area.push", "68 01"},                 // unknown tag
        {"area.push", "0B 01"},                 // wire types 3, 4, 6, 7
        {"area.push", "0C 01"},
        {"area.push", "0E 01"},
        {"area.push", "0F 01"},
        {"area.push", "4A 02 20 01"},  // unknown tag inside a nested message
        {"missing.route", "0A 00"},    // nested type without a proto
        {"odd.route", "08 01"},        // unusable field definition
    };
    for (const auto& c : cases) {
        ProtobufDecoder decoder(protos);
        EXPECT_FALSE(decoder.decode(proto(c.route), Hex(c.bytes))) << c.bytes;
        EXPECT_FALSE(decoder.error().empty()) << c.bytes;
    }

    // Nesting is limited: 40 levels decode, 200 do not (and do not exhaust the stack).
    auto nest = [](int levels) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < levels; ++i) {
            std::vector<std::uint8_t> outer = {0x0A};
            std::uint8_t len[5];
            std::size_t n = 0;
            std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
            do {
                len[n++] = static_cast<std::uint8_t>((size & 0x7F) | (size > 0x7F ? 0x80 : 0));
                size >>= 7;
            } while (size);
            outer.insert(outer.end(), len, len + n);
            outer.insert(outer.end(), bytes.begin(), bytes.end());
            bytes = std::move(outer);
        }
        return bytes;
    };
    EXPECT_TRUE(Decode("self.route", nest(40)));
    EXPECT_FALSE(Decode("self.route", nest(200)));
}

TEST_F(Protobuf, CodecUsesProtosForTheRoutesTheyName) {
    Json dict = Json::Parse(R"({"area.push":2})").value;
    MessageProtocol codec(&dict, &protos, &protos);
    EXPECT_TRUE(codec.hasEncodeProto("area.push"));
    EXPECT_FALSE(codec.hasEncodeProto("other"));

    // Requests to a proto route carry the protobuf body.
    auto r = codec.encode("area.push", 3, Json::Parse(R"({"id":1,"list":[2]})").value);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(ToHex(r.bytes), "01 03 00 02 08 01 18 01 02");
    // A message missing a required field is not sent, and nothing waits for it.
    LogCapture capture;
    auto bad = codec.encode("area.push", 4, Json::Parse(R"({"name":"x"})").value);
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(codec.isPending(4));
    EXPECT_EQ(capture.Lines().size(), 1u);
    // Other routes stay JSON.
    auto plain = codec.encode("other", 0, Json::Parse(R"({"id":1})").value);
    EXPECT_EQ(ToHex(plain.bytes),
              ToHex(Concat(Concat(Hex("02 05"), Text("other")), Text(R"({"id":1})"))));

    // Pushes and responses of proto routes decode through the protos.
    auto push = codec.decode(Hex("07 00 02 08 09 12 01 7A"));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->route, "area.push");
    EXPECT_EQ(push->data.Write(), R"({"id":9, "name":"z"})");
    auto reply = codec.decode(Hex("04 03 08 07"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->data.Write(), R"({"id":7})");

    capture.Clear();
    std::uint32_t unread = 0;
    ASSERT_TRUE(codec.encode("area.push", 5, Json::Parse(R"({"id":1})").value).ok());
    EXPECT_FALSE(codec.decode(Hex("04 05 12 09"), unread));
    EXPECT_EQ(unread, 5u);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(Protobuf, APackedFieldBuildsNoMoreThanTheNodeBudget) {
    // {"id":1,"list":[0 x n]}: the object, "id", the list and its n elements.
    auto body = [](std::uint32_t n) {
        std::vector<std::uint8_t> bytes = Hex("08 01 1A");
        for (std::uint32_t v = n;; v >>= 7) {
            bytes.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v > 0x7F ? 0x80 : 0)));
            if (v <= 0x7F) break;
        }
        bytes.resize(bytes.size() + n, 0);
        return bytes;
    };
    ProtobufDecoder exact(protos, 3 + 1000);
    auto decoded = exact.decode(proto("area.push"), body(1000));
    ASSERT_TRUE(decoded) << exact.error();
    EXPECT_EQ(decoded->Find("list")->Size(), 1000u);
    ProtobufDecoder under(protos, 3 + 999);
    EXPECT_FALSE(under.decode(proto("area.push"), body(1000)));
    EXPECT_EQ(under.error(), "more than 1002 values");
    // Nested messages count too: {"id":1,"items":[{"n":1},{"n":2}]} is seven values.
    const auto items = Hex("08 01 42 02 08 02 42 02 08 04");
    EXPECT_TRUE(ProtobufDecoder(protos, 7).decode(proto("area.push"), items));
    EXPECT_FALSE(ProtobufDecoder(protos, 6).decode(proto("area.push"), items));

    // Through the codec, one-byte values past one per four bytes are refused with one line.
    Json server = Json::Object();
    server.Set("area.push", proto("area.push").Clone());
    MessageProtocol codec(Json(), std::move(server), Json());
    LogCapture capture;
    EXPECT_FALSE(codec.decode(Concat(Concat(Hex("06 09"), Text("area.push")), body(300'000))));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(codec.decode(Concat(Concat(Hex("06 09"), Text("area.push")), body(60'000))));
}

namespace {

// Protos a hostile server could send at connect: a type of many fields, a field of a long name,
// a type that nests itself.
Json HostileProtos() {
    auto field = [](const char* option, std::string type, int tag) {
        Json f = Json::Object();
        f.Set("option", Json::String(option));
        f.Set("type", Json::String(std::move(type)));
        f.Set("tag", Json::Number(tag));
        return f;
    };
    auto message = [&](std::size_t fields, const std::string& first, const std::string& firstType,
                       const char* firstOption) {
        Json m = Json::Object();
        Json tags = Json::Object();
        m.Set(first, field(firstOption, firstType, 1));
        tags.Set("1", Json::String(first));
        for (std::size_t tag = 2; tag <= fields; ++tag) {
            const std::string name = "f" + std::to_string(tag);
            m.Set(name, field("optional", "uInt32", static_cast<int>(tag)));
            tags.Set(std::to_string(tag), Json::String(name));
        }
        m.Set("__tags", std::move(tags));
        return m;
    };
    Json protos = Json::Object();
    protos.Set("wide.push", message(1, "e", "Wide", "repeated"));
    protos.Set("message Wide", message(2000, "f1", "uInt32", "optional"));
    protos.Set("long.push", message(1, "e", "Long", "repeated"));
    protos.Set("message Long", message(1, std::string(2000, 'n'), "uInt32", "optional"));
    protos.Set("deep.push", message(1, "c", "Deep", "repeated"));
    protos.Set("message Deep", message(2000, "c", "Deep", "optional"));
    return protos;
}

std::vector<std::uint8_t> Repeat(const std::vector<std::uint8_t>& item, std::size_t times) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(item.size() * times);
    for (std::size_t i = 0; i < times; ++i) bytes.insert(bytes.end(), item.begin(), item.end());
    return bytes;
}

// `levels` messages each holding the next under tag 1.
std::vector<std::uint8_t> Nested(std::size_t levels) {
    std::vector<std::uint8_t> inner;
    for (std::size_t i = 0; i < levels; ++i) {
        std::vector<std::uint8_t> outer = {0x0A};
        for (std::size_t v = inner.size();; v >>= 7) {
            outer.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v > 0x7F ? 0x80 : 0)));
            if (v <= 0x7F) break;
        }
        outer.insert(outer.end(), inner.begin(), inner.end());
        inner = std::move(outer);
    }
    return inner;
}

}  // namespace

TEST(ProtobufBound, HostileProtosAndBodiesHoldNoMoreThanTheStatedBound) {
    if (!test::HeldBytes::Available()) GTEST_SKIP() << "needs a sanitizer's allocator hooks";
    struct Case {
        const char* what;
        const char* route;
        std::vector<std::uint8_t> body;
        bool decodes;
    };
    const Case cases[] = {
        // Each empty element of a 2,000-field type once had room for all its fields.
        {"empty elements of a wide type", "wide.push", Repeat(Hex("0A 00"), 200), true},
        {"many empty elements of a wide type", "wide.push", Repeat(Hex("0A 00"), 30'000), true},
        // A 2,000-character name is copied into every element that carries it.
        {"a long field name in many elements", "long.push", Repeat(Hex("0A 02 08 00"), 100'000),
         false},
        {"a long field name in a few elements", "long.push", Repeat(Hex("0A 02 08 00"), 100), true},
        {"wide types nested deep", "deep.push", Repeat(Nested(60), 4), true},
        {"nested deeper than a document may", "deep.push", Nested(80), false},
        // A route without protos: the JSON text is held to the same bound.
        {"a JSON list of empty objects", "json.push",
         [] {
             std::string text = "[{}";
             for (int i = 1; i < 130'000; ++i) text += ",{}";
             return Text(text + "]");
         }(),
         true},
    };
    Json protos = HostileProtos();
    MessageProtocol codec(Json(), protos.Clone(), Json());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string route = c.route;
        std::vector<std::uint8_t> message = {0x06, static_cast<std::uint8_t>(route.size())};
        message.insert(message.end(), route.begin(), route.end());
        message.insert(message.end(), c.body.begin(), c.body.end());
        LogCapture quiet;
        test::HeldBytes held;
        std::optional<zolt::Message> decoded = codec.decode(message);
        const long long after = held.now();
        EXPECT_EQ(decoded.has_value(), c.decodes);
        const auto bound = static_cast<long long>(MessageProtocol::HeldBytesBound(c.body.size()));
        EXPECT_LE(held.peak(), bound) << "body of " << c.body.size() << " bytes";
        EXPECT_LE(after, bound);
        decoded.reset();
    }
}
