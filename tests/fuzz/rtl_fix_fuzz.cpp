// The right-to-left fix runs on chat and mail text: any bytes, any line length.
#include "engine/RightToLeft.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int maxLine = data[0] % 64;
    const auto numbers =
        (data[0] & 0x80) ? zolt::engine::RtlNumbers::Plain : zolt::engine::RtlNumbers::Protect;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)zolt::engine::RightToLeft::Fix(text, maxLine, numbers);
    return 0;
}
