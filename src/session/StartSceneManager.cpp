/*
 * Drives the start scene from the splash to the moment the main scene takes over. Awake prepares
 * the screens, StartGameLoading starts a coroutine that polls the load once a frame, and that loop
 * feeds the progress bar until the load is done and OnMainSceneLoaded hides the start scene's
 * objects. Two atomic flags join the threads: StartMainScene sets canLoadScene_, which the loop
 * and Update read, and ShowMaintenanceScreen sets isNoticePopupActive_, which Update reads. The
 * scene references may be null, so each use tests them first.
 */
#include "session/StartSceneManager.h"

#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/sdk/NativePopup.h"
#include "engine/sdk/UrlLauncher.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Texture.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "session/QenEnvironment.h"
#include "session/UIUserBanned.h"
#include "store/IAPSettings.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <utility>

namespace zolt {
namespace {

void LogMetric(std::string_view name) { MetricsManager::LogEvent(std::string(name)); }

bool RightToLeft() { return engine::LocalizationManager::Instance().IsRight2Left(); }

}  // namespace

std::string StartSceneManager::ToUpper(std::string_view text) {
    // ICU works on UTF-16, so the UTF-8 text is converted and back. Its full case mapping covers
    // letters beyond ASCII and may change the length, and the locale matters: under a Turkish
    // culture "i" becomes a dotted capital I.
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const std::string culture = engine::Device::CultureName();
    unicode.toUpper(icu::Locale::createCanonical(culture.c_str()));
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

std::string StartSceneManager::ProgressText(float progress) {
    const std::string loading = ToUpper(ScriptLocalization::LoadingGame());
    // The test is negated because every comparison with NaN is false; written as progress >=
    // LoadReadyPercentage, a NaN would reach the integer cast below. Examples: 0.9 gives 100%,
    // 0.125 is 12.5 and gives 12%, 0.375 is 37.5 and gives 38%, and a negative progress gives 0%.
    if (!(progress < LoadReadyPercentage)) return loading + " 100%";  // NaN too
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
    return loading + " " + std::to_string(static_cast<int>(std::max(0.0, percent))) + "%";
}

float StartSceneManager::ProgressFill(float progress) {
    // Uses the same threshold as ProgressText so that bar and label agree: 0.45 fills 0.45, while
    // 0.9, where a held load waits, fills the whole bar.
    if (!(progress < LoadReadyPercentage)) return 1.0f;
    return std::max(0.0f, progress);
}

void StartSceneManager::Awake() {
    // The base Awake may leave this object destroyed or unregistered, so a Ref taken beforehand is
    // tested before any member is touched.
    engine::Ref<StartSceneManager> self(this);
    ZOLT::Singleton<StartSceneManager>::Awake();
    if (!self || !IsRegistered()) return;
    // A value set before the object wakes is kept; the store page built from the application's
    // identifier is just the default.
    if (updateUrl.empty())
        updateUrl = "market://details?id=" + engine::Device::ApplicationIdentifier();
    if (maintenanceScreen) maintenanceScreen->SetActive(false);
    if (AccountOverlay) AccountOverlay->SetActive(false);
    // The pause handling keeps the session open while this overlay is shown.
    UIHooks::SetSignInOverlay([]() -> engine::widgets::Panel* {
        // The manager is looked up on each call instead of being captured, so the stored hook
        // holds no pointer that could outlive it.
        auto* manager = StartSceneManager::Instance();
        if (!manager || !manager->AccountOverlay) return nullptr;
        return manager->AccountOverlay->GetComponent<engine::widgets::Panel>();
    });
    if (userBanned) userBanned->gameObject().SetActive(false);
    HandleSplashForWPAndMobile();
}

void StartSceneManager::Start() { DisplayGameVersion(); }

void StartSceneManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The key is ignored once the gate is open and no notice is up. Nothing in this class clears
    // the notice flag, so after a maintenance notice the key quits for the rest of the run.
    if (CanLoadScene() && !IsNoticePopupActive()) return;
    LogMetric(MetricsEvents::kEscapeApplicationQuit);
    UIHooks::QuitApplication();
}

void StartSceneManager::HandleSplashForWPAndMobile() {
    if (!splashScreen) return;
    if (RightToLeft()) {
        auto& transform = splashScreen->transform();
        engine::Vector3 angles = transform.localEulerAngles();
        // Half a turn about the vertical axis mirrors the picture; the other two angles are kept.
        angles.y = -180.0f;
        transform.SetLocalEulerAngles(angles);
    }
    if (splashTexture)
        splashTexture->SetTexture(IAPSettings::IsKoreanEdition()
                                      ? TextureHandler::GetSplashScreenKorea()
                                      : TextureHandler::GetSplashScreen());
    splashScreen->SetActive(true);
}

void StartSceneManager::DisplayGameVersion() {
    if (versionLabel)
        versionLabel->SetText(QenEnvironment::QenVersionName() + "+" +
                              QenEnvironment::QenVersionCode());
}

void StartSceneManager::StartGameLoading() {
    // The flag is set before the routine starts and is never cleared, so a second call just logs.
    // ChangeScene does not pass through this guard.
    if (loadingStarted_) {
        engine::Log::Warning("StartSceneManager: the game is loading already");
        return;
    }
    loadingStarted_ = true;
    StartRoutine(IStartGameLoading());
}

engine::Routine StartSceneManager::IStartGameLoading() {
    // Lets the current frame finish before the loading steps begin.
    co_await engine::EndOfFrame();
    LogMetric(MetricsEvents::kStartLoadSplashScreen);
    // Shader warm-up, the camera mirror and the sleep time-out have nothing to act on headless.
    co_await LoadingSceneRealProgress(std::string(kMainSceneName));
}

void StartSceneManager::ChangeScene(std::string sceneName) {
    StartRoutine(LoadingSceneRealProgress(std::move(sceneName)));
}

// The name is taken by value because the coroutine outlives its caller's statement and reads it
// after the first wait.
engine::Routine StartSceneManager::LoadingSceneRealProgress(std::string sceneName) {
    LogMetric(MetricsEvents::kStartLoadMainScene);
    if (progressBarText) progressBarText->SetText(ToUpper(ScriptLocalization::LoadingGame()));
    co_await engine::Seconds(0.5);
    sceneAO = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!sceneAO) co_return;  // logged by the scene manager
    // This local share keeps the operation alive across the waits, even if sceneAO is reset or
    // given another load meanwhile.
    std::shared_ptr<engine::AsyncOperation> load = sceneAO;
    // Set before the first wait on the load, so it cannot activate ahead of the gate. If
    // StartMainScene was called earlier, this is true at once and the load never has to hold.
    load->allowSceneActivation = CanLoadScene();
    while (!load->isDone()) {
        // The gate's answer lets a load that waits at 0.9 activate in the next load step.
        if (CanLoadScene()) load->allowSceneActivation = true;
        if (progressSprite) progressSprite->SetValue(ProgressFill(load->progress()));
        if (progressBarText) progressBarText->SetText(ProgressText(load->progress()));
        // Yielding each frame lets the engine advance the load; without it this loop would block
        // the main thread and isDone could not change.
        co_await engine::NextFrame();
    }
    sceneAO.reset();
    OnMainSceneLoaded();
}

void StartSceneManager::OnMainSceneLoaded() {
    if (uiCamera) uiCamera->SetActive(false);
    if (splashScreen) splashScreen->SetActive(false);
    LogMetric(MetricsEvents::kEndLoadSplashScreen);
    LogMetric(MetricsEvents::kEndLoadMainScene);
}

// Touches nothing but the atomic, which is why any thread may call it; the loading loop picks the
// value up on its next pass.
void StartSceneManager::StartMainScene() { canLoadScene_.store(true); }

void StartSceneManager::ShowMaintenanceScreen() {
    // Raised before the screen is shown, so the back key already quits while the display step
    // still waits in the inbox.
    isNoticePopupActive_.store(true);
    engine::Ref<StartSceneManager> self(this);
    auto show = [self] {
        // The posted step may run after the manager is gone, hence the Ref and not a plain this.
        if (!self) return;
        if (self->maintenanceScreen) self->maintenanceScreen->SetActive(true);
        LogMetric(MetricsEvents::kShowMaintenanceScreen);
    };
    engine::App* app = engine::App::TryCurrent();
    if (app && app->IsMainThread())
        show();
    else
        engine::App::PostToMain(std::move(show));
}

void StartSceneManager::GoUpdateAppNativePopup() {
    engine::Ref<StartSceneManager> self(this);
    engine::sdk::NativePopup::Show(ScriptLocalization::UpdateAvailableTitle(),
                                   ScriptLocalization::UpdateAvailableDescription(),
                                   ScriptLocalization::UpdateAvailableOk(), [self] {
                                       // The button can be pressed long after this call returns,
                                       // so the manager is checked again then.
                                       if (self) self->OpenUpdateUrl();
                                   });
    LogMetric(MetricsEvents::kShowUpdateAppPopup);
}

void StartSceneManager::OpenUpdateUrl() { engine::sdk::UrlLauncher::Open(updateUrl); }

void StartSceneManager::ShowAccountOverlay(int responseCode) {
    LogMetric(MetricsEvents::kShowAccountOverlay);
    if (AccountOverlay) AccountOverlay->SetActive(true);
    // Other codes open the overlay without an error text. For kUserNotFound the sign-in view's
    // callback takes precedence, and the label is written only when no callback is set.
    if (responseCode != kUserNotFound) return;
    if (showSignInError) {
        showSignInError(ScriptLocalization::InvalidLoginCredentials());
    } else if (accountSignInError) {
        accountSignInError->SetText(ScriptLocalization::InvalidLoginCredentials());
        accountSignInError->gameObject().SetActive(true);
    }
}

void StartSceneManager::ShowUserBannedOverlay(const engine::Json& msg) {
    LogMetric(MetricsEvents::kShowAccountBanned);
    const engine::Json* until = msg.Find("bannedUntil");
    // A date that cannot be read becomes kZeroDateTime, which the banned screen shows as an
    // indefinite ban.
    const DateTime end = Utils::GetDateValue(until).value_or(kZeroDateTime);
    // Warns only when the field is present, so a ban sent without an end date is not logged as a
    // mistake.
    if (until && end == kZeroDateTime)
        engine::Log::Warning("StartSceneManager: unreadable \"bannedUntil\"; banned indefinitely");
    const engine::Json* message = msg.Find("message");
    // A message that is absent or not a string gives an empty reason, and the screen is still
    // shown.
    std::string reason = message && message->IsString() ? message->Text() : std::string();
    if (!userBanned) {
        engine::Log::Error("StartSceneManager: no banned screen to show");
        return;
    }
    userBanned->SetUserBanned(end, std::move(reason));
}

}  // namespace zolt
