// The earlier bundle loaders: the obsolete manager's own retry loop, synchronous assets and
// unload-all, and the sample component that places an object from a bundle.
#include "data/AssetBundles/ObsoleteBundleManager.h"

#include <gtest/gtest.h>

#include "data/AssetBundles/LoadAssetBundle.h"
#include "data/support/BundleFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace zolt;
using AssetBundles::BundleSettings;
using AssetBundles::EventParameters;
using test::Text;

namespace {

class ObsoleteBundleManagerTest : public test::BundleHostTest {
protected:
    ObsoleteBundleManager* StartObsolete() { return Start<ObsoleteBundleManager>(); }
};

}  // namespace

TEST_F(ObsoleteBundleManagerTest, FourAttemptsEachWithAnEventThenThePlaceholder) {
    Publish("broken", {Text("config", "{}")});
    PublishManifest();
    // The count of -1 keeps the failure up for as long as the test runs, so the number of requests
    // is decided by the manager's own limit of four.
    server.Fail(Path("broken"), -1, 500);
    engine::LogCapture log;
    ObsoleteBundleManager* m = StartObsolete();
    ASSERT_EQ(ObsoleteBundleManager::Instance(), m);
    EXPECT_EQ(m->PathToBundles(), server.Host() + "AssetBundles/Production/Android/");
    // False means that the bundle is not there yet. The load itself goes on over the following
    // frames, which Loaded waits for.
    EXPECT_FALSE(m->LoadBundle("broken"));
    ASSERT_TRUE(Loaded(m, "broken"));
    EXPECT_EQ(server.Requests(Path("broken")), 4);
    // One event per failed attempt, not one for the whole load.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back().parameters,
              (EventParameters{{"Product", "broken"}, {"URL", Url("broken")}}));
    // After the last attempt the placeholder is registered under the failed name. The name then
    // counts as loaded, so waiting for it ends even though the download never succeeded.
    EXPECT_EQ(m->RegisteredBundle("broken"), m->Placeholder());
    EXPECT_TRUE(log.Contains("Manifest loaded successfully"));
    EXPECT_TRUE(log.Contains("Beginning to load broken / "));
    EXPECT_EQ(log.Count("HTTP status 500 while loading: " + Url("broken")), 4u);
    EXPECT_TRUE(log.Contains("Finished loading broken"));
    EXPECT_EQ(m->LoadOrDownloadBundles, nullptr);
}

TEST_F(ObsoleteBundleManagerTest, SynchronousAssetsAndUnloadingEverything) {
    Publish("shared", {Text("common", "c")});
    Publish("pack", {Text("config", "{}"), Text("image", "png", "Texture2D")}, {"shared"});
    PublishManifest();
    server.Fail(Path("broken"), -1, 500);
    ObsoleteBundleManager* m = StartObsolete();
    // The manifest has to be in first: it names the dependencies of a bundle, and its request
    // takes place 0 in the server's log, which the index below relies on.
    ASSERT_TRUE(Settled(m));
    ASSERT_TRUE(m->isReady());
    m->LoadBundle("pack");
    m->LoadBundle("broken");
    ASSERT_TRUE(Loaded(m, "pack"));
    ASSERT_TRUE(Loaded(m, "broken"));
    EXPECT_TRUE(m->IsBundleLoaded("shared"));
    // Only "pack" and "broken" were asked for, yet "shared" is the first bundle requested, because
    // a dependency is fetched before the bundle that needs it.
    EXPECT_EQ(server.RequestLog()[1], Path("shared"));

    EXPECT_EQ(m->GetAssetFromBundle("pack", "config")->text(), "{}");
    EXPECT_TRUE(m->GetAssetFromBundle("pack", "image", "Texture2D"));
    // The type is part of the lookup: "image" is stored as a Texture2D, so asking for it as a
    // TextAsset finds nothing.
    EXPECT_FALSE(m->GetAssetFromBundle("pack", "image", "TextAsset"));
    EXPECT_FALSE(m->GetAssetFromBundle("absent", "config"));

    // Held here so that the bundle can still be examined after the manager has let go of it.
    auto pack = m->RegisteredBundle("pack");
    m->DeleteKey("shared");
    EXPECT_FALSE(m->IsBundleLoaded("shared"));

    engine::LogCapture log;
    // Switching the object off is what triggers the unloading; no method of the manager is called
    // for it.
    m->gameObject().SetActive(false);
    EXPECT_TRUE(log.Contains("Unloading Bundles"));
    EXPECT_TRUE(log.Contains("Bundles Unloaded"));
    EXPECT_FALSE(m->IsBundleLoaded("pack"));
    EXPECT_TRUE(pack->unloaded());
    EXPECT_FALSE(m->Placeholder()->unloaded());  // shared with every failed name
}

TEST_F(ObsoleteBundleManagerTest, OneInstanceAndTheStoredManifest) {
    PublishManifest();
    ObsoleteBundleManager* m = StartObsolete();
    ASSERT_TRUE(Settled(m));
    // The Ref turns false once its object is destroyed, which is how the test sees the second
    // manager remove itself.
    engine::Ref<engine::GameObject> second(MakeObject("Second"));
    second->AddComponent<ObsoleteBundleManager>();
    Step();
    EXPECT_FALSE(second);  // destroyed its own object
    EXPECT_EQ(ObsoleteBundleManager::Instance(), m);

    // The host gone: the manifest stored by the first load is used again.
    engine::Object::DestroyImmediate(&m->gameObject());
    EXPECT_EQ(ObsoleteBundleManager::Instance(), nullptr);
    std::string closed;
    {
        // Started only to obtain an address. The server is gone at the end of the block, so
        // requests to that address fail.
        test::BundleHttpServer gone;
        closed = gone.Host();
    }
    UseHost(closed);
    ObsoleteBundleManager* fromFile = StartObsolete();
    ASSERT_TRUE(Settled(fromFile));
    EXPECT_TRUE(fromFile->isReady());
    // The living instance must go before the next one starts, or the newcomer would destroy itself
    // as "Second" did above.
    engine::Object::DestroyImmediate(&fromFile->gameObject());

    // With both the host and the stored copy gone there is no source left. The manager still
    // settles, but never becomes ready.
    std::filesystem::remove(folder / "persistent" / "Android");
    engine::LogCapture log;
    ObsoleteBundleManager* none = StartObsolete();
    ASSERT_TRUE(Settled(none));
    EXPECT_FALSE(none->isReady());
    EXPECT_TRUE(log.Contains("Local copy of manifest doesn't exist"));
    EXPECT_TRUE(log.Contains("There was an error loading manifest"));
}

TEST_F(ObsoleteBundleManagerTest, UsesTheSecondHost) {
    BundleSettings settings;
    // Nothing is expected to answer at this address, so the manifest can only arrive if the
    // manager uses legacyContentHost. The request count at the end confirms it.
    settings.contentHost = "http://127.0.0.1:1/";
    settings.legacyContentHost = server.Host();
    BundleSettings::Configure(settings);
    PublishManifest();
    ObsoleteBundleManager* m = StartObsolete();
    ASSERT_TRUE(Settled(m));
    EXPECT_TRUE(m->isReady());
    EXPECT_EQ(server.Requests(Path("Android")), 1);
}

TEST_F(ObsoleteBundleManagerTest, TheSampleComponentPlacesTheObject) {
    Publish("promo", {Text("Banner(Clone)", "", "GameObject"), Text("config", "{}")});
    PublishManifest();
    auto& parent = MakeObject("Panel");
    auto& holder = MakeObject("Loader");
    engine::LogCapture log;
    auto* loader = holder.AddComponent<LoadAssetBundle>();
    // The fields are filled in before the first frame is run, since the component starts its work
    // from them during the frames below.
    loader->assetBundleName = "promo";
    loader->assetName = "Banner(Clone)";
    loader->parentObject = &parent;
    ASSERT_TRUE(test::StepUntil(app, [loader] { return loader->finished(); }));
    ASSERT_TRUE(loader->placed());
    // The placed object loses its "(Clone)" ending and gains the prefix, while the log line keeps
    // the asset's full name.
    EXPECT_EQ(loader->placed()->name(), "[ASSET BUNDLE] Banner");
    EXPECT_EQ(loader->placed()->parent(), &parent);
    EXPECT_TRUE(log.Contains("[ASSET BUNDLE] Banner(Clone) loaded: yes in "));

    // An asset that is not a scene object is not placed.
    auto* other = MakeObject("Loader2").AddComponent<LoadAssetBundle>();
    other->assetBundleName = "promo";
    other->assetName = "config";
    other->parentObject = &parent;
    ASSERT_TRUE(test::StepUntil(app, [other] { return other->finished(); }));
    EXPECT_FALSE(other->placed());
    EXPECT_TRUE(log.Contains("[ASSET BUNDLE] config loaded: no in "));
    // Still the one banner: the refused text asset has added no child to the panel.
    EXPECT_EQ(parent.childCount(), 1u);
}
