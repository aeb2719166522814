// The installation code: its characters from the tick count, the digest, and the code from the
// device's clock and identifier.
#include "data/Utils.h"

#include "engine/Device.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using zolt::Utils;
using zolt::engine::Device;
using zolt::engine::DeviceSettings;

TEST(UtilsInstallTest, GenerateMD5IsTheUpperCaseDigestOfTheUtf8Bytes) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"\xC3\xA9", "66DDCD97CFDEABB2F6FB8A999B4BC76F"},  // "é"
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::GenerateMD5(c.text), c.digest) << c.text;
}

TEST(UtilsInstallTest, CharactersComeFromDigitPairsAndPairsAbove64GiveTwo) {
    struct Case {
        std::int64_t ticks;
        const char* characters;
    };
    const Case cases[] = {
        // 63 65 00 64 71 00 99 99 12: "@", 65 gives "g" then "f", 00 "a", 64 "#", 71 "hb"...
        {636500647100999912, "@gfa#hbajjjjm"},
        // Nine pairs of 18 digits give nine to eighteen characters.
        {999999999999999999, "jjjjjjjjjjjjjjjjjj"},
        {638396640000000000, "@idjg#aaaaa"},
        // 19 digits: the last one is never used.
        {1234567890123456789, "mI4hijamI4hi"},
        {1234567890123456780, "mI4hijamI4hi"},
        {42, "Q"},
        {5, ""},
        {-636500647100999912, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::UniqueCodeCharacters(c.ticks), c.characters) << c.ticks;
}

TEST(UtilsInstallTest, TheCodeIsTheDigestOfTheClockCharactersAndTheDeviceIdentifier) {
    zolt::test::FreshApp app;
    DeviceSettings settings;
    settings.uniqueIdentifier = "device-42";
    Device::Configure(settings);
    app.clock().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1704067200)));

    // 2024-01-01T00:00:00Z is 638396640000000000 ticks since 0001-01-01: "@idjg#aaaaa".
    EXPECT_EQ(Utils::GenerateUniqueCode(), "A932F3D47840BDD1BB7B8771C3470DEB");

    app.clock().Advance(1.0);
    const std::string later = Utils::GenerateUniqueCode();
    EXPECT_NE(later, "A932F3D47840BDD1BB7B8771C3470DEB") << "the clock moved";
    EXPECT_EQ(later.size(), 32u);
    EXPECT_EQ(later.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    Device::Reset();
}

}  // namespace
