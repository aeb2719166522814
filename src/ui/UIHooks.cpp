/*
 * Keeps one process-wide record of callbacks and hub holders through which the UI framework
 * reaches other subsystems. Each call looks up its slot at that moment and takes a default when
 * the slot is empty, so subsystems may fill slots in any order. A callback setter replaces the
 * earlier function, and passing an empty one restores the default.
 */
#include "ui/UIHooks.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "ui/UILanguageSelector.h"
#include "ui/UIScripts.h"

#include <optional>

namespace zolt {

namespace {

// Whatever a stored function captures must stay alive until its slot is replaced or Reset runs.
struct Slots {
    std::optional<UIHolders> hub;
    std::function<void()> initGame;
    std::function<bool()> connectionProblemOverlay;
    std::function<engine::widgets::Panel*()> signInOverlay;
    std::function<UIModalButton*(ViewMapMode)> selectedMapTileButton;
    std::function<bool()> mapTopMenuFading;
    std::function<bool()> mapMainUiVisible;
    std::function<void()> mapFullScreenToggle;
    std::function<void()> mapSearchSwitchView;
    std::function<void(bool)> mapHomeIndicator;
    std::function<void()> resubscribeMapCells;
    std::function<void()> refreshMapGrid;
    std::function<bool()> promoVisible;
    std::function<void()> hidePromo;
    std::function<OnboardingStep()> onboardingState;
    std::function<void(std::string_view)> logScreen;
    std::function<LanguageNames()> languageNameList;
    std::function<void()> unloadAssets;
    std::function<void()> quit;
};

// Built on first use, so filling a slot does not depend on the order of static initialisation.
Slots& S() {
    static Slots slots;
    return slots;
}

}  // namespace

// The pointer leads into the slot itself: after another SetHub it shows the new holders, but after
// ClearHub or Reset it must not be used.
const UIHolders* UIHooks::Hub() {
    return S().hub ? &*S().hub : nullptr;
}
void UIHooks::SetHub(const UIHolders& holders) {
    S().hub = holders;
}
void UIHooks::ClearHub() {
    S().hub.reset();
}

void UIHooks::InitGame() {
    // An empty slot is logged because a language switch then goes on without the game being
    // rebuilt.
    if (S().initGame)
        S().initGame();
    else
        engine::Log::Warning("UI: no hub to re-initialise the game");
}
void UIHooks::SetInitGame(std::function<void()> initGame) {
    S().initGame = std::move(initGame);
}

bool UIHooks::IsConnectionProblemOverlayVisible() {
    // Calling an empty std::function throws, so the slot is tested first, and an empty one reads
    // as false.
    return S().connectionProblemOverlay && S().connectionProblemOverlay();
}
void UIHooks::SetConnectionProblemOverlayCheck(std::function<bool()> check) {
    S().connectionProblemOverlay = std::move(check);
}

engine::widgets::Panel* UIHooks::SignInOverlay() {
    return S().signInOverlay ? S().signInOverlay() : nullptr;
}
void UIHooks::SetSignInOverlay(std::function<engine::widgets::Panel*()> overlay) {
    S().signInOverlay = std::move(overlay);
}

UIModalButton* UIHooks::SelectedMapTileButton(ViewMapMode mode) {
    return S().selectedMapTileButton ? S().selectedMapTileButton(mode) : nullptr;
}
void UIHooks::SetSelectedMapTileButton(std::function<UIModalButton*(ViewMapMode)> lookup) {
    S().selectedMapTileButton = std::move(lookup);
}

bool UIHooks::IsMapTopMenuFading() {
    return S().mapTopMenuFading && S().mapTopMenuFading();
}
bool UIHooks::IsMapMainUiVisible() {
    // The test is negated, unlike the queries around it: without a menu the answer is true, so the
    // interface counts as shown.
    return !S().mapMainUiVisible || S().mapMainUiVisible();
}
void UIHooks::InstantToggleMapFullScreen() {
    if (S().mapFullScreenToggle) S().mapFullScreenToggle();
}
void UIHooks::SetMapTopMenu(std::function<bool()> isAnimatingFade,
                            std::function<bool()> isMainUiVisible,
                            std::function<void()> instantToggleFullScreen) {
    // The three are replaced together, but an empty one among them still takes its own default.
    S().mapTopMenuFading = std::move(isAnimatingFade);
    S().mapMainUiVisible = std::move(isMainUiVisible);
    S().mapFullScreenToggle = std::move(instantToggleFullScreen);
}

void UIHooks::OnMapSearchSwitchView() {
    if (S().mapSearchSwitchView) S().mapSearchSwitchView();
}
void UIHooks::SetMapSearchSwitchView(std::function<void()> onSwitchView) {
    S().mapSearchSwitchView = std::move(onSwitchView);
}

void UIHooks::ShowMapHomeIndicator(bool show) {
    if (S().mapHomeIndicator) S().mapHomeIndicator(show);
}
void UIHooks::SetMapHomeIndicator(std::function<void(bool)> show) {
    S().mapHomeIndicator = std::move(show);
}

void UIHooks::ResubscribeMapCellsOnEnable() {
    if (S().resubscribeMapCells) S().resubscribeMapCells();
}
void UIHooks::SetResubscribeMapCells(std::function<void()> set) {
    S().resubscribeMapCells = std::move(set);
}
void UIHooks::RefreshMapGridOnEnable() {
    if (S().refreshMapGrid) S().refreshMapGrid();
}
void UIHooks::SetRefreshMapGrid(std::function<void()> set) {
    S().refreshMapGrid = std::move(set);
}

bool UIHooks::IsPromoVisible() {
    return S().promoVisible && S().promoVisible();
}
void UIHooks::HidePromo() {
    if (S().hidePromo) S().hidePromo();
}
void UIHooks::SetPromoDisplay(std::function<bool()> isVisible, std::function<void()> hide) {
    // Each half is tested alone: with only hide given, IsPromoVisible stays false while HidePromo
    // still runs it.
    S().promoVisible = std::move(isVisible);
    S().hidePromo = std::move(hide);
}

OnboardingStep UIHooks::OnboardingState() {
    // A filled slot decides alone, even without a hub. Otherwise a null at any step of the way to
    // the holder gives NoHolder, and this fallback never reports Active.
    if (S().onboardingState) return S().onboardingState();
    const UIHolders* hub = Hub();
    return hub && hub->uiScripts && hub->uiScripts->uiOnboardingHolder ? OnboardingStep::Idle
                                                                       : OnboardingStep::NoHolder;
}
void UIHooks::SetOnboardingState(std::function<OnboardingStep()> state) {
    S().onboardingState = std::move(state);
}

void UIHooks::LogScreen(std::string_view screenName) {
    if (S().logScreen) S().logScreen(screenName);
}
void UIHooks::SetScreenLogger(std::function<void(std::string_view)> logScreen) {
    S().logScreen = std::move(logScreen);
}

LanguageNames UIHooks::LanguageNameList() {
    // The default list is built afresh on each call and not kept in the slot.
    if (S().languageNameList) return S().languageNameList();
    return UILanguageSelector::BuildLanguageNameList(engine::LocalizationManager::Instance());
}
void UIHooks::SetLanguageNameList(std::function<LanguageNames()> list) {
    S().languageNameList = std::move(list);
}

void UIHooks::UnloadUnusedAssets() {
    if (S().unloadAssets) S().unloadAssets();
}
void UIHooks::SetAssetUnloader(std::function<void()> unload) {
    S().unloadAssets = std::move(unload);
}

void UIHooks::QuitApplication() {
    // A filled slot replaces the App's own quit; with neither slot nor App nothing happens.
    if (S().quit) {
        S().quit();
    } else if (engine::App* app = engine::App::TryCurrent()) {
        app->Quit();
    }
}
void UIHooks::SetQuit(std::function<void()> quit) {
    S().quit = std::move(quit);
}

void UIHooks::Reset() {
    // Assigning a fresh record also covers fields added later. It must not run from inside a
    // stored callback, since it would destroy the function still executing.
    S() = Slots{};
}

}  // namespace zolt
