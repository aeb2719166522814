// Any bytes as a promotional bundle's "config" asset: the reader never crashes, reads a text that
// is not a JSON object as no config, and keeps every limit type within its three values.
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "store/PromoPackConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Off);
        return true;
    }();
    (void)quiet;
    const auto config =
        zolt::PromoPackConfig::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!config) return 0;
    const auto limit = static_cast<std::int32_t>(config->limitType);
    if (limit < 0 || limit > 2) __builtin_trap();
    (void)zolt::PromoPackConfig::ForLanguage(config->specialTitle, "English");
    return 0;
}
