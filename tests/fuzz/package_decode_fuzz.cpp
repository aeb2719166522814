// Package frames from arbitrary bytes: decoding never over-reads, the body is every byte after
// the header, and framing the body again gives the same package.
#include "engine/Log.h"
#include "session/PackageProtocol.h"

#include <cstdlib>
#include <cstring>

using namespace zolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetConsole(false), true);
    (void)quiet;
    std::span<const std::uint8_t> bytes(data, size);
    auto p = PackageProtocol::decode(bytes);
    if (size < PackageProtocol::HEADER_LENGTH) {
        if (p) std::abort();
        return 0;
    }
    if (!p || p->body.size() != size - 4 || p->length != static_cast<int>(size - 4)) std::abort();
    if (!p->body.empty() && std::memcmp(p->body.data(), data + 4, p->body.size()) != 0)
        std::abort();
    auto moved = PackageProtocol::decode(std::vector<std::uint8_t>(data, data + size));
    if (!moved || moved->body != p->body || moved->type != p->type) std::abort();
    auto again = PackageProtocol::encode(p->type, p->body);
    if (!again.ok() || PackageProtocol::bodyLength(again.bytes.data()) != p->body.size())
        std::abort();
    return 0;
}
