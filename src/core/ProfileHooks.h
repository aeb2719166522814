// What the login data's profile, account and event steps call of parts not built yet (the
// account and game-services sign-in, the alliance gift badge, the store's subscription indicator,
// attribution, the main screen's buttons), in slots that those parts fill when the game starts
// (or a test fills). Each slot is named after the operation it stands for. An empty slot does
// nothing. Main thread only: set at start-up, called from the hub's login steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zolt {

class ProfileHooks {
public:
    // --- account and game services
    // `UIGooglePlayModal.googlePlayUserID` of the hub's game-services dialog: the user id it
    // shows (the empty text for none).
    static inline std::function<void(const std::string& userId)> SetGooglePlayUserID;

    // --- alliance, store and services
    // `UIAllianceGiftsNotify.OnUpdateEvent`: redraws the gift badge from the uncollected gifts.
    static inline std::function<void()> AllianceGiftsNotifyOnUpdateEvent;
    // `UISubscriptionIndicator.CheckForActiveSubscriptions`: the indicator's icon and its
    // once-a-second check.
    static inline std::function<void()> CheckForActiveSubscriptions;
    // `UISubscriptionIndicator.IncetiveSubscriptions`: the new-account subscription offer.
    static inline std::function<void()> IncetiveSubscriptions;

    // --- the main screen
    // The VIP part of `GameManager.UpdateVIPInterface` once a VIP state is held: the VIP level
    // badge, and the quests button's tick when the VIP row completes quests by itself.
    static inline std::function<void()> UpdateVIPInterface;
    // The alliance's help-all button (`uiComponents.helpAllButton`) shown or hidden.
    static inline std::function<void(bool active)> SetHelpAllButtonActive;
    // The events button (`uiComponents.eventsButton`) and the jump-to-kingdom-event button
    // (`uiComponents.jumpToKvKButton`) shown or hidden.
    static inline std::function<void(bool active)> SetEventsButtonActive;
    static inline std::function<void(bool active)> SetJumpToKvKButtonActive;

    // Empties every slot (tests).
    static void Reset() {
        SetGooglePlayUserID = nullptr;
        AllianceGiftsNotifyOnUpdateEvent = nullptr;
        CheckForActiveSubscriptions = nullptr;
        IncetiveSubscriptions = nullptr;
        UpdateVIPInterface = nullptr;
        SetHelpAllButtonActive = nullptr;
        SetEventsButtonActive = nullptr;
        SetJumpToKvKButtonActive = nullptr;
    }
};

}  // namespace zolt
