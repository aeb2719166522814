// The session wire format: encoding and decoding a typical request and its reply, a 64 KiB push
// with a JSON body, and a protobuf push. Reports messages per second, bytes per second and heap
// allocations per message (counted by the replaced global operator new, AllocationCounter.h).
#include "AllocationCounter.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/Encoder.h"
#include "session/MessageProtocol.h"
#include "session/PackageProtocol.h"
#include "session/ProtobufEncoder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zolt;
using engine::Json;

// Has to match the key in Dict letter for letter, as that is where its code 12 is found.
constexpr const char* kRoute = "connector.marchHandler.startMarch";

// Takes the value without asking whether parsing succeeded, so the text must be valid JSON.
Json Parse(std::string_view text) {
    return Json::Parse(text).value;
}

// A message: its head, then its body.
std::vector<std::uint8_t> MessageBytes(std::span<const std::uint8_t> head,
                                       std::span<const std::uint8_t> body) {
    // Sized once for both parts, so nothing grows while copying: a 3-byte head and a 10-byte body
    // make 13 bytes, with the body starting at index 3.
    std::vector<std::uint8_t> m(head.size() + body.size());
    std::copy(head.begin(), head.end(), m.begin());
    std::copy(body.begin(), body.end(), m.begin() + static_cast<std::ptrdiff_t>(head.size()));
    return m;
}
std::vector<std::uint8_t> MessageBytes(std::initializer_list<std::uint8_t> head,
                                       std::span<const std::uint8_t> body) {
    // The span points into the list's own array, which lives until the call ends; the result is a
    // copy, so nothing refers to it afterwards.
    return MessageBytes(std::span(head.begin(), head.size()), body);
}

// Static, because the codecs are given its address. The codes 40 and 41 are repeated as the last
// head byte in the push builders below, so they must change together.
const Json& Dict() {
    static const Json dict = Parse(R"({"connector.marchHandler.startMarch":12,"onWorldUpdate":40,
                                       "onMarchList":41})");
    return dict;
}

// Each field's tag is written twice, in the field itself and in the "__tags" table that leads from
// tag to name, and the two must agree. The type "March" is resolved by its name under
// "__messages".
const Json& ServerProtos() {
    static const Json protos = Parse(R"({
      "onMarchList": {
        "marches": {"option":"repeated","type":"March","tag":1},
        "serverTime": {"option":"required","type":"uInt32","tag":2},
        "__messages": {"March": {
          "id": {"option":"required","type":"uInt32","tag":1},
          "owner": {"option":"optional","type":"string","tag":2},
          "x": {"option":"optional","type":"sInt32","tag":3},
          "y": {"option":"optional","type":"sInt32","tag":4},
          "speed": {"option":"optional","type":"float","tag":5},
          "troops": {"option":"repeated","type":"uInt32","tag":6},
          "__tags": {"1":"id","2":"owner","3":"x","4":"y","5":"speed","6":"troops"}}},
        "__tags": {"1":"marches","2":"serverTime"}
      }})");
    return protos;
}

const Json& RequestBody() {
    static const Json body = Parse(
        R"({"targetX":512,"targetY":-388,"heroId":17,"troops":[120,0,45,300],"type":"attack"})");
    return body;
}

// The id follows the first byte as a varint, so larger ids take more bytes and the replies of a
// batch are not all equally long.
std::vector<std::uint8_t> ResponseMessage(std::uint32_t id) {
    std::vector<std::uint8_t> head = {0x04};
    const auto varint = Encoder::encodeUInt32(id);
    for (auto b : varint.span()) head.push_back(b);
    const std::string body =
        R"({"code":200,"msg":{"marchId":90812,"arrival":"2024-05-01T10:00:00.000Z","time_left":312,)"
        R"("resource":{"food":12000.50,"wood":800}}})";
    return MessageBytes(head,
                        std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

// A world update push whose JSON body is at least 64 KiB.
const Json& BigPush() {
    // The size is measured before each tile is added, so the loop ends with the first tile that
    // brings the text to 65,536 bytes or more. The tiles reference points into doc, which gets no
    // other key while it is in use.
    static const Json push = [] {
        Json doc = Json::Object();
        Json& tiles = doc.Set("tiles", Json::Array());
        for (int i = 0; doc.WrittenSize() < 64 * 1024; ++i) {
            Json t = Json::Object();
            t.Set("x", Json::Number(i % 1024));
            t.Set("y", Json::Number(i / 1024));
            t.Set("owner", Json::String("player_" + std::to_string(i)));
            t.Set("alliance", Json::String("TAG"));
            t.Set("power", Json::NumberText("12345.50"));
            t.Set("level", Json::Number(i % 30));
            t.Set("shield", Json::Bool(i % 3 == 0));
            tiles.Push(std::move(t));
        }
        return doc;
    }();
    return push;
}

std::vector<std::uint8_t> BigPushMessage() {
    const std::string text = BigPush().Write();
    // The third byte is Dict's code for onWorldUpdate. The text is a local that the span only
    // views, so it has to live until MessageBytes has copied it.
    return MessageBytes({0x07, 0x00, 40},
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Builds 40 marches whose keys match the fields of the onMarchList proto. Their x runs from -100
// to 173, negative for the first 15, so the signed type is exercised with both signs.
std::vector<std::uint8_t> ProtobufPushMessage() {
    Json msg = Json::Object();
    Json& marches = msg.Set("marches", Json::Array());
    for (int i = 0; i < 40; ++i) {
        Json m = Json::Object();
        m.Set("id", Json::Number(100000 + i));
        m.Set("owner", Json::String("player_" + std::to_string(i)));
        m.Set("x", Json::Number(i * 7 - 100));
        m.Set("y", Json::Number(300 - i));
        m.Set("speed", Json::Number(1.25f));
        Json& troops = m.Set("troops", Json::Array());
        for (int t = 0; t < 4; ++t) troops.Push(Json::Number(t * 50));
        marches.Push(std::move(m));
    }
    // Set after the last use of marches, which is a reference into msg. In the same way, troops is
    // filled before its march is moved into the list.
    msg.Set("serverTime", Json::Number(1714557600));
    ProtobufEncoder encoder(ServerProtos());
    // Both the proto look-up and the encoded result are dereferenced unchecked, so the message
    // built above has to fit the proto.
    auto body = encoder.encode(*ServerProtos().Find("onMarchList"), msg);
    return MessageBytes({0x07, 0x00, 41}, *body);
}

// Call it after the timed loop, when the iteration count is final. The allocations are a total for
// the run: 5,000 over 1,000 iterations show as 5 per message.
void Report(benchmark::State& state, std::uint64_t allocations, std::size_t bytesPerMessage) {
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerMessage));
    state.counters["allocs/msg"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}

// Keeps console logging out of the timings. Each benchmark calls it for itself, since a filter can
// run any one of them alone.
void Quiet() {
    engine::Log::SetConsole(false);
}

void BM_EncodeRequest(benchmark::State& state) {
    Quiet();
    // With no protos on either side, the body is written as JSON.
    MessageProtocol codec(&Dict(), nullptr, nullptr);
    std::uint32_t id = 0;
    std::size_t bytes = 0;
    (void)codec.encodePackage(kRoute, ++id, RequestBody());  // interns the route
    // No reply ever arrives in this benchmark, so each request is forgotten at once, here and in
    // the loop, rather than leaving ids to pile up in the codec.
    codec.forget(id);
    const auto before = bench::Allocations();
    for (auto _ : state) {
        auto r = codec.encodePackage(kRoute, ++id, RequestBody());
        bytes = r.bytes.size();
        benchmark::DoNotOptimize(r.bytes.data());
        codec.forget(id);
    }
    Report(state, bench::Allocations() - before, bytes);
}
BENCHMARK(BM_EncodeRequest);

void BM_DecodeResponse(benchmark::State& state) {
    Quiet();
    MessageProtocol codec(&Dict(), nullptr, nullptr);
    // Replies to ids sent outside the timed loop, in batches.
    constexpr std::uint32_t kBatch = 1024;
    // Packages are wrapped once, for ids 1 to 1024, and reused by each batch; index n holds the
    // reply to id n + 1.
    std::vector<std::vector<std::uint8_t>> packages;
    for (std::uint32_t i = 1; i <= kBatch; ++i) {
        auto p = PackageProtocol::encode(PackageType::PKG_DATA, ResponseMessage(i));
        packages.push_back(std::move(p.bytes));
    }
    std::uint64_t allocations = 0;
    // Starting at the end of a batch makes the first iteration register the requests before a
    // reply is decoded.
    std::uint32_t next = kBatch;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            // A reply names only its id, so the codec must have encoded a request with that id
            // first. The same 1,024 ids are sent again before each round, with the clock stopped.
            for (std::uint32_t i = 1; i <= kBatch; ++i)
                (void)codec.encode(kRoute, i, RequestBody());
            next = 0;
            state.ResumeTiming();
        }
        // Counted around the decoding alone, not across the whole loop: pausing stops the clock
        // but not the allocation counter, and the refill allocates too.
        const auto before = bench::Allocations();
        auto package = PackageProtocol::decode(std::span<const std::uint8_t>(packages[next++]));
        auto m = codec.decode(package->body);
        benchmark::DoNotOptimize(m->data.Size());
        allocations += bench::Allocations() - before;
    }
    Report(state, allocations, packages[0].size());
}
BENCHMARK(BM_DecodeResponse);

void BM_DecodeJsonPush64K(benchmark::State& state) {
    Quiet();
    MessageProtocol codec(&Dict(), nullptr, nullptr);
    // A push answers no request, so the same package can be decoded again and again with nothing
    // registered in between.
    const auto package = PackageProtocol::encode(PackageType::PKG_DATA, BigPushMessage()).bytes;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        auto p = PackageProtocol::decode(std::span<const std::uint8_t>(package));
        auto m = codec.decode(p->body);
        benchmark::DoNotOptimize(m->data.Size());
    }
    Report(state, bench::Allocations() - before, package.size());
}
BENCHMARK(BM_DecodeJsonPush64K);

void BM_EncodeJsonPush64K(benchmark::State& state) {
    Quiet();
    MessageProtocol codec(&Dict(), nullptr, nullptr);
    // Fetched before the counter is read, so building the document on first use is not charged to
    // the messages.
    const Json& body = BigPush();
    std::size_t bytes = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        // The id is a constant 0, not a rising one as for requests, and no forget follows.
        auto r = codec.encodePackage("onWorldUpdate", 0, body);
        bytes = r.bytes.size();
        benchmark::DoNotOptimize(r.bytes.data());
    }
    Report(state, bench::Allocations() - before, bytes);
}
BENCHMARK(BM_EncodeJsonPush64K);

void BM_DecodeProtobufPush(benchmark::State& state) {
    Quiet();
    // The protos go in the second place, the one used for decoding; the encoding benchmark below
    // passes them in the third.
    MessageProtocol codec(&Dict(), &ServerProtos(), nullptr);
    const auto package =
        PackageProtocol::encode(PackageType::PKG_DATA, ProtobufPushMessage()).bytes;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        auto p = PackageProtocol::decode(std::span<const std::uint8_t>(package));
        auto m = codec.decode(p->body);
        benchmark::DoNotOptimize(m->data.Size());
    }
    Report(state, bench::Allocations() - before, package.size());
}
BENCHMARK(BM_DecodeProtobufPush);

void BM_EncodeProtobufMessage(benchmark::State& state) {
    Quiet();
    // The same proto on the client side, so the codec encodes it.
    MessageProtocol codec(&Dict(), nullptr, &ServerProtos());
    MessageProtocol reader(&Dict(), &ServerProtos(), nullptr);
    const auto push = ProtobufPushMessage();
    auto decoded = reader.decode(push);
    // The message to encode is first decoded from a push, so it has the shape the decoder
    // produces. It is moved out of the result, which is not used again.
    const Json msg = std::move(decoded->data);
    std::size_t bytes = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        auto r = codec.encodePackage("onMarchList", 0, msg);
        bytes = r.bytes.size();
        benchmark::DoNotOptimize(r.bytes.data());
    }
    Report(state, bench::Allocations() - before, bytes);
}
BENCHMARK(BM_EncodeProtobufMessage);

}  // namespace
