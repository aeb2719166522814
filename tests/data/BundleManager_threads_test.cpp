// The asset-bundle manager against a loopback content host: the start and its cache purge, the
// manifest and its stored copy, loads with their attempts and the placeholder, assets, variants.
#include "data/AssetBundles/BundleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "data/support/BundleFixture.h"
#include "engine/Log.h"

using namespace zolt;
using AssetBundles::BundleManager;
using AssetBundles::EventParameters;
using engine::AssetBundle;
using engine::AssetPtr;
using engine::BundleCache;
using engine::Hash128;
using test::Event;
using test::Text;

namespace {

using BundleManagerTest = test::BundleHostTest;

Hash128 AnyHash() {
    Hash128 h;
    h.bytes[3] = 3;
    return h;
}

}  // namespace

TEST_F(BundleManagerTest, StartsWithTheHostsAddressAndThePlaceholder) {
    PublishManifest();
    BundleManager* m = Start();
    ASSERT_TRUE(m);
    EXPECT_EQ(BundleManager::Instance(), m);
    EXPECT_EQ(m->PathToBundles(), server.Host() + "AssetBundles/Production/Android/");
    EXPECT_EQ(m->Platform(), "Android");
    ASSERT_TRUE(m->Placeholder());
    EXPECT_FALSE(m->isReady());
    ASSERT_TRUE(Settled(m));
    EXPECT_TRUE(m->isReady());
    EXPECT_EQ(server.Requests(Path("Android")), 1);
    // The manifest is stored byte for byte under the platform's name.
    EXPECT_EQ(m->ManifestFile(), folder / "persistent" / "Android");
    EXPECT_TRUE(std::filesystem::exists(m->ManifestFile()));

    // A second manager is destroyed in its start and changes nothing.
    engine::LogCapture log;
    EXPECT_EQ(MakeObject("Second").AddComponent<BundleManager>(), nullptr);
    EXPECT_EQ(BundleManager::Instance(), m);
    EXPECT_EQ(server.Requests(Path("Android")), 1);
}

TEST_F(BundleManagerTest, VersionBundlePurgesTheCacheOnANewVersion) {
    struct Case {
        const char* stored;  // null: no key
        bool purged;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"1.0.0", true}, Case{"2.0.0", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        engine::Preferences::DeleteKey(BundleManager::kVersionKey);
        if (c.stored) engine::Preferences::SetString(BundleManager::kVersionKey, c.stored);
        ASSERT_TRUE(BundleCache::Store("city", AnyHash(), std::vector<std::uint8_t>{1}));
        BundleManager* m = Start();
        ASSERT_TRUE(m);
        EXPECT_EQ(BundleCache::Has("city", AnyHash()), !c.purged);
        EXPECT_EQ(engine::Preferences::GetString(BundleManager::kVersionKey), "2.0.0");
        engine::Object::DestroyImmediate(&m->gameObject());
    }
}

TEST_F(BundleManagerTest, StoredManifestStandsInForTheHost) {
    // A first run stores the manifest.
    Publish("pack", {Text("config", "{}")});
    const auto manifestBytes = PublishManifest();
    BundleManager* first = Start();
    ASSERT_TRUE(Settled(first));
    ASSERT_TRUE(first->isReady());
    engine::Object::DestroyImmediate(&first->gameObject());

    struct Case {
        const char* what;
        bool hostUp;
        std::vector<std::uint8_t> served;  // what the host gives as the manifest
    };
    std::string closedHost;
    {
        test::BundleHttpServer gone;
        closedHost = gone.Host();
    }
    for (const Case& c :
         {Case{"unreachable host", false, {}}, Case{"not a bundle", true, {'j', 'u', 'n', 'k'}},
          Case{"a bundle without a manifest", true, *AssetBundle::Write({Text("x", "y")})},
          Case{"a manifest that does not parse", true,
               *AssetBundle::Write(
                   {Text("AssetBundleManifest", "{\"format\":1}", "AssetBundleManifest")})}}) {
        SCOPED_TRACE(c.what);
        UseHost(c.hostUp ? server.Host() : closedHost);
        server.Serve(Path("Android"), c.served);
        BundleManager* m = Start();
        ASSERT_TRUE(Settled(m));
        EXPECT_TRUE(m->isReady());
        EXPECT_TRUE(m->Manifest()->Find("pack"));
        // The stored copy is never replaced by what did not open.
        std::ifstream in(m->ManifestFile(), std::ios::binary);
        std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        EXPECT_EQ(stored, manifestBytes);
        engine::Object::DestroyImmediate(&m->gameObject());
    }

    // With neither the host nor a stored manifest there is none for the run.
    std::filesystem::remove(folder / "persistent" / "Android");
    UseHost(closedHost);
    BundleManager* none = Start();
    ASSERT_TRUE(Settled(none));
    EXPECT_FALSE(none->isReady());
}

TEST_F(BundleManagerTest, ABundleThatAlwaysFailsEndsWithThePlaceholder) {
    Publish("broken", {Text("config", "{}")});
    PublishManifest();
    server.Fail(Path("broken"), -1, 500);
    BundleManager* m = Start();
    EXPECT_FALSE(m->LoadAssetBundle("broken"));
    ASSERT_TRUE(Loaded(m, "broken"));
    EXPECT_EQ(server.Requests(Path("broken")), 5);
    ASSERT_EQ(events.size(), 4u);
    for (const Event& e : events) {
        EXPECT_EQ(e.name, "ERROR_LOADING_ASSET_BUNDLE");
        EXPECT_EQ(e.parameters, (EventParameters{{"Product", "broken"}, {"URL", Url("broken")}}));
    }
    EXPECT_EQ(m->RegisteredBundle("broken"), m->Placeholder());
    EXPECT_TRUE(m->LoadingBundles().empty());
    EXPECT_TRUE(BundleCache::CachedVersions("broken").empty());
    EXPECT_TRUE(m->LoadAssetBundle("broken"));  // registered for the run
    EXPECT_EQ(server.Requests(Path("broken")), 5);
}

TEST_F(BundleManagerTest, ABundleThatFailsTwiceThenDownloads) {
    Publish("pack", {Text("config", "{\"id\":7}")});
    PublishManifest();
    server.Fail(Path("pack"), 2, 503);
    BundleManager* m = Start();
    m->LoadAssetBundle("pack");
    ASSERT_TRUE(Loaded(m, "pack"));
    EXPECT_EQ(server.Requests(Path("pack")), 3);
    EXPECT_EQ(events.size(), 2u);
    ASSERT_NE(m->RegisteredBundle("pack"), m->Placeholder());
    EXPECT_EQ(Fetch(m, "pack", "config")->text(), "{\"id\":7}");
}

TEST_F(BundleManagerTest, OneDownloadPerName) {
    Publish("pack", {Text("config", "{}")});
    PublishManifest();
    BundleManager* m = Start();
    ASSERT_TRUE(Settled(m));
    EXPECT_FALSE(m->LoadAssetBundle("pack"));
    EXPECT_FALSE(m->LoadAssetBundle("pack"));  // same frame: its routine ends at once
    EXPECT_EQ(m->LoadingBundles(), std::vector<std::string>{"pack"});
    ASSERT_TRUE(Loaded(m, "pack"));
    EXPECT_EQ(server.Requests(Path("pack")), 1);
    EXPECT_TRUE(m->LoadAssetBundle("pack"));

    // An empty name loads nothing.
    EXPECT_FALSE(m->LoadAssetBundle(""));
    EXPECT_TRUE(m->LoadingBundles().empty());
    Step(5);
    EXPECT_FALSE(m->IsBundleLoaded(""));
    EXPECT_EQ(server.TotalRequests(), 2);
}

TEST_F(BundleManagerTest, ALoadBeforeTheManifestWaitsForIt) {
    Publish("cityanimations", {Text("CityAnimationsDetails", "[]")});
    PublishManifest();
    BundleManager* m = Start();
    EXPECT_FALSE(m->isReady());
    EXPECT_FALSE(m->LoadAssetBundle("cityanimations"));
    ASSERT_TRUE(Loaded(m, "cityanimations"));
    EXPECT_NE(m->RegisteredBundle("cityanimations"), m->Placeholder());
    EXPECT_EQ(server.Requests(Path("cityanimations")), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(BundleManagerTest, NamesTheManifestLacksEndWithThePlaceholderWithoutARequest) {
    PublishManifest();
    BundleManager* m = Start();
    m->LoadAssetBundle("unknown");
    ASSERT_TRUE(Loaded(m, "unknown"));
    EXPECT_EQ(m->RegisteredBundle("unknown"), m->Placeholder());
    EXPECT_EQ(server.Requests(Path("unknown")), 0);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(BundleManagerTest, DependenciesLoadFirstInTheManifestsOrder) {
    Publish("b", {Text("b", "")});
    Publish("a", {Text("a", "")});
    Publish("main", {Text("main", "")}, {"b", "a"});
    PublishManifest();
    server.Fail(Path("a"), 1, 500);  // a dependency's retry goes on by itself
    BundleManager* m = Start();
    ASSERT_TRUE(Settled(m));
    m->LoadAssetBundle("main");
    ASSERT_TRUE(Loaded(m, "main"));
    ASSERT_TRUE(Loaded(m, "a"));
    EXPECT_TRUE(m->IsBundleLoaded("b"));
    // b, then a's first attempt, then main; a's retry runs beside main, in either order.
    std::vector<std::string> log = server.RequestLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{Path("Android"), Path("b"), Path("a")}));
    std::vector<std::string> last(log.begin() + 3, log.end());
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<std::string>{Path("a"), Path("main")}));
    EXPECT_NE(m->RegisteredBundle("a"), m->Placeholder());
}

TEST_F(BundleManagerTest, AssetsComeInALaterFrame) {
    Publish("pack", {Text("config", "{}"), Text("image", "png", "Texture2D")});
    Publish("broken", {Text("config", "{}")});
    PublishManifest();
    server.Fail(Path("broken"), -1, 500);
    BundleManager* m = Start();
    m->LoadAssetBundle("pack");
    m->LoadAssetBundle("broken");
    ASSERT_TRUE(Loaded(m, "pack"));
    ASSERT_TRUE(Loaded(m, "broken"));

    EXPECT_EQ(Fetch(m, "pack", "config")->text(), "{}");
    EXPECT_FALSE(Fetch(m, "pack", "absent"));
    EXPECT_TRUE(Fetch(m, "pack", "image", false, "Texture2D"));
    EXPECT_FALSE(Fetch(m, "pack", "image", false, "TextAsset"));
    EXPECT_FALSE(Fetch(m, "not-loaded", "config"));

    // Unloading after keeps what was loaded; the name stays registered, its bundle gone.
    AssetPtr kept = Fetch(m, "pack", "config", true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text(), "{}");
    EXPECT_TRUE(m->IsBundleLoaded("pack"));
    EXPECT_TRUE(m->RegisteredBundle("pack")->unloaded());
    EXPECT_FALSE(Fetch(m, "pack", "config"));

    // The shared placeholder is never unloaded.
    EXPECT_FALSE(Fetch(m, "broken", "config", true));
    EXPECT_FALSE(m->Placeholder()->unloaded());
}

TEST_F(BundleManagerTest, CachedBundlesNeedNoSecondDownload) {
    Publish("pack", {Text("config", "{}")});
    PublishManifest();
    BundleManager* first = Start();
    first->LoadAssetBundle("pack");
    ASSERT_TRUE(Loaded(first, "pack"));
    engine::Object::DestroyImmediate(&first->gameObject());

    BundleManager* second = Start();  // the same version: the cache is kept
    second->LoadAssetBundle("pack");
    ASSERT_TRUE(Loaded(second, "pack"));
    EXPECT_EQ(server.Requests(Path("pack")), 1);
    EXPECT_EQ(Fetch(second, "pack", "config")->text(), "{}");
}

TEST_F(BundleManagerTest, VariantsRemapToTheRegisteredOne) {
    Publish("pack.hd", {Text("config", "hd")});
    PublishManifest({"pack.hd"});
    BundleManager* m = Start();
    ASSERT_TRUE(Settled(m));
    m->RegisterVariant("pack", "hd");
    engine::LogCapture log;
    m->RegisterVariant("pack", "sd");
    EXPECT_TRUE(log.Contains(
        "Variant for pack cannot be added. sd already registered. Two vartiants of same bundle "
        "cannot be loaded (this is a safety check)"));

    m->LoadAssetBundle("pack.sd");
    ASSERT_TRUE(Loaded(m, "pack.sd"));  // registered under the name asked for
    EXPECT_EQ(server.Requests(Path("pack.hd")), 1);
    EXPECT_EQ(Fetch(m, "pack.sd", "config")->text(), "hd");
}

TEST_F(BundleManagerTest, AMissingPlaceholderFileLeavesAnEmptyOne) {
    UseHost(server.Host(), folder / "no-such.bundle");
    PublishManifest();
    engine::LogCapture log;
    BundleManager* m = Start();
    EXPECT_TRUE(log.Contains("placeholder bundle"));
    ASSERT_TRUE(m->Placeholder());
    m->LoadAssetBundle("gone");
    ASSERT_TRUE(Loaded(m, "gone"));
    EXPECT_EQ(m->RegisteredBundle("gone"), m->Placeholder());
}

// The tool packs a folder and writes the manifest; the host serves its output. A bundle with one
// byte changed is refused like a failed download and the placeholder takes its place.
TEST_F(BundleManagerTest, BundlesPackedByTheToolAndAChangedByteRefused) {
    const std::filesystem::path tool =
        std::filesystem::path(ZOLT_BINARY_DIR) / "tools" / "zolt-bundle";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    const auto source = folder / "source", out = folder / "out";
    std::filesystem::create_directories(source / "promo" / "art");
    std::filesystem::create_directories(source / "shared");
    std::ofstream(source / "promo" / "config.json") << "{\"title\":\"Spring\"}";
    std::ofstream(source / "promo" / "art" / "image.png") << "PNG";
    std::ofstream(source / "shared" / "common.txt") << "shared";
    auto run = [&](const std::string& args) {
        return std::system((tool.string() + " " + args + " > /dev/null 2>&1").c_str());
    };
    ASSERT_EQ(run("pack " + (source / "promo").string() + " " + (out / "promo").string()), 0);
    ASSERT_EQ(run("pack " + (source / "shared").string() + " " + (out / "shared").string()), 0);
    ASSERT_EQ(run("pack " + (source / "shared").string() + " " + (out / "changed").string()), 0);
    ASSERT_EQ(run("manifest " + out.string() + " Android promo=shared"), 0);
    EXPECT_NE(run("manifest " + out.string() + " Android promo=absent"), 0);
    EXPECT_NE(run("pack"), 0);

    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    };
    for (const char* name : {"promo", "shared", "changed", "Android"})
        server.Serve(Path(name), read(out / name));
    auto changed = read(out / "changed");
    changed[changed.size() / 2] ^= 0x20;
    server.Serve(Path("changed"), changed);

    BundleManager* m = Start();
    ASSERT_TRUE(Settled(m));
    ASSERT_TRUE(m->isReady());
    EXPECT_EQ(m->Manifest()->GetAllDependencies("promo"), std::vector<std::string>{"shared"});
    m->LoadAssetBundle("promo");
    m->LoadAssetBundle("changed");
    ASSERT_TRUE(Loaded(m, "promo"));
    ASSERT_TRUE(Loaded(m, "changed"));
    EXPECT_TRUE(m->IsBundleLoaded("shared"));
    EXPECT_EQ(Fetch(m, "promo", "config")->text(), "{\"title\":\"Spring\"}");
    EXPECT_EQ(Fetch(m, "promo", "image", false, "Texture2D")->text(), "PNG");

    EXPECT_EQ(m->RegisteredBundle("changed"), m->Placeholder());
    EXPECT_EQ(server.Requests(Path("changed")), 5);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_TRUE(BundleCache::CachedVersions("changed").empty());
    EXPECT_EQ(BundleCache::CachedVersions("promo").size(), 1u);
}
