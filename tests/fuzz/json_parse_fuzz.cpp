// Parse, write, parse again. The written text must parse back to the same document unless a
// string holds a control character the wire form leaves unescaped; writing is then stable.
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using zolt::engine::Json;

namespace {

bool HasBareControl(const Json& j) {
    auto bare = [](std::string_view s) {
        for (unsigned char c : s)
            if (c < 0x20 && c != '\b' && c != '\t' && c != '\n' && c != '\f' && c != '\r')
                return true;
        return false;
    };
    if (j.IsString()) return bare(j.Text());
    for (const auto& m : j.Members())
        if (bare(m.key) || HasBareControl(m.value)) return true;
    for (const auto& e : j.Elements())
        if (HasBareControl(e)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (zolt::engine::Log::SetConsole(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = Json::TryParse(text);
    if (!first.ok()) return 0;
    std::string written = first.value.Write();
    if (written.size() != first.value.WrittenSize()) std::abort();
    auto second = Json::TryParse(written);
    if (HasBareControl(first.value)) return 0;
    if (!second.ok() || !(second.value == first.value)) std::abort();
    if (second.value.Write() != written) std::abort();
    (void)first.value.Clone();
    return 0;
}
