// The session codec beside the npm Pomelo codec, on the same bytes, in the same run: requests
// (string and dictionary routes), a 64 KiB JSON push, a 3 KB protobuf push and a reply. The
// cases are written to a folder, `bench/npm_codec.js` times the npm codec on them (and checks
// that it reads the client's requests back and decodes the pushes and the reply to what the
// client decodes), then this program times the client's codec and prints one table: case,
// bytes, npm msg/s, ours msg/s, the ratio, MB/s and heap allocations per message, then the
// 64 KiB body parsed by Boost.JSON's own DOM parser (monotonic resource) beside ours. The
// encoding of the two large bodies is timed too (no npm column).
//
// Without Node.js or the test server's packages (scripts/install-deps installs them) the npm
// column stays empty.
#include "AllocationCounter.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/Encoder.h"
#include "session/MessageProtocol.h"
#include "session/PackageProtocol.h"
#include "session/ProtobufEncoder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using namespace zolt;
using engine::Json;
using Bytes = std::vector<std::uint8_t>;

namespace fs = std::filesystem;

// This route is absent from Dict(), so requests on it carry the route as text. The other four
// routes are keys of Dict() and can travel as numbers.
constexpr std::string_view kRoute = "connector.marchHandler.startMarch";
constexpr std::string_view kDictRoute = "connector.marchHandler.recallMarch";
constexpr std::string_view kJsonPushRoute = "onWorldUpdate";
constexpr std::string_view kProtoPushRoute = "onBattleReport";
constexpr std::string_view kReplyRoute = "connector.marchHandler.speedUp";

// For fixtures written in this program: a text that does not parse ends the run at once. Output
// that may legitimately be bad, such as the script's, goes through Json::TryParse instead.
Json Parse(std::string_view text) {
    auto r = Json::Parse(text);
    if (!r) std::abort();
    return std::move(r.value);
}

// The codecs are handed the address of this object, so it is a static that outlives them. The
// codes 40 and 41 are also written out by hand in the heads TheCases() builds; change both places
// together.
const Json& Dict() {
    static const Json dict = Parse(
        R"({"connector.marchHandler.recallMarch":7,"connector.marchHandler.speedUp":8,
            "onWorldUpdate":40,"onBattleReport":41})");
    return dict;
}

// The parsed form the handshake carries.
const Json& ServerProtos() {
    // Field definitions go from name to tag, and "__tags" gives the way back from tag to name, at
    // each nesting level. A field added or renumbered has to change in both, and
    // ProtoPushMessage() has to supply the required ones.
    static const Json protos = Parse(R"({"onBattleReport": {
      "id": {"option":"required","type":"uInt32","tag":1},
      "title": {"option":"required","type":"string","tag":2},
      "ratio": {"option":"optional","type":"double","tag":3},
      "attacker": {"option":"optional","type":"Side","tag":4},
      "defender": {"option":"optional","type":"Side","tag":5},
      "values": {"option":"repeated","type":"uInt32","tag":6},
      "units": {"option":"repeated","type":"Unit","tag":7},
      "__messages": {
        "Side": {
          "name": {"option":"required","type":"string","tag":1},
          "at": {"option":"optional","type":"Point","tag":2},
          "losses": {"option":"repeated","type":"sInt32","tag":3},
          "__messages": {"Point": {
            "x": {"option":"required","type":"sInt32","tag":1},
            "y": {"option":"required","type":"sInt32","tag":2},
            "__tags": {"1":"x","2":"y"}}},
          "__tags": {"1":"name","2":"at","3":"losses"}},
        "Unit": {
          "kind": {"option":"required","type":"uInt32","tag":1},
          "count": {"option":"required","type":"uInt32","tag":2},
          "label": {"option":"optional","type":"string","tag":3},
          "__tags": {"1":"kind","2":"count","3":"label"}}},
      "__tags": {"1":"id","2":"title","3":"ratio","4":"attacker","5":"defender","6":"values",
                 "7":"units"}}})");
    return protos;
}

const Json& RequestBody() {
    static const Json body = Parse(
        R"({"marchId":90812,"targetX":512,"targetY":-388,"heroId":17,"troops":[120,0,45,300],)"
        R"("type":"attack","preset":"Légion"})");
    return body;
}

// A flat object of mixed members, as the server's JSON.stringify writes it, of at least 64 KiB.
std::string FlatPushText() {
    // The size is tested before a member is added, so the last one carries the text past 65536
    // bytes and the brace comes on top. The member's index picks its kind and its value: 8 % 6 is
    // 2, which gives "rate8":8.08. The cases mix large and negative integers, decimals, plain
    // text, multi-byte UTF-8 and, in the last one, escapes: the raw string leaves \n and \" as two
    // characters, so a parser has to unescape them.
    std::string text = "{";
    for (int i = 0; text.size() < 64 * 1024; ++i) {
        if (i) text += ',';
        switch (i % 6) {
            case 0:
                text += fmt::format(R"("count{}":{})", i, 1000003u * static_cast<unsigned>(i));
                break;
            case 1:
                text += fmt::format(R"("delta{}":{})", i, -17 * i);
                break;
            case 2:
                text += fmt::format(R"("rate{}":{}.{:02})", i, i % 1000, i % 100);
                break;
            case 3:
                text += fmt::format(R"("name{}":"player_{}")", i, i);
                break;
            case 4:
                text += fmt::format(R"("city{}":"Zölt ⚔ {}")", i, i);
                break;
            default:
                text += fmt::format(R"("note{}":"line\n\"{}\"")", i, i);
                break;
        }
    }
    return text + "}";
}

// Builds the message that fits the "onBattleReport" definition in ServerProtos(). The references
// Set returns are filled before the next Set on the same object, so nothing here depends on an
// earlier reference staying valid after a later insertion.
Json ProtoPushMessage() {
    Json msg = Json::Object();
    msg.Set("id", Json::Number(4077123));
    msg.Set("title", Json::String("Rapport de bataille — Château ⚔ 城"));
    msg.Set("ratio", Json::Number(0.7310585786300049));
    for (const char* side : {"attacker", "defender"}) {
        Json s = Json::Object();
        s.Set("name", Json::String(std::string(side) + " Zölt"));
        Json& at = s.Set("at", Json::Object());
        at.Set("x", Json::Number(-312));
        at.Set("y", Json::Number(845));
        Json& losses = s.Set("losses", Json::Array());
        // Runs from -200 to 207 in steps of 37, so the signed field gets six negative values (the
        // last is -15) and then six positive ones.
        for (int i = 0; i < 12; ++i) losses.Push(Json::Number(i * 37 - 200));
        msg.Set(side, std::move(s));
    }
    // A thousand values of every varint size, one to five bytes.
    Json& values = msg.Set("values", Json::Array());
    // The fixed seed makes the same values, and so the same package, on each run. Unsigned
    // arithmetic wraps modulo 2^32, which the generator relies on.
    std::uint32_t seed = 12345;
    // Of ten values in a row, four stay below 128 (one byte), two below 2^14, two below 2^21 and
    // one below 2^28; the tenth is the five-byte case. That is at most 4 + 4 + 6 + 4 + 5 = 23
    // bytes per ten, or 2300 for the thousand.
    const std::uint32_t bounds[] = {1u << 7,  1u << 7,  1u << 7,  1u << 7,  1u << 14,
                                    1u << 14, 1u << 21, 1u << 21, 1u << 28, 0};
    for (int i = 0; i < 1000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint32_t bound = bounds[i % 10];
        // A bound of 0 marks the five-byte case and must not reach the modulo. Setting the top bit
        // there makes the value at least 2^31, which needs five groups of seven bits.
        values.Push(Json::Number(bound ? seed % bound : seed | 0x80000000u));
    }
    Json& units = msg.Set("units", Json::Array());
    for (int i = 0; i < 20; ++i) {
        Json u = Json::Object();
        u.Set("kind", Json::Number(i % 5));
        u.Set("count", Json::Number(1000 + i * 250));
        u.Set("label", Json::String("Légion " + std::to_string(i)));
        units.Push(std::move(u));
    }
    return msg;
}

// Puts a message head (flag byte, then an id or a route code) before the body and wraps both as a
// data package. The caller builds the head by hand, so it has to agree with what MessageProtocol
// reads.
Bytes Frame(std::span<const std::uint8_t> head, std::string_view body) {
    Bytes message(head.begin(), head.end());
    message.insert(message.end(), body.begin(), body.end());
    return PackageProtocol::encode(PackageType::PKG_DATA, message).bytes;
}
// Lets a caller write the head as a braced list, which does not convert to a span. The list's
// storage lasts until the call ends, and the other overload copies from it.
Bytes Frame(std::initializer_list<std::uint8_t> head, std::string_view body) {
    return Frame(std::span(head.begin(), head.size()), body);
}

// The length is passed along, so zero bytes inside a package are kept.
std::string Text(const Bytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Above 127, so the id takes two varint bytes: 300 becomes 0xAC 0x02 and the reply's head is 0x04
// 0xAC 0x02.
constexpr std::uint32_t kReplyId = 300;

std::string ReplyText() {
    return R"({"code":200,"msg":{"marchId":90812,"arrival":"2027-01-15T10:00:00.000Z",)"
           R"("time_left":312,"resource":{"food":12000.50,"wood":800}}})";
}

// --- the cases, as packages

struct Cases {
    Bytes requestPlain, requestDict, jsonPush, protoPush, reply;
    // The same text that jsonPush wraps, kept apart so that the two parser benchmarks work on
    // exactly the body the push benchmark decodes.
    std::string jsonBody;
};

// Built on the first call, then shared by RunNpm(), the benchmarks and PrintTable(), which is what
// keeps the bytes the same for both codecs. The object is never freed, so references to it hold
// until the program ends. The request ids 1 and 2 used here are repeated in RunNpm() and must
// match.
const Cases& TheCases() {
    static const Cases* cases = [] {
        auto* c = new Cases;
        MessageProtocol codec(&Dict(), nullptr, nullptr);
        c->requestPlain = codec.encodePackage(kRoute, 1, RequestBody()).bytes;
        c->requestDict = codec.encodePackage(kDictRoute, 2, RequestBody()).bytes;
        c->jsonBody = FlatPushText();
        // In a Pomelo message the flag byte holds the type shifted left by one, with the low bit
        // saying that the route is a code: push is 3, so 3 * 2 + 1 = 0x07. The code follows in two
        // bytes, high byte first; 0x00 0x28 is 40, "onWorldUpdate" in Dict().
        c->jsonPush = Frame({0x07, 0x00, 40}, c->jsonBody);
        ProtobufEncoder encoder(ServerProtos());
        auto body = encoder.encode(*ServerProtos().Find(kProtoPushRoute), ProtoPushMessage());
        if (!body) std::abort();
        c->protoPush = Frame({0x07, 0x00, 41}, Text(*body));
        const auto id = Encoder::encodeUInt32(kReplyId);
        // Type 2, a response, shifted left by one with the low bit clear: 0x04. A response carries
        // no route, just the id that follows, so its reader must already know which request had
        // that id.
        Bytes head = {0x04};
        head.insert(head.end(), id.span().begin(), id.span().end());
        c->reply = Frame(head, ReplyText());
        return c;
    }();
    return *cases;
}

// --- the npm side

struct NpmResult {
    double perSecond = 0;
    bool ok = false;
};

// Keyed by case name. The same names stand in RunNpm(), in the benchmarks' Name() calls and in
// PrintTable(); a name changed in one place leaves its column empty or zero.
std::map<std::string, NpmResult> g_npm;
// Either the reason why there are no npm figures or, after a good run, the Node.js version.
// PrintTable() shows it in the title.
std::string g_npmNote;

void Write(const fs::path& file, std::string_view bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the script is started on it.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The client's own reading of a package's message, as JSON text.
std::string Decoded(const Bytes& package, bool pending) {
    // A fresh codec has no requests outstanding. With `pending`, a request with the reply's id is
    // encoded first and its bytes dropped, so that the codec can match the routeless response to
    // kReplyRoute.
    MessageProtocol codec(&Dict(), &ServerProtos(), nullptr);
    if (pending) (void)codec.encode(kReplyRoute, kReplyId, Json::Object());
    auto p = PackageProtocol::decode(std::span<const std::uint8_t>(package));
    auto m = codec.decode(p->body);
    if (!m) std::abort();
    return m->data.Write();
}

// Writes the packages and a plan, cases.json, to a temporary folder, runs the script on it and
// reads the JSON it prints into g_npm. When there is no folder or no usable result it leaves a
// note and returns, so the client's own benchmarks still run.
void RunNpm() {
    const Cases& c = TheCases();
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal. Afterwards it holds the folder's path.
    char pattern[] = "/tmp/zolt-codec-bench-XXXXXX";
    if (!::mkdtemp(pattern)) {
        g_npmNote = "no temporary folder";
        return;
    }
    const fs::path dir = pattern;
    Json plan = Json::Object();
    plan.Set("dict", Dict().Clone());
    Json& protos = plan.Set("protos", Json::Object());
    protos.Set("server", ServerProtos().Clone());
    protos.Set("client", Json::Object());
    Json& list = plan.Set("cases", Json::Array());
    auto add = [&](std::string name, std::string kind, std::string_view route, std::uint32_t id,
                   const Bytes& package, const Json* message, bool pending) {
        // Files are numbered by the entries already in the list, so the third case gets case2.bin
        // and case2.json. The entry must be pushed last, or the two names would differ in number.
        const std::string file = fmt::format("case{}.bin", list.Size());
        Write(dir / file, Text(package));
        Json entry = Json::Object();
        entry.Set("name", Json::String(std::move(name)));
        entry.Set("kind", Json::String(kind));
        entry.Set("route", Json::String(std::string(route)));
        entry.Set("id", Json::Number(id));
        entry.Set("package", Json::String(file));
        if (message) entry.Set("message", message->Clone());
        // A request's expected content is the `message` given above. For a push or a reply it is
        // the client's own decoding, written to a file of its own for the script to compare with.
        if (kind != "request") {
            const std::string decoded = fmt::format("case{}.json", list.Size());
            Write(dir / decoded, Decoded(package, pending));
            entry.Set("decoded", Json::String(decoded));
        }
        list.Push(std::move(entry));
    };
    add("request, string route", "request", kRoute, 1, c.requestPlain, &RequestBody(), false);
    add("request, dictionary route", "request", kDictRoute, 2, c.requestDict, &RequestBody(),
        false);
    add("push, 64 KiB JSON", "push", kJsonPushRoute, 0, c.jsonPush, nullptr, false);
    add("push, 3 KB protobuf", "push", kProtoPushRoute, 0, c.protoPush, nullptr, false);
    add("reply, small JSON", "response", kReplyRoute, kReplyId, c.reply, nullptr, true);
    Write(dir / "cases.json", plan.Write());

    const std::string script = std::string(ZOLT_SOURCE_DIR) + "/bench/npm_codec.js";
    const std::string command = fmt::format("node '{}' '{}' 0.5", script, dir.string());
    std::string output;
    // The output is read to its end before pclose, which waits for the script; a script blocked on
    // a full pipe would otherwise never finish. The status is the raw wait status, so an exit code
    // of 1 shows as 256.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        const int status = ::pclose(pipe);
        if (status != 0) g_npmNote = fmt::format("npm_codec.js ended with status {}", status);
    } else {
        g_npmNote = "cannot run node";
    }
    // The folder can go now, since the script has ended and its output is in memory. The
    // error_code overload keeps a failed removal from throwing.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    // TryParse, because the output is empty when node could not run, and Parse() would abort the
    // whole program on that.
    auto parsed = Json::TryParse(output);
    const Json* results = parsed ? parsed.value.Find("results") : nullptr;
    if (!results) {
        // A note set earlier says more about the cause, so it is kept.
        if (g_npmNote.empty()) g_npmNote = "no results from npm_codec.js";
        return;
    }
    // "results" is an object whose keys are the case names. An entry without "perSecond" or "ok"
    // keeps the defaults, which the table shows as no rate and as a disagreement.
    for (const auto& m : results->Members()) {
        NpmResult r;
        if (const Json* n = m.value.Find("perSecond"))
            r.perSecond = std::strtod(n->Text().c_str(), nullptr);
        if (const Json* ok = m.value.Find("ok")) r.ok = ok->IsTrue();
        g_npm[m.key] = r;
    }
    if (const Json* node = parsed.value.Find("node")) g_npmNote = "Node.js " + node->Text();
}

// --- the client's side

void Report(benchmark::State& state, std::uint64_t allocations, std::size_t bytes) {
    // Called after the timing loop, when iterations() is final; `allocations` is the total of the
    // loop, `bytes` the size of one message. The library turns the first two calls into the
    // counters items_per_second and bytes_per_second, and Collector looks up those names and
    // "allocs/msg".
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["allocs/msg"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}

// Sends the same body under a new id each time and forgets the id at once, so the codec's record
// of outstanding requests does not grow with the iteration count. That bookkeeping is part of the
// measured time. The size reported is that of the last message; ids from 1001 take two varint
// bytes up to 16383 and three after that.
void EncodeRequest(benchmark::State& state, std::string_view route) {
    MessageProtocol codec(&Dict(), nullptr, nullptr);
    std::uint32_t id = 1000;
    std::size_t bytes = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        auto r = codec.encodePackage(route, ++id, RequestBody());
        bytes = r.bytes.size();
        benchmark::DoNotOptimize(r.bytes.data());
        codec.forget(id);
    }
    Report(state, bench::Allocations() - before, bytes);
}

void BM_RequestStringRoute(benchmark::State& state) {
    EncodeRequest(state, kRoute);
}
BENCHMARK(BM_RequestStringRoute)->Name("request, string route");

void BM_RequestDictionaryRoute(benchmark::State& state) {
    EncodeRequest(state, kDictRoute);
}
BENCHMARK(BM_RequestDictionaryRoute)->Name("request, dictionary route");

// What the client does with a whole package the transport has cut: its type, then the message
// read from the body where it lies.
std::optional<Message> ReadPackage(MessageProtocol& codec, const Bytes& package) {
    // The fixtures are whole data packages, so anything else ends the program. The subspan skips
    // the header without copying the body, unlike the route through PackageProtocol::decode in
    // Decoded().
    if (package.size() < PackageProtocol::HEADER_LENGTH ||
        static_cast<PackageType>(package[0]) != PackageType::PKG_DATA)
        std::abort();
    return codec.decode(
        std::span<const std::uint8_t>(package).subspan(PackageProtocol::HEADER_LENGTH));
}

// A push names its own route and answers no request, so one package can be decoded again and again
// with no setup between iterations. The codec is built before the first count, which keeps its
// allocations out of the figure.
void DecodePush(benchmark::State& state, const Bytes& package) {
    MessageProtocol codec(&Dict(), &ServerProtos(), nullptr);
    const auto before = bench::Allocations();
    for (auto _ : state) {
        auto m = ReadPackage(codec, package);
        benchmark::DoNotOptimize(m->data.Size());
    }
    Report(state, bench::Allocations() - before, package.size());
}

void BM_JsonPush(benchmark::State& state) {
    DecodePush(state, TheCases().jsonPush);
}
BENCHMARK(BM_JsonPush)->Name("push, 64 KiB JSON");

void BM_ProtoPush(benchmark::State& state) {
    DecodePush(state, TheCases().protoPush);
}
BENCHMARK(BM_ProtoPush)->Name("push, 3 KB protobuf");

void BM_Reply(benchmark::State& state) {
    MessageProtocol codec(&Dict(), &ServerProtos(), nullptr);
    // Replies to ids sent outside the timing, in batches (each id is answered once).
    constexpr std::uint32_t kBatch = 1024;
    // One package per id, because the id is part of the bytes. Ids up to 127 take one byte and the
    // rest two; the size passed to Report() is that of id 1.
    std::vector<Bytes> packages;
    const std::string body = ReplyText();
    for (std::uint32_t id = 1; id <= kBatch; ++id) {
        const auto varint = Encoder::encodeUInt32(id);
        Bytes head = {0x04};
        head.insert(head.end(), varint.span().begin(), varint.span().end());
        packages.push_back(Frame(head, body));
    }
    std::uint64_t allocations = 0;
    // Starts as if a batch were used up, so the first iteration registers the ids before it
    // decodes anything.
    std::uint32_t next = kBatch;
    for (auto _ : state) {
        // Entered on iterations 1, 1025, 2049 and so on. Decoding a reply uses up its id, so all
        // 1024 requests are encoded again before the packages are replayed from the start.
        if (next == kBatch) {
            state.PauseTiming();
            for (std::uint32_t id = 1; id <= kBatch; ++id)
                (void)codec.encode(kReplyRoute, id, Json::Object());
            next = 0;
            state.ResumeTiming();
        }
        // Counted per decode and summed, where the other benchmarks take one difference over the
        // loop; that would include the allocations of the untimed request encoding above.
        const auto before = bench::Allocations();
        auto m = ReadPackage(codec, packages[next++]);
        benchmark::DoNotOptimize(m->data.Size());
        allocations += bench::Allocations() - before;
    }
    Report(state, allocations, packages[0].size());
}
BENCHMARK(BM_Reply)->Name("reply, small JSON");

// The other direction, without an npm column: what the client would take to send such bodies.
void EncodePush(benchmark::State& state, MessageProtocol& codec, std::string_view route,
                const Json& body) {
    std::size_t bytes = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        // Id 0, as for the pushes in RunNpm(), and so no forget() follows as it does in
        // EncodeRequest().
        auto r = codec.encodePackage(route, 0, body);
        bytes = r.bytes.size();
        benchmark::DoNotOptimize(r.bytes.data());
    }
    Report(state, bench::Allocations() - before, bytes);
}

void BM_EncodeJsonPush(benchmark::State& state) {
    MessageProtocol codec(&Dict(), nullptr, nullptr);
    // Parsed once before the loop, so the timing covers turning the finished tree into bytes and
    // not reading it.
    const Json body = Parse(TheCases().jsonBody);
    EncodePush(state, codec, kJsonPushRoute, body);
}
BENCHMARK(BM_EncodeJsonPush)->Name("encode: 64 KiB JSON body");

void BM_EncodeProtoPush(benchmark::State& state) {
    MessageProtocol codec(&Dict(), nullptr, &ServerProtos());  // the same proto, client side
    const Json body = ProtoPushMessage();
    EncodePush(state, codec, kProtoPushRoute, body);
}
BENCHMARK(BM_EncodeProtoPush)->Name("encode: 3 KB protobuf body");

void BM_BoostJsonParse(benchmark::State& state) {
    const std::string& text = TheCases().jsonBody;
    // Serves as the arena's first block; what does not fit comes from the heap. The arena is made
    // anew in each iteration, so its blocks are released every time and their cost is part of the
    // result. `arena` must be declared before `v`, whose contents live in it and have to be
    // destroyed first.
    unsigned char buffer[4096];
    const auto before = bench::Allocations();
    for (auto _ : state) {
        boost::json::monotonic_resource arena(buffer, sizeof buffer);
        boost::json::value v = boost::json::parse(text, &arena);
        benchmark::DoNotOptimize(&v);
    }
    Report(state, bench::Allocations() - before, text.size());
}
BENCHMARK(BM_BoostJsonParse)->Name("64 KiB body: boost::json::parse");

void BM_OurJsonParse(benchmark::State& state) {
    const std::string& text = TheCases().jsonBody;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        // The result is destroyed at the end of each iteration, so freeing the tree is timed too,
        // as it is in the Boost case.
        auto r = Json::TryParse(text);
        benchmark::DoNotOptimize(r.value.Size());
    }
    Report(state, bench::Allocations() - before, text.size());
}
BENCHMARK(BM_OurJsonParse)->Name("64 KiB body: Json::TryParse");

// Keeps the console's lines and the figures for the table.
class Collector : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double perSecond = 0;
        double bytesPerSecond = 0;
        double allocations = 0;
    };
    // Keyed by the full benchmark name. Options such as Iterations() or MinTime() add a suffix to
    // that name, and PrintTable() would then no longer find its row.
    std::map<std::string, Figures> figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class still prints the usual console lines; the loop below just copies the
        // numbers. Runs that ended in an error are left out, and a counter that is absent stays 0.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            Figures f;
            const auto items = run.counters.find("items_per_second");
            const auto bytes = run.counters.find("bytes_per_second");
            const auto allocs = run.counters.find("allocs/msg");
            if (items != run.counters.end()) f.perSecond = items->second.value;
            if (bytes != run.counters.end()) f.bytesPerSecond = bytes->second.value;
            if (allocs != run.counters.end()) f.allocations = allocs->second.value;
            figures[run.benchmark_name()] = f;
        }
    }
};

// Joins the package sizes, the figures of this run and g_npm by case name, so it belongs after
// both RunNpm() and the benchmarks.
void PrintTable(const Collector& ours) {
    const Cases& c = TheCases();
    const std::pair<const char*, const Bytes*> rows[] = {
        {"request, string route", &c.requestPlain},
        {"request, dictionary route", &c.requestDict},
        {"push, 64 KiB JSON", &c.jsonPush},
        {"push, 3 KB protobuf", &c.protoPush},
        {"reply, small JSON", &c.reply},
    };
    fmt::print("\nThe session codec beside the npm Pomelo codec ({}), same bytes, same run\n",
               g_npmNote.empty() ? "npm" : g_npmNote);
    fmt::print("{:<28} {:>7} {:>13} {:>13} {:>7} {:>9} {:>11}\n", "case", "bytes", "npm msg/s",
               "ours msg/s", "ratio", "MB/s", "allocs/msg");
    for (const auto& [name, package] : rows) {
        const auto at = ours.figures.find(name);
        // A benchmark that did not run, for example because a filter left it out, gets a row of
        // zeros instead of stopping the table.
        const Collector::Figures f = at == ours.figures.end() ? Collector::Figures{} : at->second;
        const auto npm = g_npm.find(name);
        const double npmRate = npm == g_npm.end() ? 0 : npm->second.perSecond;
        // No remark when npm has no result for the case; the warning is for a result that came
        // back without ok.
        const std::string check =
            npm == g_npm.end() ? "" : (npm->second.ok ? "" : "  (npm does not agree!)");
        // With 200000 msg/s here and 50000 for npm the ratio reads "4.0x". Without an npm rate it
        // is a dash, which also avoids dividing by zero.
        fmt::print("{:<28} {:>7} {:>13.0f} {:>13.0f} {:>7} {:>9.1f} {:>11.1f}{}\n", name,
                   package->size(), npmRate, f.perSecond,
                   npmRate > 0 ? fmt::format("{:.1f}x", f.perSecond / npmRate) : "-",
                   f.bytesPerSecond / 1e6, f.allocations, check);
    }
    const auto boost = ours.figures.find("64 KiB body: boost::json::parse");
    const auto json = ours.figures.find("push, 64 KiB JSON");
    // Needs both figures, and a rate above zero since it is the divisor. Our side is the whole
    // push decode, message head included, while Boost's is the parse of the body alone.
    if (boost != ours.figures.end() && json != ours.figures.end() && boost->second.perSecond > 0)
        fmt::print(
            "64 KiB JSON push decoded at {:.2f}x the speed of boost::json::parse "
            "(monotonic resource) on its body ({:.1f} MB/s)\n",
            json->second.perSecond / boost->second.perSecond, boost->second.bytesPerSecond / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    // Initialize() has taken the library's own flags out of argv, so whatever is left is unknown
    // and ends the program before the npm run starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunNpm();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintTable(collector);
    benchmark::Shutdown();
    return 0;
}
