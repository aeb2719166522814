/*
 * Compares MD5 digests of known texts with their published hex form and checks that the text, byte
 * and hex entry points agree.
 */
#include "engine/Md5.h"

#include <gtest/gtest.h>

using namespace zolt::engine;

TEST(Md5, KnownDigests) {
    struct Case {
        std::string_view text;
        const char* hex;
    };
    // The last text is given its length of 3, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string_view("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::HexOf(c.text), c.hex) << c.text;

    const std::uint8_t bytes[] = {'a', 'b', 'c'};
    auto d = Md5::Compute(std::span<const std::uint8_t>(bytes));
    // First and last byte match the first and last hex pairs, 90 and 72.
    EXPECT_EQ(d[0], 0x90);
    EXPECT_EQ(d[15], 0x72);
    EXPECT_EQ(Md5::Hex(d), "900150983cd24fb0d6963f7d28e17f72");
}
