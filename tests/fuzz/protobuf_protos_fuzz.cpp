// Protobuf bodies through protos that come from the input as well: the first bytes shape up to
// four message types (how many fields, how long their names, which types and options, which type
// nests which), the rest is the body of a push. Whatever the protos and the body, the message
// decodes or not without a crash, never holds more values than its node budget, and at no moment
// of its decoding holds more memory than the codec's stated bound.
#include "CountNodes.h"
#include "HeldBytes.h"
#include "engine/Log.h"
#include "session/MessageProtocol.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace zolt;
using engine::Json;

namespace {

constexpr const char* kRoute = "fuzz.push";

std::string TypeName(std::size_t t) {
    return "T" + std::to_string(t);
}

// Reads a byte, 0 past the end.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t next() { return at < size ? data[at++] : 0; }
};

Json Protos(Reader& in) {
    static const char* const kScalars[] = {"uInt32", "sInt32", "int32",  "float",
                                           "double", "string", "uInt64", "sInt64"};
    const std::size_t types = 1 + in.next() % 4;
    Json protos = Json::Object();
    for (std::size_t t = 0; t < types; ++t) {
        const std::size_t fields = 1 + ((in.next() | (std::size_t(in.next()) << 8)) % 2048);
        const std::size_t nameLength = 1 + std::size_t(in.next()) * 8;
        const std::uint8_t seed = in.next();
        Json message = Json::Object();
        Json tags = Json::Object();
        for (std::size_t i = 0; i < fields; ++i) {
            const std::size_t pick = (seed + i * 7) % 11;
            std::string type = pick < 8 ? kScalars[pick] : TypeName((t + pick) % types);
            std::string name = std::to_string(i) + std::string(nameLength, 'x');
            Json field = Json::Object();
            field.Set("option", Json::String((seed >> (i % 8)) & 1 ? "repeated" : "optional"));
            field.Set("type", Json::String(std::move(type)));
            field.Set("tag", Json::Number(static_cast<std::uint64_t>(i + 1)));
            message.Set(name, std::move(field));
            tags.Set(std::to_string(i + 1), Json::String(std::move(name)));
        }
        message.Set("__tags", std::move(tags));
        if (t == 0) protos.Set(kRoute, message.Clone());
        protos.Set("message " + TypeName(t), std::move(message));
    }
    return protos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    Reader in{data, size};
    MessageProtocol codec(Json(), Protos(in), Json());
    const std::size_t bodyAt = in.at < size ? in.at : size;
    const std::string route = kRoute;
    std::vector<std::uint8_t> message = {0x06, static_cast<std::uint8_t>(route.size())};
    message.insert(message.end(), route.begin(), route.end());
    message.insert(message.end(), data + bodyAt, data + size);
    const std::size_t body = size - bodyAt;

    std::optional<zolt::Message> decoded;
    long long peak = 0;
    {
        test::HeldBytes held;
        decoded = codec.decode(message);
        peak = held.peak();
    }
    if (peak > static_cast<long long>(MessageProtocol::HeldBytesBound(body))) std::abort();
    if (decoded && fuzz::CountNodes(decoded->data) > MessageProtocol::NodeBudget(body))
        std::abort();
    return 0;
}
