#include "app/ClientStart.h"

#include "account/UIAccountOverlay.h"
#include "data/AssetBundles/BundleHooks.h"
#include "data/AssetBundles/BundleManager.h"
#include "data/AssetBundles/BundleSettings.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SecurePreferences.h"
#include "engine/sdk/AnalyticsMessaging.h"
#include "services/AppsFlyerManager.h"
#include "services/FirebaseManager.h"
#include "services/GameScene.h"
#include "services/InAppStoreSettings.h"
#include "services/MetricsManager.h"
#include "services/SettingsAsset.h"
#include "services/SoundManager.h"
#include "session/PomeloManager.h"
#include "session/QenEnvironment.h"
#include "session/StartScene.h"

namespace zolt::app {

ClientObjects StartClient(engine::App& app, const std::filesystem::path& dataFolder,
                          const std::string& host, std::uint16_t gatePort,
                          const std::function<void(const ClientObjects&)>& addComponents) {
    // The platform store stand-in's products and purchase outcome, as a sandbox store has them.
    InAppStoreSettings::Read(SettingsAsset::PathOf(InAppStoreSettings::kAssetName)).Apply();
    engine::Preferences::Open(dataFolder);
    engine::SecurePreferences::Open(dataFolder);
    // The push messaging stand-in registers this device with a token of its own.
    engine::sdk::AnalyticsMessaging::ScriptToken("zolt-client-local-registration");

    ClientObjects objects;
    objects.managers = &engine::GameObject::Create("Managers");
    objects.metrics = objects.managers->AddComponent<MetricsManager>();
    objects.managers->AddComponent<FirebaseManager>();
    objects.managers->AddComponent<AppsFlyerManager>();
    objects.session = objects.managers->AddComponent<PomeloManager>();
    // The cached bundles belong to the client's version.
    AssetBundles::BundleHooks::GetVersionName = [] { return QenEnvironment::QenVersionName(); };
    // The asset bundles (the promotional packs' artwork) come from the content host of
    // data/bundles.ini; with none named nothing is downloaded and no manager waits for one.
    if (!AssetBundles::BundleSettings::Current().contentHost.empty())
        engine::GameObject::Create("BundleManager").AddComponent<AssetBundles::BundleManager>();
    if (addComponents) addComponents(objects);
    objects.session->SetActiveServer(host);
    objects.session->SetGatePort(gatePort);

    // The start scene waits for a verified network, then loads the game scene behind its bar
    // and starts the login; the game scene activates once the gate has answered.
    StartScene::Register([] { GameScene::Build(); }, &UIAccountOverlay::BuildOnStartScene);
    engine::SceneManager::LoadScene("Start Scene");
    app.Step();
    // The sound player, made in the start scene and kept over the game scene's load, plays the
    // loading music until the hub starts.
    SoundManager::Instance();
    StartScene::ConnectSession(*objects.session);
    return objects;
}

}  // namespace zolt::app
