// `UIHooks`: what the UI framework reads from the hub and from the subsystems after it, in slots
// that they fill when the game starts, so that the window stack, the modals, the toasts, the
// blocker and the language switch build, run and are tested before those subsystems exist. Each
// slot has a safe default for a game without that subsystem (named below); `Reset` puts every
// slot back to it. Main thread only, like everything that reads them.
//
// The hub's holders (`GameManager.Instance.uiWindows` and its siblings) are reached through
// `Hub()`, which is null while no hub is present (the start scene): the hub sets them when it
// wakes and clears them when it goes, and whoever sets them keeps the records alive meanwhile.
#pragma once

#include "core/GameManager.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Panel;
}

class UIComponents;
class UIComponentsSpecific;
class UIModalButton;
class UIModals;
class UIScripts;
class UIWindows;

// The hub's five editor-set holders.
struct UIHolders {
    UIWindows* uiWindows = nullptr;
    UIModals* uiModals = nullptr;
    UIScripts* uiScripts = nullptr;
    UIComponents* uiComponents = nullptr;
    UIComponentsSpecific* uiComponentsSpecific = nullptr;
};

enum class OnboardingStep { NoHolder, Idle, Active };

// A language as the package names it, and the name the language list shows when the package has
// no translation of that name.
using LanguageNames = std::vector<std::pair<std::string, std::string>>;

class UIHooks {
public:
    // --- the hub
    static const UIHolders* Hub();  // null: no hub
    static void SetHub(const UIHolders& holders);
    static void ClearHub();
    // `GameManager.InitGame` without a login variant: the language switch's way to rebuild the
    // game. Default: logged and nothing else.
    static void InitGame();
    static void SetInitGame(std::function<void()> initGame);

    // --- start-up and session
    // `NetworkConnectionManager.IsConnectionProblemOverlayVisible`. Default: false.
    static bool IsConnectionProblemOverlayVisible();
    static void SetConnectionProblemOverlayCheck(std::function<bool()> check);
    // `StartSceneManager`'s account overlay (`UIWindows::signInOverlay`). Default: none.
    static engine::widgets::Panel* SignInOverlay();
    static void SetSignInOverlay(std::function<engine::widgets::Panel*()> overlay);

    // --- the map
    // The modal button of the selected map tile for a map mode (`GameManager.activeKingdomTile`
    // for Normal2D, `arActiveKingdomTile` otherwise), or null. Default: null.
    static UIModalButton* SelectedMapTileButton(ViewMapMode mode);
    static void SetSelectedMapTileButton(std::function<UIModalButton*(ViewMapMode)> lookup);
    // The map's top menu (`uiScripts.uiKingdomViewTopMenu`): whether its fade of the main
    // interface runs now, whether the main interface shows over the map (false in the full-screen
    // map), and the full-screen switch without animation. Default (no menu): no fade, the
    // interface shown, nothing to switch.
    static bool IsMapTopMenuFading();
    static bool IsMapMainUiVisible();
    static void InstantToggleMapFullScreen();
    static void SetMapTopMenu(std::function<bool()> isAnimatingFade,
                              std::function<bool()> isMainUiVisible,
                              std::function<void()> instantToggleFullScreen);
    // The map search button's `OnSwitchView`, which the view switch calls as it switches (while
    // `GameManager.inCityView` still tells where the player comes from). Default: nothing.
    static void OnMapSearchSwitchView();
    static void SetMapSearchSwitchView(std::function<void()> onSwitchView);
    // Shows or hides the object of the map's home indicator (`uiScripts.uiMapHomeIndicator`).
    // Default: nothing.
    static void ShowMapHomeIndicator(bool show);
    static void SetMapHomeIndicator(std::function<void(bool)> show);
    // Asks the map views to start afresh the next time they are enabled: the cell subscription
    // (`CellSubscriptionManager.unsubscribeOnEnableOrDisable`) and the 2D grid
    // (`KingdomGridHandler.refreshOnEnable`). Default: nothing.
    static void ResubscribeMapCellsOnEnable();
    static void SetResubscribeMapCells(std::function<void()> set);
    static void RefreshMapGridOnEnable();
    static void SetRefreshMapGrid(std::function<void()> set);

    // --- store, services and onboarding
    // `UIPromoDisplay.IsPromoVisible` and `UIPromoDisplay.Hide`. Default: never visible.
    static bool IsPromoVisible();
    static void HidePromo();
    static void SetPromoDisplay(std::function<bool()> isVisible, std::function<void()> hide);
    // The onboarding as the back key sees it: no holder (`uiScripts.uiOnboardingHolder` unset, or
    // no hub), idle, or a step showing (`UIOnboardingHolder.curentOnboarding`'s object active).
    // Default: Idle while the hub's holder is set, else NoHolder.
    static OnboardingStep OnboardingState();
    static void SetOnboardingState(std::function<OnboardingStep()> state);
    // `MetricsManager.LogScreen`. Default: nothing.
    static void LogScreen(std::string_view screenName);
    static void SetScreenLogger(std::function<void(std::string_view)> logScreen);
    // `UIOptions.languageNameList`. Default: built from the game's localization package
    // (UILanguageSelector::BuildLanguageNameList).
    static LanguageNames LanguageNameList();
    static void SetLanguageNameList(std::function<LanguageNames()> list);

    // --- the platform
    // Unloads the engine assets that nothing references any more. Default: nothing (the headless
    // engine keeps no such assets).
    static void UnloadUnusedAssets();
    static void SetAssetUnloader(std::function<void()> unload);
    // Quits the application. Default: ends the App's frame loop (`App::Quit`).
    static void QuitApplication();
    static void SetQuit(std::function<void()> quit);

    // Every slot back to its default, the hub cleared.
    static void Reset();
};

}  // namespace zolt
