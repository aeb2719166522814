// `StartSceneManager`: the start scene's manager of the game loading, kept for the whole run
// (`ZOLT::Singleton`). Main thread, except `StartMainScene` and `ShowMaintenanceScreen`, which
// the session may call from a socket thread (they set atomic flags and hand the rest to the inbox).
// - `StartGameLoading` (once a run) loads "Main" in the background behind the progress bar and lets
//   it activate only once `CanLoadScene` is true (the gate answered 200): the load holds at 0.9,
//   which the bar shows as 100 %, until then; a gate answer while it waits activates it at once.
//   Once active, the UI camera and the splash are hidden.
// - The screens that can stop the start-up: maintenance (a notice), the update popup, the account
//   overlay and the banned screen (`UIUserBanned`).
// - The back key quits while the game scene may not activate yet or a notice is shown.
// - When created it prepares the splash (mirrored in a right-to-left language, the Korean texture
//   in the Korean store editions) and, before its first frame, the version label
//   ("<QenVersionName>+<QenVersionCode>").
// The scene references are set by whoever builds the start scene, before the object wakes.
#pragma once

#include "data/ZOLT/Singleton.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Label;
class ProgressBar;
class Texture;
}  // namespace widgets
}  // namespace engine

class UIUserBanned;

class StartSceneManager : public ZOLT::Singleton<StartSceneManager> {
public:
    static constexpr float LoadReadyPercentage = 0.9f;
    static constexpr std::string_view kStartSceneName = "Start Scene";
    static constexpr std::string_view kMainSceneName = "Main";
    static constexpr int kUserNotFound = 1003;

    // Scene references.
    engine::widgets::Label* progressBarText = nullptr;
    engine::widgets::ProgressBar* progressSprite = nullptr;
    engine::widgets::Label* versionLabel = nullptr;
    engine::widgets::Texture* splashTexture = nullptr;
    engine::GameObject* uiCamera = nullptr;
    engine::GameObject* splashScreen = nullptr;
    engine::GameObject* maintenanceScreen = nullptr;
    engine::GameObject* AccountOverlay = nullptr;
    engine::widgets::Label* accountSignInError = nullptr;
    UIUserBanned* userBanned = nullptr;
    // The sign-in view's error (it unblocks the UI first); none: the error label is written.
    std::function<void(const std::string& text)> showSignInError;
    // A setting: the application's page in the store.
    std::string updateUrl;

    std::shared_ptr<engine::AsyncOperation> sceneAO;

    bool CanLoadScene() const { return canLoadScene_.load(); }
    bool IsNoticePopupActive() const { return isNoticePopupActive_.load(); }

    void StartGameLoading();
    // Any thread.
    void StartMainScene();
    void ShowMaintenanceScreen();
    // Main thread.
    void GoUpdateAppNativePopup();
    void OpenUpdateUrl();
    void ShowAccountOverlay(int responseCode);
    // `msg`: the "msg" of the connector's 1005 reply.
    void ShowUserBannedOverlay(const engine::Json& msg);
    void ChangeScene(std::string sceneName);

    // The bar's label for a load progress: the upper-cased LoadingGame text, a blank, the percent
    // (a half rounded to the even neighbour) and "%"; 100 % from `LoadReadyPercentage` on.
    static std::string ProgressText(float progress);
    // The bar's fill for a load progress.
    static float ProgressFill(float progress);
    // Mirrors the splash in a right-to-left language, sets its texture for the store edition and
    // shows it; run when the manager is created.
    void HandleSplashForWPAndMobile();
    // The text upper-cased in the current culture.
    static std::string ToUpper(std::string_view text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine IStartGameLoading();
    engine::Routine LoadingSceneRealProgress(std::string sceneName);
    void OnMainSceneLoaded();
    void DisplayGameVersion();

    std::atomic<bool> canLoadScene_{false};
    std::atomic<bool> isNoticePopupActive_{false};
    bool loadingStarted_ = false;
};

}  // namespace zolt
