// Protobuf bodies from arbitrary bytes (the first byte picks the proto). A decoder with a node
// budget gives the same message or nothing, never one of more values than the budget. A body that
// decodes encodes again, and that encoding is stable: decoding and encoding it once more gives the
// same bytes.
#include "CountNodes.h"
#include "FuzzProtos.h"
#include "engine/Log.h"
#include "session/ProtobufDecoder.h"
#include "session/ProtobufEncoder.h"

#include <cstdlib>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const auto& protos = fuzz::Protos();
    const engine::Json& proto = *protos.Find(data[0] & 1 ? "self.route" : "area.push");
    // A tight budget (one value per two bytes) refuses exactly the bodies that build more.
    const std::size_t budget = (size - 1) / 2 + 1;
    ProtobufDecoder bounded(protos, budget);
    auto within = bounded.decode(proto, std::span(data + 1, size - 1));
    ProtobufDecoder decoder(protos);
    auto decoded = decoder.decode(proto, std::span(data + 1, size - 1));
    if (!decoded) {
        if (within) std::abort();
        return 0;
    }
    if (within && (fuzz::CountNodes(*within) > budget || !(*within == *decoded))) std::abort();
    (void)decoded->Write();

    ProtobufEncoder encoder(protos);
    auto first = encoder.encode(proto, *decoded);
    if (!first) return 0;  // e.g. a required field the bytes left out
    auto again = decoder.decode(proto, *first);
    if (!again) std::abort();
    auto second = encoder.encode(proto, *again);
    if (!second || *second != *first) std::abort();
    return 0;
}
