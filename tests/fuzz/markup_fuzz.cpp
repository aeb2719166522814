// Chat, mail and names reach labels as any bytes: reading markup must never fail or slow down,
// and escaped text must always print exactly as written.
#include "engine/widgets/Markup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace zolt::engine::widgets;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string stripped = StripSymbols(text);
    std::string printed;
    for (const TextRun& run : ParseMarkup(text)) printed += run.text;
    if (printed != stripped) std::abort();
    if (StripSymbols(EscapeSymbols(text)) != text) std::abort();
    const auto escapedRuns = ParseMarkup(EscapeSymbols(text));
    if (escapedRuns.size() > 1) std::abort();  // escaped text can never change the style
    const std::u32string cps = DecodeUtf8(text);
    if (DecodeUtf8(EncodeUtf8(cps)) != cps) std::abort();
    return 0;
}
