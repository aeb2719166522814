/*
 * Puts every slot of the hub's interface and subsystem hooks back to empty, so that calls through
 * them fall back to doing nothing or to their default answers.
 */
#include "core/HubHooks.h"

namespace zolt {

// The slots are static and outlive any single hub, so a filling left behind would carry over. A
// newly added named slot needs its own line here.
void HubHooks::Reset() {
    BlockUI = nullptr;
    UnBlockUI = nullptr;
    ManageBottomLoader = nullptr;
    ShowGeneralModal = nullptr;
    ShowNotification = nullptr;
    UnwindToBaseWindow = nullptr;
    IsCityViewActive = nullptr;
    SwitchToCityView = nullptr;
    ClearWindowHistory = nullptr;
    HideSignInOverlay = nullptr;
    KeepsSessionOverPause = nullptr;
    ShowPlayerSideSelector = nullptr;
    ShowDailyRewardsWindow = nullptr;
    IsRightToLeft = nullptr;
    SetCameraMirrored = nullptr;
    RefreshUIRoot = nullptr;
    HideResetButtons = nullptr;
    ShowFreeGoldButton = nullptr;
    ClearTimerBarQueue = nullptr;
    ReevaluateIdleQueueRows = nullptr;
    ShowTimerBarPanel = nullptr;
    ResetCityScrollView = nullptr;
    ClearCityTiles = nullptr;
    RemoveMapMarches = nullptr;
    RestartMapCellSubscription = nullptr;
    FillTroopTables = nullptr;
    SelectMainOnboarding = nullptr;
    ActivateOnboarding = nullptr;
    HideOnboardingAndGuides = nullptr;
    CloseOnboarding = nullptr;
    ShowRecommendedQuestArrow = nullptr;
    AfterLoginAccountLinks = nullptr;
    ChatPreviewToAlliance = nullptr;
    // The loop follows the array's size, so a new AfterLoginButton value placed before Count is
    // covered without a change.
    for (auto& slot : AfterLoginButtons) slot = nullptr;
}

}  // namespace zolt
