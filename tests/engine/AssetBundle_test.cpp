// The bundle archive and the manifest: what they keep, and that no bytes can break them.
#include "engine/AssetBundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/AssetBundleManifest.h"
#include "support/EngineFixture.h"

using namespace zolt::engine;

namespace {

// Copies the characters of the text into the asset's bytes, so the view need not outlive the call.
Asset Make(std::string name, std::string type, std::string_view text) {
    return Asset{std::move(name), std::move(type),
                 std::vector<std::uint8_t>(text.begin(), text.end())};
}

// Writes an archive that is expected to succeed. A failed write marks the test as failed and
// yields empty bytes, so the caller goes on without reading an empty optional.
std::vector<std::uint8_t> Archive(const std::vector<Asset>& assets) {
    auto bytes = AssetBundle::Write(assets);
    EXPECT_TRUE(bytes);
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// Builds a complete entry. The digest is taken from the name, so a test can compute the expected
// value again without keeping the entry.
AssetBundleManifest::Entry Entry(std::string name, std::vector<std::string> deps = {}) {
    AssetBundleManifest::Entry e;
    e.name = std::move(name);
    // Only the first of the 16 bytes is set, so the hash prints as "ab" followed by 30 zeros.
    e.hash.bytes[0] = 0xAB;
    e.sha256 = Sha256::Compute(e.name);
    e.size = 7;
    e.dependencies = std::move(deps);
    return e;
}

}  // namespace

TEST(AssetBundle, KeepsNamedAssets) {
    // The third asset has neither type nor data. It checks that an empty type and zero bytes
    // survive the round trip and that the asset is still found by name.
    auto bytes = Archive({Make("config", "TextAsset", "{\"a\":1}"),
                          Make("Image", "Texture2D", "png"), Make("empty", "", "")});
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->assetCount(), 3u);
    // Names come back in the order written and with their own spelling, although lookups ignore
    // case.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"config", "Image", "empty"}));
    ASSERT_TRUE(bundle->LoadAsset("config"));
    EXPECT_EQ(bundle->LoadAsset("config")->text(), "{\"a\":1}");
    EXPECT_EQ(bundle->LoadAsset("IMAGE")->name, "Image");  // names fold ASCII case
    EXPECT_TRUE(bundle->LoadAsset("image", "Texture2D"));
    EXPECT_FALSE(bundle->LoadAsset("image", "TextAsset"));  // the type must match
    EXPECT_TRUE(bundle->LoadAsset("empty")->bytes.empty());
    EXPECT_FALSE(bundle->LoadAsset("absent"));

    // The pointer is taken before Unload and used after it. Unloading empties the bundle, but an
    // asset already handed out lives as long as someone holds it.
    AssetPtr kept = bundle->LoadAsset("config");
    bundle->Unload();
    EXPECT_TRUE(bundle->unloaded());
    EXPECT_FALSE(bundle->LoadAsset("config"));
    EXPECT_EQ(bundle->assetCount(), 0u);
    EXPECT_EQ(kept->text(), "{\"a\":1}");  // what was loaded stays
    bundle->Unload();                      // twice is harmless

    // An archive with no assets is valid and loads as an empty bundle, which is different from a
    // failed load.
    auto none = AssetBundle::LoadFromMemory(Archive({}));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->assetCount(), 0u);
}

// The writer applies the same naming rules as the reader: no empty name, none of 256 characters,
// no two names that differ only in case and no NUL inside a name.
TEST(AssetBundle, WriteRefusesWhatCouldNotBeRead) {
    std::string error;
    EXPECT_FALSE(AssetBundle::Write({Make("", "TextAsset", "x")}, &error));
    EXPECT_FALSE(AssetBundle::Write({Make(std::string(256, 'n'), "TextAsset", "x")}, &error));
    EXPECT_FALSE(
        AssetBundle::Write({Make("a", "TextAsset", "x"), Make("A", "TextAsset", "y")}, &error));
    EXPECT_NE(error.find("repeated"), std::string::npos);
    // The explicit length of 3 is needed, since a string built from the bare literal would end at
    // the NUL and be the valid name "a".
    EXPECT_FALSE(AssetBundle::Write({Make(std::string("a\0b", 3), "TextAsset", "x")}, &error));
}

TEST(AssetBundle, RefusesMalformedArchives) {
    const auto good =
        Archive({Make("config", "TextAsset", "abc"), Make("other", "TextAsset", "defg")});
    // Every cut short of the whole archive is refused.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span(good.data(), n))) << n;

    // Returns a changed copy and leaves the good archive alone, so the cases do not build on each
    // other.
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Overwrites four bytes with the number, lowest byte first: 5000 is 0x1388 and becomes 88 13
    // 00 00. The vector is taken by value, so the caller's bytes stay as they were.
    auto put32 = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    // The format number sits at byte 8, the count at 12 and the first record at 16. Its data
    // length follows 2 bytes of name length, 6 of "config", 2 of type length and 9 of "TextAsset",
    // so it starts at 35. A count of 5000 is refused as a count, while 1000 passes that check and
    // then runs out of records.
    for (const Case& c : {
             Case{"magic", with(0, 'X'), "magic"},
             Case{"version", put32(good, 8, 2), "format"},
             Case{"count", put32(good, 12, 5000), "count"},
             Case{"count past the end", put32(good, 12, 1000), "past"},
             Case{"data length", put32(good, 16 + 2 + 6 + 2 + 9, 0xFFFFFFFFu), "past"},
             Case{"empty name", put32(good, 16, 0), ""},
             Case{"trailing", trailing, "after the last"},
         }) {
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &error)) << c.what;
        // The message is checked as well as the refusal, so a case cannot pass because some other
        // check caught it first.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // The same name twice (case folded).
    std::vector<std::uint8_t> twice = Archive({Make("config", "T", "a"), Make("confiX", "T", "b")});
    auto at =
        std::search(twice.begin() + 20, twice.end(), std::begin("confiX"), std::end("confiX") - 1);
    // The name must have been found before one of its letters is written.
    ASSERT_NE(at, twice.end());
    // Turns "confiX" into "confiG", which folds to the same name as "config". The writer refuses
    // such a pair, so the clash has to be made in the finished bytes.
    at[5] = 'G';
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(twice, &error));
    EXPECT_NE(error.find("repeated"), std::string::npos) << error;
}

// Takes the engine fixture because a finished load is delivered by a stepped frame.
class AssetBundleAsync : public zolt::test::EngineTest {};

TEST_F(AssetBundleAsync, OpensOnThePoolAndHandsOverInAFrame) {
    AssetBundleCreateRequest request =
        AssetBundle::LoadFromMemoryAsync(Archive({Make("config", "TextAsset", "abc")}));
    AssetBundleCreateRequest bad = AssetBundle::LoadFromMemoryAsync({1, 2, 3});
    // Holds however fast the pool is, since no frame has run yet to hand the result over.
    EXPECT_FALSE(request.isDone());
    // Steps until both requests are done. The limit turns a lost result into a failed assertion
    // instead of an endless loop, and the yield lets the pool threads run between frames.
    for (int i = 0; i < 10000 && !(request.isDone() && bad.isDone()); ++i) {
        Step();
        std::this_thread::yield();
    }
    ASSERT_TRUE(request.isDone());
    ASSERT_TRUE(request.assetBundle());
    EXPECT_TRUE(request.assetBundle()->LoadAsset("config"));
    // A failed load finishes too, with no bundle and an error text, so code that waits for isDone
    // is not left hanging.
    EXPECT_FALSE(bad.assetBundle());
    EXPECT_FALSE(bad.error().empty());
}

TEST(AssetBundleManifest, ReadsBackWhatItWrites) {
    auto manifest = AssetBundleManifest::Make(
        {Entry("shared"), Entry("packs/pack.hd", {"shared", "shared", "packs/pack.hd"}),
         Entry("city")},
        {"packs/pack.hd"});
    ASSERT_TRUE(manifest);
    // A dependency on itself and a repeated one are dropped.
    EXPECT_EQ(manifest->GetAllDependencies("packs/pack.hd"), std::vector<std::string>{"shared"});
    std::string error;
    // Everything below reads the parsed copy, so a field that Write or Parse loses shows up here.
    auto back = AssetBundleManifest::Parse(manifest->Write(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->GetAllAssetBundles(),
              (std::vector<std::string>{"shared", "packs/pack.hd", "city"}));
    EXPECT_EQ(back->GetAllDependencies("packs/pack.hd"), std::vector<std::string>{"shared"});
    // An unknown name gives an empty list of dependencies but no hash, so only the hash tells a
    // missing bundle from one without dependencies.
    EXPECT_TRUE(back->GetAllDependencies("absent").empty());
    EXPECT_EQ(back->GetAssetBundleHash("city")->ToString(), "ab000000000000000000000000000000");
    EXPECT_FALSE(back->GetAssetBundleHash("absent"));
    EXPECT_EQ(back->Find("city")->sha256, Sha256::Compute("city"));
    EXPECT_EQ(back->Find("city")->size, 7u);
    // The second argument of Make comes back here: the names listed as having a variant.
    EXPECT_EQ(back->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"packs/pack.hd"});

    // Inside its bundle, as the content host serves it.
    Asset asset{std::string(AssetBundleManifest::kAssetName),
                std::string(AssetBundleManifest::kAssetType),
                {}};
    std::string json = manifest->Write();
    asset.bytes.assign(json.begin(), json.end());
    auto bundle = AssetBundle::LoadFromMemory(Archive({asset}));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(AssetBundleManifest::FromBundle(*bundle));
    // Same name and same bytes as the bundle accepted above, with only the type changed, so the
    // type alone causes the refusal.
    auto other =
        AssetBundle::LoadFromMemory(Archive({Make("AssetBundleManifest", "TextAsset", json)}));
    EXPECT_FALSE(
        AssetBundleManifest::FromBundle(*other, &error));  // the type must be the manifest's
}

// One bad record refuses the whole manifest. No shortened list is returned, which a caller could
// take for complete.
TEST(AssetBundleManifest, RefusesDamagedManifestsWhole) {
    const std::string hash = "\"hash\":\"" + std::string(32, 'a') + "\"";
    const std::string sha = "\"sha256\":\"" + std::string(64, 'b') + "\"";
    // Produces a valid record for "a" and appends the given fields, so a case can add a single bad
    // field to an otherwise good record.
    auto record = [&](std::string extra) {
        return "{\"name\":\"a\"," + hash + "," + sha + extra + "}";
    };
    auto doc = [](std::string bundles) { return "{\"format\":1,\"bundles\":[" + bundles + "]}"; };
    // Shows that the helpers build an accepted document. Without this, a slip in them would make
    // the cases below pass for the wrong reason.
    ASSERT_TRUE(AssetBundleManifest::Parse(doc(record(""))));
    for (const std::string& bad : {
             std::string("not json"),
             std::string("[]"),
             std::string("{\"bundles\":[]}"),
             std::string("{\"format\":2,\"bundles\":[]}"),
             std::string("{\"format\":1}"),
             doc("{\"name\":\"a\"," + sha + "}"),                   // no hash
             doc("{\"name\":\"a\"," + hash + "}"),                  // no digest
             doc("{\"name\":\"a\",\"hash\":\"xyz\"," + sha + "}"),  // not a hash
             doc("{" + hash + "," + sha + "}"),                     // no name
             doc(record("") + "," + record("")),                    // listed twice
             doc(record(",\"dependencies\":\"a\"")),
             doc(record(",\"dependencies\":[1]")),
             doc(record(",\"dependencies\":[\"../x\"]")),
             doc(record(",\"size\":-1")),
             doc(record(",\"size\":\"7\"")),
             doc("{\"name\":\"../../etc\"," + hash + "," + sha + "}"),
             std::string("{\"format\":1,\"bundles\":[],\"variants\":[3]}"),
         }) {
        std::string error;
        // Bundle names and dependencies are both held to the naming rules, so "../x" is refused as
        // a dependency just as "../../etc" is as a name.
        EXPECT_FALSE(AssetBundleManifest::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// A name is one or more parts joined by single slashes. The parts "." and ".." are refused, but a
// part may begin with a dot, as in "x/.y". A percent sign is refused too, so an encoded slash
// cannot slip in.
TEST(AssetBundleManifest, BundleNames) {
    for (const char* good : {"a", "cityanimations", "packs/pack.hd", "A_b-c.1", "x/.y"})
        EXPECT_TRUE(AssetBundleManifest::IsValidBundleName(good)) << good;
    for (const char* bad :
         {"", "/a", "a/", "a//b", "..", "a/../b", ".", "a b", "a?b", "a%2F", "a\\b"})
        EXPECT_FALSE(AssetBundleManifest::IsValidBundleName(bad)) << bad;
    // The characters are all allowed here, so it is the length of 129 that fails.
    EXPECT_FALSE(AssetBundleManifest::IsValidBundleName(std::string(129, 'a')));
}
