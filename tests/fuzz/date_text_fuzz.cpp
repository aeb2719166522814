// Any text as a date, link or key from the server: no crash, and a server date is accepted only
// in its exact 24-character form.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/Utils.h"
#include "data/UtilsHooks.h"

using zolt::Utils;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        zolt::UtilsHooks::SetLocalTimeZone("Europe/Rome");
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto date = Utils::GetDateValue(text)) {
        if (text.size() != 24) std::abort();
    }
    (void)Utils::FormatTimeToLocalFromString(text);
    (void)Utils::FormatTimeToUniversalFromString(text);
    (void)Utils::GetQueryParameters(text);
    (void)Utils::FormatCamelCaseStrings(text, true);
    (void)Utils::UppercaseFirst(text);
    (void)Utils::HexToColor(text);
    return 0;
}
