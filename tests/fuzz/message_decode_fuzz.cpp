// Messages from arbitrary bytes, through a codec with a route dictionary, protos and pending
// requests: decoding gives a message or nothing, never a crash or an over-read, never more values
// than the node budget of its bytes nor more memory than the codec's bound; a response answers
// its id once.
#include "CountNodes.h"
#include "FuzzProtos.h"
#include "HeldBytes.h"
#include "engine/Log.h"
#include "session/MessageProtocol.h"

#include <cstdlib>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    MessageProtocol codec(&fuzz::Dict(), &fuzz::Protos(), &fuzz::Protos());
    const engine::Json empty = engine::Json::Object();
    const char* routes[] = {"area.push", "self.route", "gate.gateHandler.queryEntry", "onChat"};
    for (std::uint32_t id = 1; id <= 8; ++id) (void)codec.encode(routes[id % 4], id, empty);
    (void)codec.encode("area.push", 200, [] {
        engine::Json m = engine::Json::Object();
        m.Set("id", engine::Json::Number(1));
        return m;
    }());

    std::span<const std::uint8_t> bytes(data, size);
    std::uint32_t unread = 0;
    std::optional<Message> m;
    {
        // Never more memory than the codec's bound, at any moment of the decoding.
        test::HeldBytes held;
        m = codec.decode(bytes, unread);
        if (held.peak() > static_cast<long long>(MessageProtocol::HeldBytesBound(size)))
            std::abort();
    }
    if (m) {
        // Never more values than the body's budget (the body is at most the whole input).
        if (fuzz::CountNodes(m->data) > MessageProtocol::NodeBudget(size)) std::abort();
        if (m->type == MessageType::MSG_RESPONSE) {
            if (codec.isPending(m->id)) std::abort();
            std::uint32_t again = 0;
            if (codec.decode(bytes, again) || again != 0) std::abort();  // answered once
        }
        (void)m->data.Write();
    }
    if (unread != 0 && codec.isPending(unread)) std::abort();
    return 0;
}
