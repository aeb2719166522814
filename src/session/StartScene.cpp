/*
 * Builds the start scene's object tree and connects its managers to the session through callbacks.
 * `Register` stores the builders, `Build` creates the tree and hands the managers their widget
 * pointers, and `ConnectSession` later installs the session's callbacks and retargets the
 * reachability verifier. The callbacks look up the current manager or session owner at the moment
 * they run and do nothing, or report no value, when it is absent. `Build` and `ConnectSession`
 * both write the watchdog's session link, so each has to respect what the other may have set.
 */
#include "session/StartScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ReachabilityVerifier.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Texture.h"
#include "session/GameStateManager.h"
#include "session/NetworkConnectionManager.h"
#include "session/PomeloManager.h"
#include "session/QenEnvironment.h"
#include "session/ReachabilityStartScene.h"
#include "session/StartSceneManager.h"
#include "session/UIUserBanned.h"
#include "ui/ScriptLocalization.h"

#include <string>
#include <utility>

namespace zolt {
namespace {

namespace w = engine::widgets;
using engine::GameObject;

// Holds the account overlay builder between `Register` and `Build`. `Build` is registered as a
// plain function without arguments, so the builder has to reach it through static storage. The
// function-local static is constructed on first use, which keeps it independent of static
// initialization order.
std::function<void(StartSceneManager&)>& AccountOverlayBuilder() {
    static std::function<void(StartSceneManager&)> builder;
    return builder;
}

// Creates a child object carrying a label. With an empty text `SetText` is skipped and the label
// keeps its initial state, which suits labels that are filled later, such as the version or the
// ban timer.
w::Label* MakeLabel(std::string name, GameObject& parent, std::string text = {}) {
    auto& object = GameObject::Create(std::move(name), &parent);
    auto* label = object.AddComponent<w::Label>();
    if (!text.empty()) label->SetText(std::move(text));
    return label;
}

}  // namespace

void StartScene::Build() {
    auto& root = GameObject::Create(std::string(StartSceneManager::kStartSceneName));

    root.AddComponent<StartUp>();
    auto& managers = GameObject::Create("Managers", &root);
    managers.AddComponent<GameStateManager>();
    auto* verifier = GameObject::Create("InternetReachabilityVerifier", &managers)
                         .AddComponent<engine::ReachabilityVerifier>();
    verifier->SetTarget(QenEnvironment::BuildServer(), PomeloManager::kGatePort);

    auto& network = GameObject::Create("NetworkConnectionManager", &managers);
    auto& overlay = GameObject::Create("warningOverlay", &network);
    overlay.AddComponent<w::Panel>();
    MakeLabel("Title", overlay, ScriptLocalization::LostConnection());
    auto* watchdog = network.AddComponent<NetworkConnectionManager>();
    watchdog->internetReachabilityVerifier = verifier;
    watchdog->warningOverlay = &overlay;

    auto& camera = GameObject::Create("UICamera", &root);
    camera.AddComponent<w::Panel>();
    auto& splash = GameObject::Create("SplashScreen", &camera);
    auto* splashTexture = splash.AddComponent<w::Texture>();
    auto& bar = GameObject::Create("LoadingBar", &camera);
    auto* progress = bar.AddComponent<w::ProgressBar>();
    auto* progressText = MakeLabel("LoadingLabel", camera);
    auto* version = MakeLabel("Version", camera);
    auto& noInternet = GameObject::Create("NoInternet", &camera);
    // Starts hidden. The component that receives this object's pointer sits on the camera instead,
    // so deactivating the object does not deactivate that component with it.
    noInternet.SetActive(false);
    MakeLabel("Title", noInternet, ScriptLocalization::NoInternetConnectionTitle());
    auto* marker = camera.AddComponent<ReachabilityStartScene>();
    marker->internetReachabilityVerifier = verifier;
    marker->noInternet = &noInternet;
    auto& maintenance = GameObject::Create("MaintenanceScreen", &camera);
    maintenance.AddComponent<w::Panel>();
    auto& account = GameObject::Create("AccountOverlay", &root);
    account.AddComponent<w::Panel>();
    auto* signInError = MakeLabel("SignInError", account);
    // Only the label's own object is hidden, so the overlay panel around it keeps its state.
    signInError->gameObject().SetActive(false);
    auto& bannedObject = GameObject::Create("UserBanned", &camera);
    bannedObject.AddComponent<w::Panel>();
    auto* banned = bannedObject.AddComponent<UIUserBanned>();
    banned->timmerLabel = MakeLabel("Timer", bannedObject);
    banned->reasonLabel = MakeLabel("Reason", bannedObject);

    // Comes after the widgets because it needs pointers to them. A widget added to this scene for
    // the manager must be created above and assigned here, before the account overlay builder
    // runs.
    auto* start = managers.AddComponent<StartSceneManager>();
    start->progressBarText = progressText;
    start->progressSprite = progress;
    start->versionLabel = version;
    start->splashTexture = splashTexture;
    start->uiCamera = &camera;
    start->splashScreen = &splash;
    start->maintenanceScreen = &maintenance;
    start->AccountOverlay = &account;
    start->accountSignInError = signInError;
    start->userBanned = banned;
    if (AccountOverlayBuilder()) AccountOverlayBuilder()(*start);

    // Until a session is connected, the watchdog's first Init can at least start the loading.
    SessionLink link = NetworkConnectionManager::Link();
    // Fills only a missing callback. If `ConnectSession` ran first, its `startGameLoading` stays,
    // and the rest of the link is written back as it was read.
    if (!link.startGameLoading)
        link.startGameLoading = [] {
            if (auto* manager = StartSceneManager::Instance()) manager->StartGameLoading();
        };
    NetworkConnectionManager::SetSessionLink(std::move(link));
}

void StartScene::Register(std::function<void()> buildMain,
                          std::function<void(StartSceneManager&)> buildAccountOverlay) {
    // Must be stored before the start scene is built, since `Build` reads it then. An empty
    // function is valid and makes `Build` skip the call.
    AccountOverlayBuilder() = std::move(buildAccountOverlay);
    engine::SceneManager::Register(std::string(StartSceneManager::kStartSceneName), &Build);
    // An empty builder is replaced here, so the scene manager receives a callable one for "Main".
    if (!buildMain)
        buildMain = [] { GameObject::Create("GameManager").AddComponent<GameManager>(); };
    engine::SceneManager::Register(std::string(StartSceneManager::kMainSceneName),
                                   std::move(buildMain));
}

void StartScene::ConnectSession(PomeloManager& session) {
    // Starts from an empty link and replaces the whole of the current one, including the fallback
    // `Build` may have installed. A field added to the link therefore has to be set here too, or
    // it is lost on connecting.
    SessionLink link;
    // Gives no value when there is no session owner or no client yet, so the watchdog can tell "no
    // connection to measure" from a heartbeat age of 0 ms.
    link.millisecondsSinceHeartbeat = []() -> std::optional<std::int64_t> {
        auto* owner = PomeloManager::Instance();
        if (!owner) return std::nullopt;
        auto client = owner->Client();
        if (!client) return std::nullopt;
        return client->millisecondsSinceHeartbeat();
    };
    link.initGame = [] {
        if (auto* owner = PomeloManager::Instance()) owner->InitGame();
    };
    link.startGameLoading = [] {
        if (auto* manager = StartSceneManager::Instance()) manager->StartGameLoading();
    };
    NetworkConnectionManager::SetSessionLink(std::move(link));

    // The close report comes on the closing connection's I/O thread; the manager hands the
    // change to the main thread itself.
    session.SetCloseReport([](bool isKicked) {
        // The watchdog is looked up when the close happens, so a report that arrives without one
        // is dropped.
        if (auto* watchdog = NetworkConnectionManager::Instance())
            watchdog->SetHasBeenServerKicked(isKicked);
    });
    session.SetRoadEnded([] {
        if (auto* watchdog = NetworkConnectionManager::Instance()) watchdog->LoginRoadEnded();
    });
    PomeloManager::StartSceneHooks hooks;
    hooks.StartMainScene = [] {
        if (auto* manager = StartSceneManager::Instance()) manager->StartMainScene();
    };
    hooks.ShowMaintenanceScreen = [] {
        if (auto* manager = StartSceneManager::Instance()) manager->ShowMaintenanceScreen();
    };
    hooks.GoUpdateAppNativePopup = [] {
        if (auto* manager = StartSceneManager::Instance()) manager->GoUpdateAppNativePopup();
    };
    session.SetStartSceneHooks(std::move(hooks));
    // The social-network login reads the SDK's current token on the login's own thread.
    session.SetSocialTokenSource([]() -> std::optional<SocialAccessToken> {
        auto token = engine::sdk::SocialNetwork::CurrentAccessToken();
        // A missing token is passed on as no value, not as a pair of empty strings.
        if (!token) return std::nullopt;
        return SocialAccessToken{std::move(token->userId), std::move(token->tokenString)};
    });

    // Both pointers may be null, for instance when the start scene has not been built; the
    // callbacks above are installed all the same and only the retargeting is skipped.
    if (auto* watchdog = NetworkConnectionManager::Instance()) {
        if (auto* verifier = watchdog->internetReachabilityVerifier) {
            // Compared before `SetTarget` overwrites the old host and port. A change in either one
            // counts: the same host with a different port is a new target, while an identical pair
            // leaves the running verification alone.
            const bool moved = verifier->host() != session.activeServer() ||
                               verifier->port() != session.gatePort();
            verifier->SetTarget(session.activeServer(), session.gatePort());
            // A verification of the old target no longer says anything about this one.
            if (moved && verifier->isActiveAndEnabled()) verifier->ForceReverification();
        }
    }
}

}  // namespace zolt
