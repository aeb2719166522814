// What the hub's lifecycle asks of the interface and of the subsystems after it, in slots that
// they fill when the game scene is built (ui/MainScene fills the interface's; the feature
// subsystems fill theirs), so the hub builds, runs and is tested before they exist. Main thread
// only. An empty slot does nothing, or answers the value its comment names.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace zolt {

class HubHooks {
public:
    // --- the interface framework
    // The full-screen blocker and the counted bottom loader. Empty: only `isUIBlocked` changes.
    static inline std::function<void()> BlockUI;
    static inline std::function<void()> UnBlockUI;
    static inline std::function<void(bool show)> ManageBottomLoader;
    // The general information dialog with its three texts, over the open modals or alone.
    static inline std::function<void(const std::string& title, const std::string& subtitle,
                                     const std::string& description, bool hideExisting)>
        ShowGeneralModal;
    // A toast: title, text, icon sprite.
    static inline std::function<void(const std::string& title, const std::string& text,
                                     const std::string& icon)>
        ShowNotification;
    // The window stack's clean show with no window: the history unwound to the base window and
    // every modal hidden.
    static inline std::function<void()> UnwindToBaseWindow;
    // Whether the city, not the world map, is the view shown. Empty: true.
    static inline std::function<bool()> IsCityViewActive;
    static inline std::function<void()> SwitchToCityView;
    static inline std::function<void()> ClearWindowHistory;
    // The start scene's account sign-in overlay.
    static inline std::function<void()> HideSignInOverlay;
    // Whether a window that keeps the session over a pause is shown: the social-login link
    // dialog, the store, the more-windows panel, the more menu or the sign-in overlay. Empty:
    // false.
    static inline std::function<bool()> KeepsSessionOverPause;
    // The side-selection window and the daily-rewards window, through the window stack; each
    // does nothing when its window does not exist.
    static inline std::function<void()> ShowPlayerSideSelector;
    static inline std::function<void()> ShowDailyRewardsWindow;
    // The right-to-left mirror: whether the current language reads right to left (empty:
    // false), the main camera's mirrored projection, and the UI root switched off and on again.
    static inline std::function<bool()> IsRightToLeft;
    static inline std::function<void(bool mirrored)> SetCameraMirrored;
    static inline std::function<void()> RefreshUIRoot;
    // The main-screen buttons the hub shows or hides (kingdom view, help-all, march menu,
    // subscription indicator on each reset; free gold after the login reply).
    static inline std::function<void()> HideResetButtons;
    static inline std::function<void(bool show)> ShowFreeGoldButton;
    // The city queue's timer bars: all destroyed; the idle rows evaluated again; the panel shown.
    static inline std::function<void()> ClearTimerBarQueue;
    static inline std::function<void()> ReevaluateIdleQueueRows;
    static inline std::function<void()> ShowTimerBarPanel;
    // The city scroll view back at its start, without centring on a child.
    static inline std::function<void()> ResetCityScrollView;

    // --- the feature subsystems
    // Every city tile made empty (city).
    static inline std::function<void()> ClearCityTiles;
    // Every march drawn on the map removed (marches).
    static inline std::function<void()> RemoveMapMarches;
    // The 2D map's cell subscription starts afresh the next time the map shows (map).
    static inline std::function<void()> RestartMapCellSubscription;
    // The troops' strong-against and weak-against tables (city).
    static inline std::function<void()> FillTroopTables;
    // The onboarding (services): make the main tutorial the current one, activate it, hide the
    // current onboarding and quest guide and highlight when shown (the pause), and end every
    // tutorial at once as the skip does (`SkipOnboarding::CloseOnboarding`).
    static inline std::function<void()> SelectMainOnboarding;
    static inline std::function<void()> ActivateOnboarding;
    static inline std::function<void()> HideOnboardingAndGuides;
    static inline std::function<void()> CloseOnboarding;
    // The recommended-quest arrow of the input nag (quests).
    static inline std::function<void()> ShowRecommendedQuestArrow;
    // The account links after the login (account): the link button's face, the due link
    // dialogs, the game-services statistics.
    static inline std::function<void()> AfterLoginAccountLinks;
    // The main-screen chat preview set to the alliance room (comms).
    static inline std::function<void()> ChatPreviewToAlliance;
    // After the first screen and the claim of a pending rewarded-video reward, one slot per check
    // at a fixed place, run in this order whatever order the subsystems fill them in: the
    // promotional pack button (store), the events button (quests), the black-market icon (store)
    // and the home-screen shortcut (services).
    enum class AfterLoginButton : std::size_t {
        PromotionalPack,
        EventsButton,
        BlackMarketIcon,
        Shortcut,
        Count,
    };
    static inline std::array<std::function<void()>,
                             static_cast<std::size_t>(AfterLoginButton::Count)>
        AfterLoginButtons;
    static std::function<void()>& AfterLoginSlot(AfterLoginButton button) {
        return AfterLoginButtons[static_cast<std::size_t>(button)];
    }

    // Empties every slot (tests).
    static void Reset();
};

}  // namespace zolt
