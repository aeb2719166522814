// The engine's picture records and built-in resources: the PNG header reader on good and damaged
// headers, textures taking an image's size, loading by path with sharing while held, atlas files,
// the one-frame asynchronous load, the collector, and the rendering settings' ranges.
#include "engine/Resources.h"
#include "engine/Memory.h"
#include "engine/PngHeader.h"
#include "engine/QualitySettings.h"
#include "engine/Texture2D.h"

#include "engine/Log.h"
#include "engine/support/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/PngBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::resources_test {

using engine::PngStatus;
using engine::ReadPngHeader;
using engine::Resources;
using engine::Texture2D;
using engine::TextureFormat;
using test::PngBytes;
using test::WriteFile;

// Works on its own copy, so the caller's bytes stay as they were. The offset must lie inside the
// vector, as operator[] does not check it. The CRC is left alone, so a change inside the IHDR type
// or data also makes the stored CRC wrong.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> bytes, std::size_t at,
                                   std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

// The size must not exceed the input's, since resize would then pad with zero bytes instead of
// cutting.
std::vector<std::uint8_t> Prefix(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Damages a field of the IHDR data and writes a CRC that matches again, so the field check is
// what refuses it.
std::vector<std::uint8_t> WithField(std::size_t at, std::uint8_t value) {
    // A PNG begins with an 8-byte signature, a 4-byte chunk length and a 4-byte type, so the IHDR
    // data starts at offset 16. Offset 26 is data byte 10, the compression method, and offset 27
    // the filter method.
    std::vector<std::uint8_t> bytes = WithByte(PngBytes(4, 4), at, value);
    // The CRC covers the type and the 13 data bytes, 4 + 13 = 17 from offset 12, but not the
    // length. It is stored at offset 29 with the high byte first, hence the shifts by 24, 16, 8
    // and 0.
    std::uint32_t crc = test::TestCrc32(bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
    return bytes;
}

TEST(PngHeader, ReadsSizeAndLayoutOrNamesTheFault) {
    // For a refused header the expected size is 0 by 0, even where the bytes hold readable
    // numbers: a width of 5 beside a height of 2^31 must not show up in the result.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        PngStatus status;
        std::uint32_t width, height;
    };
    // The cases also fix the order of the checks. Wrong text is NoSignature even at three bytes,
    // while a matching but cut signature is TooShort. A changed chunk type gives NoHeader although
    // its CRC no longer fits either. A complete header takes 8 + 4 + 4 + 13 + 4 = 33 bytes, so a
    // prefix of 32 is one byte short.
    const std::vector<Case> cases = {
        {"RGBA", PngBytes(640, 480), PngStatus::Ok, 640, 480},
        {"RGB 16-bit", PngBytes(1, 2, 2, 16), PngStatus::Ok, 1, 2},
        {"palette, interlaced", PngBytes(3, 3, 3, 4, 1), PngStatus::Ok, 3, 3},
        {"largest size", PngBytes(0x7FFFFFFF, 1), PngStatus::Ok, 0x7FFFFFFF, 1},
        {"nothing", {}, PngStatus::TooShort, 0, 0},
        {"three bytes of a signature", Prefix(PngBytes(1, 1), 3), PngStatus::TooShort, 0, 0},
        {"signature only", Prefix(PngBytes(1, 1), 8), PngStatus::TooShort, 0, 0},
        {"cut in the header", Prefix(PngBytes(1, 1), 32), PngStatus::TooShort, 0, 0},
        {"three bytes of text", {'G', 'I', 'F'}, PngStatus::NoSignature, 0, 0},
        {"a JPEG",
         {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0},
         PngStatus::NoSignature,
         0,
         0},
        {"first chunk not IHDR", WithByte(PngBytes(1, 1), 12, 'X'), PngStatus::NoHeader, 0, 0},
        {"IHDR of 14 bytes", WithByte(PngBytes(1, 1), 11, 14), PngStatus::NoHeader, 0, 0},
        {"damaged width", WithByte(PngBytes(1, 1), 19, 7), PngStatus::BadCrc, 0, 0},
        {"zero width", PngBytes(0, 5), PngStatus::BadSize, 0, 0},
        {"height above 2^31-1", PngBytes(5, 0x80000000u), PngStatus::BadSize, 0, 0},
        {"RGB at 4 bits", PngBytes(2, 2, 2, 4), PngStatus::BadFormat, 0, 0},
        {"colour type 5", PngBytes(2, 2, 5, 8), PngStatus::BadFormat, 0, 0},
        {"compression 1", WithField(26, 1), PngStatus::BadFormat, 0, 0},
        {"filter 1", WithField(27, 1), PngStatus::BadFormat, 0, 0},
        {"interlace 2", PngBytes(2, 2, 6, 8, 2), PngStatus::BadFormat, 0, 0},
    };
    for (const Case& c : cases) {
        engine::PngResult result = ReadPngHeader(c.bytes);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.header.width, c.width) << c.what;
        EXPECT_EQ(result.header.height, c.height) << c.what;
    }
    EXPECT_TRUE(ReadPngHeader(PngBytes(1, 1, 4)).header.hasAlpha());
    EXPECT_FALSE(ReadPngHeader(PngBytes(1, 1, 2)).header.hasAlpha());
}

TEST(Texture2D, TakesTheImageSizeAndCountsItsBytesWhileAlive) {
    // The counter is static and may already include other textures, so the test compares
    // differences from this starting value.
    const std::uint64_t before = Texture2D::LiveBytes();
    {
        Texture2D texture(1, 1, TextureFormat::RGBA32, false);
        EXPECT_EQ(Texture2D::LiveBytes() - before, 4u);
        ASSERT_TRUE(texture.LoadImage(PngBytes(64, 32)));
        EXPECT_EQ(texture.width(), 64);
        EXPECT_EQ(texture.height(), 32);
        EXPECT_EQ(texture.byteSize(), 64u * 32u * 4u);
        // Loading replaces the 4 bytes of the 1 by 1 texture: the count becomes 8192, not 8192 +
        // 4.
        EXPECT_EQ(Texture2D::LiveBytes() - before, 64u * 32u * 4u);

        Texture2D rgb(8, 8, TextureFormat::RGB24, true);  // a third more for the mip chain
        // The base level takes 192 bytes and the smaller levels 192 / 3 = 64, which gives 256.
        EXPECT_EQ(rgb.byteSize(), 8u * 8u * 3u + 8u * 8u * 3u / 3u);
    }
    EXPECT_EQ(Texture2D::LiveBytes(), before);
}

TEST(Texture2D, RefusesWhatItCannotTakeAndStaysAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    // Setting offset 20, the high byte of the height, to 1 turns 9 into 0x01000009. That is above
    // the size limit too, yet the reason given is the CRC, so a damaged size is not judged as a
    // size.
    const std::vector<Case> cases = {
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG image"},
        {"damaged header", WithByte(PngBytes(9, 9), 20, 1), "bad CRC"},
        {"wider than the engine takes", PngBytes(Texture2D::kMaxSize + 1, 4), "above 16384"},
    };
    for (const Case& c : cases) {
        Texture2D texture(2, 3, TextureFormat::RGB24, false);
        std::string why;
        EXPECT_FALSE(texture.LoadImage(c.bytes, &why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(texture.width(), 2) << c.what;
        EXPECT_EQ(texture.height(), 3) << c.what;
    }
}

class ResourcesTest : public test::EngineTest {
protected:
    // The folder is a member, so it exists before this body runs and is destroyed after the
    // destructor's body. The root therefore names a live folder during the test and is cleared
    // before the folder object goes away.
    ResourcesTest() { Resources::SetRoot(dir.path()); }
    ~ResourcesTest() override { Resources::SetRoot({}); }

    void Put(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        WriteFile(dir / file, bytes);
    }
    void Put(const std::string& file, const std::string& text) { WriteFile(dir / file, text); }

    test::TempFolder dir;
    engine::LogCapture log;
};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheFolderAreRefused) {
    Put("a.bytes", std::string("inside"));
    // Once normalised, "./a" and "x/../a" would name the file written above, so null has to come
    // from the path check and not from a missing file. The final load shows that the plain name
    // works.
    for (const char* path :
         {"", "/etc/passwd", "../a", "x/../a", "./a", "x//a", "x\\a", "a/", "a\nb"}) {
        // Without clearing, the line logged for an earlier path would satisfy the check for this
        // one.
        log.Clear();
        EXPECT_EQ(Resources::LoadTextAsset(path), nullptr) << path;
        EXPECT_TRUE(log.Contains("refused the path")) << path;
    }
    ASSERT_NE(Resources::LoadTextAsset("a"), nullptr);
}

TEST_F(ResourcesTest, AbsentAssetsAreNullWithoutALogLine) {
    EXPECT_EQ(Resources::LoadTexture("Textures/none"), nullptr);
    EXPECT_EQ(Resources::LoadTextAsset("Textures/none"), nullptr);
    EXPECT_EQ(Resources::LoadAtlas("Atlases/none"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, ATextureIsNamedAfterItsPathAndSharedWhileHeld) {
    Put("Textures/City Background/city_bg_urban.png", PngBytes(1024, 512, 2));
    auto first = Resources::LoadTexture("Textures/City Background/city_bg_urban");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "city_bg_urban");
    EXPECT_EQ(first->width(), 1024);
    EXPECT_EQ(first->height(), 512);
    EXPECT_EQ(first->format(), TextureFormat::RGB24);  // no alpha in the image
    // The comparison is between pointers: while the first holder lives, a second load gives the
    // same object and the count stays at one.
    EXPECT_EQ(Resources::LoadTexture("Textures/City Background/city_bg_urban"), first);
    EXPECT_EQ(Resources::LoadedCount(), 1u);

    first.reset();
    EXPECT_EQ(Resources::LoadedCount(), 0u);  // gone with its last holder
    EXPECT_NE(Resources::LoadTexture("Textures/City Background/city_bg_urban"), nullptr);
}

TEST_F(ResourcesTest, DamagedOrUnreadableFilesGiveNullAndOneLine) {
    Put("Textures/broken.png", WithByte(PngBytes(4, 4), 17, 9));
    // A folder with the asset's file name exists on disk but cannot be read as a file, so it must
    // give a log line, unlike an absent asset, which is silent.
    std::filesystem::create_directories(dir / "Textures/folder.bytes");
    EXPECT_EQ(Resources::LoadTexture("Textures/broken"), nullptr);
    EXPECT_EQ(log.Count("\"Textures/broken\" is not a usable image: bad CRC"), 1u);
    EXPECT_EQ(Resources::LoadTextAsset("Textures/folder"), nullptr);
    EXPECT_EQ(log.Count("\"Textures/folder\" cannot be read: not a file"), 1u);
}

TEST_F(ResourcesTest, ARawDataAssetKeepsItsBytes) {
    const std::vector<std::uint8_t> png = PngBytes(16, 16);
    Put("Atlases/UI/UIAtlas.bytes", png);
    auto raw = Resources::LoadTextAsset("Atlases/UI/UIAtlas");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->name, "UIAtlas");
    EXPECT_EQ(raw->bytes, png);
}

TEST_F(ResourcesTest, AnAtlasFileListsItsSpritesAndNamesItsTexture) {
    Put("Atlases/Game/image.png", PngBytes(2048, 2048));
    // The parser has to accept a comment line, a CRLF ending, missing or extra blanks around a
    // name and an empty line. The expected names below are not in file order: icon_gold is written
    // first here.
    Put("Atlases/Game/GameAtlas.atlas",
        "# the game's atlas\n"
        "texture = Atlases/Game/image\n"
        "sprite = icon_gold\r\n"
        "  sprite=icon_food  \n"
        "\n");
    // The texture line may follow the sprites. A texture that is not found does not fail the
    // atlas, which loads with a null mainTexture and a log line.
    Put("Atlases/Game/Bare.atlas", "sprite = a\ntexture = Atlases/Game/missing\n");

    auto atlas = Resources::LoadAtlas("Atlases/Game/GameAtlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "GameAtlas");
    EXPECT_EQ(atlas->spriteNames(), (engine::widgets::Atlas::Names{"icon_food", "icon_gold"}));
    ASSERT_NE(atlas->mainTexture(), nullptr);
    EXPECT_EQ(atlas->mainTexture()->name(), "image");
    EXPECT_EQ(Resources::LoadAtlas("Atlases/Game/GameAtlas"), atlas);

    auto bare = Resources::LoadAtlas("Atlases/Game/Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->mainTexture(), nullptr);
    EXPECT_TRUE(log.Contains("the atlas \"Bare\" has no texture \"Atlases/Game/missing\""));
}

TEST(AtlasFile, MalformedTextIsRefusedWithTheLine) {
    struct Case {
        std::string text;
        const char* why;
    };
    // Lines are counted from 1, and the message must match in full. A sprite name of 256
    // characters is already too long.
    const std::vector<Case> cases = {
        {"sprite a", "line 1 has no '='"},
        {"sprite = a\nframe = b", "line 2: unknown name"},
        {"sprite =", "line 1 has an empty or unprintable value"},
        {"sprite = a\x01", "line 1 has an empty or unprintable value"},
        {"sprite = " + std::string(256, 'x'), "line 1: the sprite name is too long"},
        {"texture = a\ntexture = b", "line 2: a second texture"},
        {"texture = ../outside", "line 1: the texture path is refused"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Resources::ParseAtlasFile(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    std::string many;
    // With <= the loop writes 4097 lines, s0 to s4096, one more than the limit of 4096. The names
    // all differ, so a duplicate cannot be what is refused.
    for (std::size_t i = 0; i <= Resources::kMaxAtlasSprites; ++i)
        many += "sprite = s" + std::to_string(i) + "\n";
    std::string why;
    EXPECT_FALSE(Resources::ParseAtlasFile(many, &why));
    EXPECT_EQ(why, "more than 4096 sprites");
    EXPECT_TRUE(Resources::ParseAtlasFile("", &why));  // no sprites: any name goes
}

TEST_F(ResourcesTest, AnAsynchronousLoadIsDoneTheNextFrame) {
    Put("Atlases/Banners.atlas", "sprite = attackWon\n");
    auto request = Resources::LoadAtlasAsync("Atlases/Banners");
    auto missing = Resources::LoadAtlasAsync("Atlases/None");
    EXPECT_FALSE(request->isDone());
    Step();
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_TRUE(request->asset()->HasSprite("attackWon"));
    // isDone tells only that the load has ended. A missing atlas ends as well, with a null asset,
    // so a caller has to check both.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(ResourcesTest, ACollectionForgetsWhatNothingHoldsAndIsCounted) {
    Put("a.png", PngBytes(10, 10));
    auto texture = Resources::LoadTexture("a");
    const std::uint64_t collections = engine::Memory::CollectionCount();
    // Passing true runs a collection, which raises the count by one. The texture is still held, so
    // it survives and its bytes are in the total.
    const std::uint64_t held = engine::Memory::GetTotalMemory(true);
    EXPECT_EQ(engine::Memory::CollectionCount(), collections + 1);
    EXPECT_GE(held, texture->byteSize());
    texture.reset();
    // The bytes leave the total once the last holder lets go, with no collection asked for here. A
    // 10 by 10 image at four bytes per pixel takes 400, and a third more with its mip chain: 1600
    // / 3 = 533 in integer division, the same as 400 + 133.
    EXPECT_EQ(engine::Memory::GetTotalMemory(false), held - 10u * 10u * 4u * 4u / 3u);
}

TEST(QualitySettings, OutOfRangeValuesAreRefusedAndKeepTheSetting) {
    engine::LogCapture log;
    // The settings are static and outlive the test, so they are reset here for a known start and
    // again at the end for the tests that follow.
    engine::QualitySettings::Reset();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    struct Case {
        bool (*set)(int);
        int (*get)();
        int value;
        bool taken;
    };
    const std::vector<Case> cases = {
        {&engine::QualitySettings::SetQualityLevel, &engine::QualitySettings::GetQualityLevel, 2,
         true},
        {&engine::QualitySettings::SetQualityLevel, &engine::QualitySettings::GetQualityLevel, 6,
         false},
        {&engine::QualitySettings::SetQualityLevel, &engine::QualitySettings::GetQualityLevel, -1,
         false},
        {&engine::QualitySettings::SetMasterTextureLimit,
         &engine::QualitySettings::masterTextureLimit, 1, true},
        {&engine::QualitySettings::SetMasterTextureLimit,
         &engine::QualitySettings::masterTextureLimit, -1, false},
        {&engine::QualitySettings::SetMasterTextureLimit,
         &engine::QualitySettings::masterTextureLimit, 15, false},
        {&engine::QualitySettings::SetTargetFrameRate, &engine::QualitySettings::targetFrameRate,
         60, true},
        {&engine::QualitySettings::SetTargetFrameRate, &engine::QualitySettings::targetFrameRate, 0,
         false},
        {&engine::QualitySettings::SetTargetFrameRate, &engine::QualitySettings::targetFrameRate,
         -1, true},
    };
    for (const Case& c : cases) {
        // The cases run in order on the same state. Level 6 comes after level 2 was taken, so the
        // getter must still say 2 and not the default 5.
        const int before = c.get();
        EXPECT_EQ(c.set(c.value), c.taken) << c.value;
        EXPECT_EQ(c.get(), c.taken ? c.value : before) << c.value;
    }
    // Refused are 6 and -1 for the level, -1 and 15 for the texture limit, and 0 for the frame
    // rate: five values, one line each. A frame rate of -1 is taken.
    EXPECT_EQ(log.Count("kept the current one"), 5u);
    engine::QualitySettings::Reset();
}

}  // namespace zolt::resources_test

namespace zolt::resources_test {

TEST(ResourcesTemplates, LoadByTheirPathUntilReplacedOrRemoved) {
    test::FreshApp fresh;
    const std::string path = "Assets/Resources/UI/Test Row";
    EXPECT_FALSE(Resources::LoadTemplate(path));
    Resources::RegisterTemplate(
        path, [](engine::GameObject& parent) { return &parent.AddChild("first"); });
    engine::GameObject& parent = engine::GameObject::Create("List");
    engine::ObjectTemplate loaded = Resources::LoadTemplate(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded(parent)->name(), "first");

    Resources::RegisterTemplate(path, [](engine::GameObject& p) { return &p.AddChild("second"); });
    EXPECT_EQ(Resources::LoadTemplate(path)(parent)->name(), "second");
    // Each call of a template adds a child to the parent it is given, while loading one adds
    // nothing, so two calls leave two children.
    EXPECT_EQ(parent.childCount(), 2u);
    Resources::RegisterTemplate(path, {});
    EXPECT_FALSE(Resources::LoadTemplate(path));

    // Capturing starts only here, so the logged refusal has to come from the two calls that
    // follow.
    engine::LogCapture log;
    Resources::RegisterTemplate("../escape", [](engine::GameObject& p) { return &p; });
    EXPECT_FALSE(Resources::LoadTemplate("../escape"));
    EXPECT_TRUE(log.Contains("refused the path"));
}

}  // namespace zolt::resources_test
