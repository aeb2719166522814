// Package frames, varints and the message codec (JSON bodies).
#include "engine/Log.h"
#include "session/Decoder.h"
#include "session/Encoder.h"
#include "session/MessageProtocol.h"
#include "session/PackageProtocol.h"
#include "session/support/Bytes.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zolt;
using engine::Json;
using engine::LogCapture;
using test::Concat;
using test::Hex;
using test::Text;
using test::ToHex;

namespace {

Json Parse(std::string_view text) {
    auto r = Json::Parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return std::move(r.value);
}

MessageProtocol WithDict(std::string_view dictText) {
    Json dict = Parse(dictText);
    return MessageProtocol(std::move(dict), Json(), Json());
}

}  // namespace

TEST(PackageProtocol, FramesAndUnframes) {
    EXPECT_EQ(ToHex(PackageProtocol::encode(PackageType::PKG_HEARTBEAT)), "03 00 00 00");
    EXPECT_EQ(ToHex(PackageProtocol::encode(PackageType::PKG_HANDSHAKE_ACK)), "02 00 00 00");

    std::vector<std::uint8_t> body(70000, 0xAB);
    auto framed = PackageProtocol::encode(PackageType::PKG_DATA, body);
    ASSERT_TRUE(framed.ok());
    ASSERT_EQ(framed.bytes.size(), 70004u);
    EXPECT_EQ(ToHex(std::span(framed.bytes).first(4)), "04 01 11 70");
    EXPECT_EQ(PackageProtocol::bodyLength(framed.bytes.data()), 70000u);

    std::vector<std::uint8_t> tooLong(PackageProtocol::MaxBodyLength + 1);
    EXPECT_FALSE(PackageProtocol::encode(PackageType::PKG_DATA, tooLong).ok());
    std::vector<std::uint8_t> longest(PackageProtocol::MaxBodyLength);
    auto max = PackageProtocol::encode(PackageType::PKG_DATA, longest);
    ASSERT_TRUE(max.ok());
    EXPECT_EQ(ToHex(std::span(max.bytes).first(4)), "04 FF FF FF");

    struct Case {
        const char* bytes;
        int type;
        const char* body;  // nullptr: nothing
    };
    const Case cases[] = {
        {"03 00 00 00", 3, ""},
        {"04 00 00 02 7B 7D", 4, "7B 7D"},
        {"01 00 00 09 7B 7D", 1, "7B 7D"},  // the body is what follows, whatever the length says
        {"05 00 00 00 AA", 5, "AA"},
        {"09 00 00 00", 9, ""},  // an unknown type is kept for the dispatcher to ignore
        {"", 0, nullptr},
        {"04 00 00", 0, nullptr},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        auto bytes = Hex(c.bytes);
        auto p = PackageProtocol::decode(std::span<const std::uint8_t>(bytes));
        if (!c.body) {
            EXPECT_FALSE(p) << c.bytes;
            EXPECT_EQ(capture.Lines().size(), 1u) << c.bytes;
            continue;
        }
        ASSERT_TRUE(p) << c.bytes;
        EXPECT_EQ(static_cast<int>(p->type), c.type);
        EXPECT_EQ(ToHex(p->body), c.body);
        EXPECT_EQ(p->length, static_cast<int>(p->body.size()));
        // The moving form gives the same package and keeps the buffer.
        auto moved = PackageProtocol::decode(Hex(c.bytes));
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->body, p->body);
    }
    auto whole = Hex("04 00 00 02 7B 7D");
    const auto* data = whole.data();
    auto p = PackageProtocol::decode(std::move(whole));
    EXPECT_EQ(p->body.data(), data);
}

TEST(Varint, EncodesAndDecodesEveryWidth) {
    struct Case {
        std::uint32_t value;
        const char* bytes;
    };
    const Case cases[] = {
        {0, "00"},           {1, "01"},
        {127, "7F"},         {128, "80 01"},
        {300, "AC 02"},      {16383, "FF 7F"},
        {16384, "80 80 01"}, {std::numeric_limits<std::uint32_t>::max(), "FF FF FF FF 0F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(Encoder::encodeUInt32(c.value).span()), c.bytes) << c.value;
        EXPECT_EQ(Encoder::sizeUInt32(c.value), Hex(c.bytes).size());
        auto bytes = Concat(Hex("EE"), Concat(Hex(c.bytes), Hex("EE")));
        std::size_t length = 99;
        auto v = Decoder::decodeUInt32(1, bytes, length);
        ASSERT_TRUE(v) << c.bytes;
        EXPECT_EQ(*v, c.value);
        EXPECT_EQ(length, Hex(c.bytes).size());
    }
    const char* bad[] = {
        "",                   // nothing to read
        "80",                 // ends inside
        "FF FF FF FF",        // ends inside
        "80 80 80 80 80 01",  // longer than 5 bytes
        "FF FF FF FF 1F",     // more than 32 bits
    };
    for (const char* b : bad) {
        std::size_t length = 99;
        EXPECT_FALSE(Decoder::decodeUInt32(0, Hex(b), length)) << b;
        EXPECT_EQ(length, 0u);
    }
    std::size_t length = 0;
    EXPECT_FALSE(Decoder::decodeUInt32(5, Hex("01"), length));  // offset past the end

    struct Zig {
        std::int32_t n;
        std::uint32_t z;
    };
    const Zig zigs[] = {{0, 0},
                        {-1, 1},
                        {1, 2},
                        {-2, 3},
                        {std::numeric_limits<std::int32_t>::max(), 0xFFFFFFFEu},
                        {std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFu}};
    for (const auto& z : zigs) {
        EXPECT_EQ(Encoder::zigzag32(z.n), z.z);
        EXPECT_EQ(Decoder::unzigzag32(z.z), z.n);
    }
    EXPECT_EQ(Decoder::unzigzag64(Encoder::zigzag64(std::numeric_limits<std::int64_t>::min())),
              std::numeric_limits<std::int64_t>::min());
    auto big = Encoder::encodeUInt64(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(big.size, 10);
    EXPECT_EQ(*Decoder::decodeUInt64(0, big.span(), length),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(Decoder::decodeUInt64(0, Hex("FF FF FF FF FF FF FF FF FF 02"), length));
}

TEST(MessageProtocol, EncodesEveryLayout) {
    MessageProtocol plain;
    MessageProtocol packed = WithDict(R"({"connector.entryHandler.entry":1, "chat.send":300})");
    const Json empty = Json::Object();
    const Json body = Parse(R"({"uid":7,"name":"a\"b"})");
    const std::string route = "gate.gateHandler.queryEntry";

    struct Case {
        MessageProtocol* codec;
        std::string_view route;
        std::uint32_t id;
        const Json* msg;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        // A request: flag 0, the id, the route's length (27 = 1B) and bytes, the JSON body.
        {&plain, route, 1, &empty, Concat(Concat(Hex("00 01 1B"), Text(route)), Text("{}"))},
        {&plain, route, 128, &empty, Concat(Concat(Hex("00 80 01 1B"), Text(route)), Text("{}"))},
        {&plain, "r", 300, &body,
         Concat(Hex("00 AC 02 01 72"), Text(R"({"uid":7, "name":"a\"b"})"))},
        // A notification has no id: the route follows the flag.
        {&plain, "r", 0, &empty, Concat(Hex("02 01 72"), Text("{}"))},
        // Compressed routes: bit 0 set, the 16-bit code big-endian.
        {&packed, "connector.entryHandler.entry", 5, &empty,
         Concat(Hex("01 05 00 01"), Text("{}"))},
        {&packed, "chat.send", 0, &empty, Concat(Hex("03 01 2C"), Text("{}"))},
        {&packed, "not.in.dict", 0, &empty,
         Concat(Concat(Hex("02 0B"), Text("not.in.dict")), Text("{}"))},
    };
    for (const auto& c : cases) {
        auto r = c.codec->encode(c.route, c.id, *c.msg);
        ASSERT_TRUE(r.ok()) << c.route << ": " << r.error;
        EXPECT_EQ(ToHex(r.bytes), ToHex(c.expected)) << c.route << " id " << c.id;
    }
    // A null message goes out as the empty object.
    auto r = plain.encode("r", Json());
    EXPECT_EQ(ToHex(r.bytes), ToHex(Concat(Hex("02 01 72"), Text("{}"))));
}

TEST(MessageProtocol, RouteLengthLimit) {
    MessageProtocol codec;
    const Json empty = Json::Object();
    const std::string longest(255, 'r');
    auto ok = codec.encode(longest, 0, empty);
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.bytes[1], 0xFF);
    EXPECT_EQ(ok.bytes.size(), 2u + 255u + 2u);

    LogCapture capture;
    auto tooLong = codec.encode(std::string(256, 'r'), 9, empty);
    EXPECT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error, "Route is too long!");
    EXPECT_TRUE(tooLong.bytes.empty());
    EXPECT_FALSE(codec.isPending(9));  // nothing was sent, so nothing waits
    EXPECT_EQ(capture.Count("Route is too long!"), 1u);
    // Counted in UTF-8 bytes: 128 two-byte characters are 256 bytes.
    std::string wide;
    for (int i = 0; i < 128; ++i) wide += "\xC3\xA9";
    EXPECT_FALSE(codec.encode(wide, 0, empty).ok());
}

TEST(MessageProtocol, EncodePackageIsTheFramedMessage) {
    MessageProtocol a, b;
    const Json body = Parse(R"({"k":[1,2]})");
    auto message = a.encode("area.handler.do", 3, body);
    auto package = b.encodePackage("area.handler.do", 3, body);
    ASSERT_TRUE(message.ok() && package.ok());
    auto expected = PackageProtocol::encode(PackageType::PKG_DATA, message.bytes);
    EXPECT_EQ(ToHex(package.bytes), ToHex(expected.bytes));
    EXPECT_TRUE(b.isPending(3));
}

TEST(MessageProtocol, ResponsesAnswerPendingRequestsOnce) {
    MessageProtocol codec;
    const Json empty = Json::Object();
    ASSERT_TRUE(codec.encode("gate.gateHandler.queryEntry", 1, empty).ok());
    ASSERT_TRUE(codec.encode("connector.entryHandler.entry", 2, empty).ok());
    EXPECT_EQ(codec.pendingCount(), 2u);
    {
        LogCapture capture;
        auto again = codec.encode("x", 2, empty);  // the id is already waiting
        EXPECT_FALSE(again.ok());
        EXPECT_EQ(capture.Lines().size(), 1u);
    }

    auto reply = codec.decode(Concat(Hex("04 02"), Text(R"({"code":200,"host":"h"})")));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->type, MessageType::MSG_RESPONSE);
    EXPECT_EQ(reply->id, 2u);
    EXPECT_EQ(reply->route, "connector.entryHandler.entry");
    EXPECT_EQ(reply->data.Find("host")->Text(), "h");
    EXPECT_FALSE(codec.isPending(2));

    const std::vector<std::uint8_t> dropped[] = {
        Concat(Hex("04 02"), Text("{}")),  // already answered
        Concat(Hex("04 07"), Text("{}")),  // never sent
        Concat(Hex("04 00"), Text("{}")),  // id 0
    };
    for (const auto& bytes : dropped) {
        LogCapture capture;
        EXPECT_FALSE(codec.decode(bytes)) << ToHex(bytes);
        EXPECT_EQ(capture.Lines().size(), 1u);
    }
    EXPECT_TRUE(codec.isPending(1));

    // A response whose body does not parse is dropped, but says which request it answered.
    std::uint32_t unread = 0;
    EXPECT_FALSE(codec.decode(Concat(Hex("04 01"), Text("{bad")), unread));
    EXPECT_EQ(unread, 1u);
    EXPECT_FALSE(codec.isPending(1));

    // A forgotten request's late reply is dropped.
    ASSERT_TRUE(codec.encode("r", 200, empty).ok());
    codec.forget(200);
    EXPECT_FALSE(codec.decode(Concat(Hex("04 C8 01"), Text("{}"))));
}

TEST(MessageProtocol, PendingTableSurvivesGrowthAndOutOfOrderReplies) {
    MessageProtocol codec;
    const Json empty = Json::Object();
    for (std::uint32_t id = 1; id <= 1000; ++id)
        ASSERT_TRUE(codec.encode("route." + std::to_string(id % 7), id, empty).ok());
    // Answer the odd ids from the top, then the even ones from the bottom.
    for (std::uint32_t id = 999; id >= 1; id -= 2) {
        const auto varint = Encoder::encodeUInt32(id);
        auto bytes = Hex("04");
        bytes.insert(bytes.end(), varint.span().begin(), varint.span().end());
        bytes = Concat(bytes, Text("{}"));
        auto m = codec.decode(bytes);
        ASSERT_TRUE(m) << id;
        EXPECT_EQ(m->route, "route." + std::to_string(id % 7));
        if (id == 1) break;
    }
    EXPECT_EQ(codec.pendingCount(), 500u);
    for (std::uint32_t id = 2; id <= 1000; id += 2) ASSERT_TRUE(codec.isPending(id)) << id;
    for (std::uint32_t id = 1; id <= 1000; id += 2) ASSERT_FALSE(codec.isPending(id)) << id;
}

TEST(MessageProtocol, DecodesPushes) {
    MessageProtocol codec = WithDict(R"({"onChat":4660,"onKick":1})");
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* route;
        const char* body;
    };
    const Case cases[] = {
        {Concat(Hex("07 12 34"), Text(R"({"m":"hi"})")), "onChat", R"({"m":"hi"})"},
        {Concat(Concat(Hex("06 06"), Text("onGold")), Text(R"({"gold":1.50})")), "onGold",
         R"({"gold":1.50})"},
        {Concat(Hex("06 00"), Text("[]")), "", "[ ]"},
    };
    for (const auto& c : cases) {
        auto m = codec.decode(c.bytes);
        ASSERT_TRUE(m) << c.route;
        EXPECT_EQ(m->type, MessageType::MSG_PUSH);
        EXPECT_EQ(m->id, 0u);
        EXPECT_EQ(m->route, c.route);
        EXPECT_EQ(m->data.Write(), c.body);
    }
}

TEST(MessageProtocol, MalformedMessagesGiveNothingAndOneLine) {
    MessageProtocol codec = WithDict(R"({"onChat":4660})");
    const Json empty = Json::Object();
    ASSERT_TRUE(codec.encode("r", 5, empty).ok());
    const std::vector<std::uint8_t> cases[] = {
        {},                                   // empty
        Hex("07"),                            // compressed push cut before its code
        Hex("07 12"),                         // ... inside its code
        Concat(Hex("07 00 09"), Text("{}")),  // unknown route code
        Hex("06"),                            // push cut before its route length
        Concat(Hex("06 0A"), Text("short")),  // route length past the end
        Hex("06 02 6F 6E"),                   // no body at all: not JSON
        Concat(Concat(Hex("06 02"), Text("on")), Text("{\"a\":")),  // truncated JSON body
        Hex("04"),                                                  // response without its id
        Hex("04 85"),                                               // id cut short
        Concat(Hex("04 80 80 80 80 80 01"), Text("{}")),            // id varint longer than 5 bytes
        Concat(Hex("00 05 01 72"), Text("{}")),                     // a request from the server
        Concat(Hex("02 01 72"), Text("{}")),  // a notification from the server
        Concat(Hex("08 01 72"), Text("{}")),  // message type 4
        Concat(Hex("0E 01 72"), Text("{}")),  // message type 7
    };
    for (const auto& bytes : cases) {
        LogCapture capture;
        EXPECT_FALSE(codec.decode(bytes)) << ToHex(bytes);
        EXPECT_EQ(capture.Lines().size(), 1u) << ToHex(bytes);
    }
    EXPECT_TRUE(codec.isPending(5));  // none of that answered the pending request
}

TEST(MessageProtocol, WithoutDictionaryEveryRouteIsUncompressed) {
    Json reply = Parse(R"({"protos":{}})");
    MessageProtocol codec(reply.Find("dict"), nullptr, nullptr);
    auto r = codec.encode("connector.entryHandler.entry", 0, Json::Object());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bytes[0], 0x02);
    EXPECT_FALSE(codec.routeCode("connector.entryHandler.entry"));
    LogCapture capture;
    EXPECT_FALSE(
        codec.decode(Concat(Hex("07 00 01"), Text("{}"))));  // a compressed push can't be read

    // Unusable dictionary entries are left out with one line; the good ones still work.
    LogCapture dictLines;
    MessageProtocol mixed = WithDict(R"({"a":1,"b":70000,"c":"x","d":1,"e":"2"})");
    EXPECT_EQ(dictLines.Count("Route dictionary"), 1u);
    EXPECT_EQ(mixed.routeCode("a"), 1);
    EXPECT_EQ(mixed.routeCode("e"), 2);
    EXPECT_FALSE(mixed.routeCode("b"));
    EXPECT_FALSE(mixed.routeCode("d"));  // code 1 is a's
    EXPECT_EQ(*mixed.routeOf(1), "a");
}

TEST(MessageProtocol, AMessageBuildsNoMoreThanItsNodeBudget) {
    MessageProtocol codec = WithDict(R"({"onChat":4660})");
    auto push = [](std::string_view body) { return Concat(Hex("07 12 34"), Text(body)); };
    // Values of two bytes each ("0,") are more than one per four bytes beyond the base; the same
    // count of three-byte values is within it.
    const std::size_t count = 200'000;
    auto list = [&](std::string_view item) {
        std::string text = "[";
        for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += item;
        return text + "]";
    };
    {
        LogCapture capture;
        const auto bytes = push(list("0"));
        EXPECT_GT(count + 1, MessageProtocol::NodeBudget(bytes.size() - 3));
        EXPECT_FALSE(codec.decode(bytes));
        EXPECT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("more than"));
    }
    auto fits = codec.decode(push(list("10")));
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->data.Size(), count);

    // A response over its budget fails the request it answers.
    const Json empty = Json::Object();
    ASSERT_TRUE(codec.encode("r", 9, empty).ok());
    LogCapture capture;
    std::uint32_t unread = 0;
    EXPECT_FALSE(codec.decode(Concat(Hex("04 09"), Text(list("0"))), unread));
    EXPECT_EQ(unread, 9u);
    EXPECT_FALSE(codec.isPending(9));

    // A data package refused unread: a response gives its pending id, anything else nothing.
    ASSERT_TRUE(codec.encode("r", 300, empty).ok());
    EXPECT_EQ(codec.refuse(Hex("04 AC 02 7B")), 300u);
    EXPECT_FALSE(codec.isPending(300));
    EXPECT_EQ(codec.refuse(Hex("04 AC 02 7B")), 0u);
    EXPECT_EQ(codec.refuse(Hex("07 12 34")), 0u);
    EXPECT_EQ(codec.refuse(Hex("04 85")), 0u);
    EXPECT_EQ(codec.refuse({}), 0u);
}
