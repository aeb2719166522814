// The bundle managers' test fixture: an engine on the manual clock, a persistent data folder and
// preferences of the test's own, a loopback content host that serves what the test publishes
// (bundles in the manifest to come, then the manifest bundle), and the analytics events recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetBundles/BundleHooks.h"
#include "data/AssetBundles/BundleManager.h"
#include "data/AssetBundles/BundleMetrics.h"
#include "data/AssetBundles/BundleSettings.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/BundleCache.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/support/TempFolder.h"
#include "support/BundleHttpServer.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"

namespace zolt::test {

using AssetBundles::BundleHooks;
using AssetBundles::BundleManager;
using AssetBundles::BundleMetrics;
using AssetBundles::BundleSettings;
using AssetBundles::EventParameters;
using engine::Asset;
using engine::AssetBundle;
using engine::AssetBundleManifest;
using engine::AssetPtr;
using engine::BundleCache;
using engine::Hash128;
using engine::Sha256;

// One analytics call as the metrics hook received it, copied so that a test can inspect it later.
struct Event {
    std::string name;
    EventParameters parameters;
};

// Copies the text's bytes into the asset without a terminating zero.
inline Asset Text(std::string name, std::string_view text, std::string type = "TextAsset") {
    return Asset{std::move(name), std::move(type),
                 std::vector<std::uint8_t>(text.begin(), text.end())};
}

// Packs the manifest's JSON as the single asset of a bundle, under the name and type that
// AssetBundleManifest defines for it.
inline std::vector<std::uint8_t> ManifestBundle(const AssetBundleManifest& manifest) {
    std::string json = manifest.Write();
    return *AssetBundle::Write({Text(std::string(AssetBundleManifest::kAssetName), json,
                                     std::string(AssetBundleManifest::kAssetType))});
}

// The constructor body runs once folder and server exist, and the destructor body runs before any
// member is destroyed, so process-wide hooks and settings are undone while the objects they refer
// to are still alive.
class BundleHostTest : public EngineTest {
protected:
    BundleHostTest() {
        engine::DeviceSettings device;
        device.persistentDataPath = folder / "persistent";
        engine::Device::Configure(device);
        engine::Preferences::Open(folder / "prefs");
        BundleCache::SetRoot({});
        BundleHooks::GetVersionName = [] { return std::string("2.0.0"); };
        // The callback holds a plain pointer to this fixture, so the destructor has to clear it
        // before events is gone.
        BundleMetrics::SetLogEvent([this](const std::string& name, const EventParameters& p) {
            events.push_back({name, p});
        });
        UseHost(server.Host());
    }
    ~BundleHostTest() override {
        BundleMetrics::SetLogEvent(nullptr);
        BundleSettings::Reset();
        engine::Preferences::Close();
        engine::Device::Reset();
        BundleHooks::GetVersionName = nullptr;
    }

    // Both managers' hosts (the current one and the earlier loaders' second host).
    void UseHost(std::string host, std::filesystem::path placeholder = {}) {
        // Starts from fresh settings on every call, so a placeholder given earlier does not carry
        // over to a later call without one.
        BundleSettings settings;
        // Copied here because the next line moves from host; the two assignments cannot change
        // places.
        settings.contentHost = host;
        settings.legacyContentHost = std::move(host);
        if (!placeholder.empty()) settings.placeholder = std::move(placeholder);
        BundleSettings::Configure(settings);
    }

    static std::string Path(const std::string& name) {
        return "/AssetBundles/Production/Android/" + name;
    }
    // Drops the leading slash of Path, which relies on the host text ending in one.
    std::string Url(const std::string& name) const { return server.Host() + Path(name).substr(1); }

    // Serves a bundle and lists it in the manifest to come.
    std::vector<std::uint8_t> Publish(const std::string& name, const std::vector<Asset>& assets,
                                      std::vector<std::string> dependencies = {}) {
        // The served bytes and the manifest entry come from the same buffer, so digest and size
        // match what a client downloads. The bytes are returned for tests that compare or alter
        // them.
        auto bytes = *AssetBundle::Write(assets);
        server.Serve(Path(name), bytes);
        AssetBundleManifest::Entry entry;
        entry.name = name;
        entry.sha256 = Sha256::Compute(bytes);
        // The 128-bit hash is the first 16 of the digest's 32 bytes, so changed content also
        // changes the hash.
        std::copy_n(entry.sha256.begin(), 16, entry.hash.bytes.begin());
        entry.size = bytes.size();
        entry.dependencies = std::move(dependencies);
        // Entries only accumulate: publishing a name twice lists it twice, and a bundle published
        // after PublishManifest is missing from the manifest already served.
        entries_.push_back(std::move(entry));
        return bytes;
    }
    std::vector<std::uint8_t> PublishManifest(std::vector<std::string> variants = {}) {
        // Passes a copy of the entries, so a later call can serve a new manifest with the old and
        // the newly published bundles.
        auto manifest = AssetBundleManifest::Make(entries_, std::move(variants));
        EXPECT_TRUE(manifest);
        auto bytes = ManifestBundle(*manifest);
        // The manifest bundle is named after its platform folder, so the path ends in
        // "Android/Android".
        server.Serve(Path("Android"), bytes);
        return bytes;
    }

    template <typename Manager = BundleManager>
    Manager* Start() {
        return MakeObject("BundleManager").AddComponent<Manager>();
    }
    template <typename Manager>
    bool Settled(Manager* m) {
        return StepUntil(app, [m] { return m->manifestSettled(); });
    }
    template <typename Manager>
    bool Loaded(Manager* m, const std::string& name) {
        // Captures the name by value, so the condition does not depend on the caller's string.
        return StepUntil(app, [m, name] { return m->IsBundleLoaded(name); });
    }
    AssetPtr Fetch(BundleManager* m, const std::string& bundle, const std::string& asset,
                   bool unloadAfter = false, std::optional<std::string> type = std::nullopt) {
        // Tracked apart from the asset, so a callback that delivers null still ends the wait and
        // is returned as null.
        bool called = false;
        AssetPtr got;
        auto done = [&called, &got](AssetPtr a) {
            called = true;
            got = std::move(a);
        };
        // Without a type the overload that takes none is called, so both entry points can be
        // tested through this one helper.
        if (type)
            m->GetAssetFromBundle(bundle, asset, *type, unloadAfter, done);
        else
            m->GetAssetFromBundle(bundle, asset, unloadAfter, done);
        EXPECT_FALSE(called);  // never within the call
        EXPECT_TRUE(StepUntil(app, [&called] { return called; }));
        return got;
    }

    TempFolder folder;
    BundleHttpServer server;
    std::vector<Event> events;

private:
    // Filled by Publish and read by PublishManifest; private so that a test cannot list a bundle
    // that is not served.
    std::vector<AssetBundleManifest::Entry> entries_;
};

}  // namespace zolt::test
