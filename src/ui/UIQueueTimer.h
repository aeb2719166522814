// `UIQueueTimer`: one timer bar. In the city's queue panel (`UIQueue`) a bar follows one running
// timer record (`QueueTimer`) for its whole life and removes itself once the timer has ended; the
// same component, marked display-only, is the countdown inside windows (building details,
// barracks, quests, speed-up items), which bind it whenever they show and listen to its tick.
//
// Binding (`DisplayTimer`) reads the timer's kind by its class: the icon, whether the kind may ask
// the alliance for help or be finished free, whether a rally start's details button replaces the
// speed-up button, whether the speed-up button is disabled (gatherings, the rally's own march),
// and whether a rewarded video may shorten it. It attaches the button actions (the free speed-up,
// the help request, the timer handed to the speed-up items window, a rally start's details) in
// place of those of an earlier binding, so a bar bound again still sends one request per tap; and
// it starts the update, once a second on the bar's own invoke (the first 0.001 s after binding),
// never per frame.
//
// Each update picks the bar's state, first match wins: the free speed-up (time left within the free
// window: 5 minutes, or the active VIP level's minutes, none for a level of 0), the help request
// (the player is in an alliance and the timer was not helped yet), the video offer (under the
// configured threshold, a video may be shown and this is the queue's chosen bar), the default. It
// sets the fill's colour, the buttons, the fill (1 - time left / full length; empty for a length
// of 0), the time left, and fires `QueueTick`. A queue bar entering the free, help or video state
// takes the name "1", "2" or "3" (the queue sorts its bars by name), one leaving help or video its
// seconds left; the onboarding's bar "0" keeps its name. A construction bar in the free state also
// shows the free button of its city tile.
//
// When the timer has ended (or none is bound) the bar plays the task-completion sound, fires its
// tick once more and stops; a queue bar destroys itself and has the queue recount, a display-only
// bar hides its holder. A march, gathering or rally-start timer then leaves its list in the model.
//
// Main thread only. Widgets the scene leaves unset are skipped.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

#include <memory>
#include <string>

namespace zolt {

class QueueTimer;

class UIQueueTimer : public engine::Component, public engine::widgets::Describable {
public:
    enum class TimerState { FreeSpeedUp = 0, Help = 1, Default = 2 };

    // The fill sprites of the states.
    static constexpr const char* kFreeFill = "progress_bar_purple";
    static constexpr const char* kHelpFill = "progress_bar_orange";
    static constexpr const char* kVideoFill = "progress_bar_cool_blue";
    static constexpr const char* kDefaultFill = "progress_bar_blue";

    // Fired on every update, and once when the timer has ended.
    engine::widgets::Callbacks<const std::shared_ptr<zolt::QueueTimer>&> QueueTick;

    engine::Ref<engine::widgets::ProgressBar> progressBar;  // its object is the bar's root
    engine::Ref<engine::widgets::Label> progressBarLabel;   // the time left
    engine::Ref<engine::widgets::Label> timerNameLabel;     // the timer's description
    engine::Ref<engine::widgets::Button> freeSpeedUpButton;
    engine::Ref<engine::widgets::Button> requestHelpButton;
    engine::Ref<engine::widgets::Button> speedUpButton;
    engine::Ref<engine::widgets::Button> freeVideoAdButton;
    engine::Ref<engine::widgets::Button> detailsButton;
    engine::Ref<engine::widgets::Button> idleButton;
    engine::Ref<engine::widgets::Label> idleButtonLabel;
    engine::Ref<engine::GameObject> idleIndicator;
    engine::Ref<engine::widgets::Sprite> foregroundBar;  // its sprite name shows the state
    engine::Ref<engine::widgets::Sprite> iconSprite;
    bool isDisplayOnly = false;
    engine::Ref<engine::GameObject> loader;        // shown after a free speed-up tap
    engine::Ref<engine::widgets::Widget> videoAd;  // the small video-offer marker

    TimerState queueTimerState = TimerState::Default;
    bool m_HasHelpRequest = false;
    bool m_HasFreeSpeedUp = false;
    bool m_HasDetailsButton = true;
    bool shouldShowVideoIndicator = false;
    bool canShowVideoAdIndicator = false;

    // Binds the bar to `timer` and starts its updates; null unbinds it and stops them, leaving the
    // display as it is.
    void DisplayTimer(std::shared_ptr<zolt::QueueTimer> timer);
    // The bound timer, or null.
    const std::shared_ptr<zolt::QueueTimer>& QueueTimer() const { return m_QueueTimer; }
    // One update; see the file comment.
    void UpdateTimer();
    // An idle row: no time, no video marker; the idle button with `buttonLabel` and the idle
    // indicator shown.
    void SetProgressBarIdle(const std::string& buttonLabel);
    void SetIconSprite(const std::string& spriteName);
    void SetVideoIndicator(bool isVisible) { shouldShowVideoIndicator = isVisible; }

    // The button actions.
    void EnableLoader();
    void RequestHelp();
    void SetTimerForSpeedupWindow();
    void OpenRallyDetails();

    // ` [queue timer Default]`, with " video" while chosen for the video offer, " idle" for an
    // idle row, " display" for a window's bar.
    void Describe(std::string& line) const override;

private:
    void Bind();
    void End();
    void Rename(const std::string& name);
    engine::GameObject& Root() const;

    std::shared_ptr<zolt::QueueTimer> m_QueueTimer;
    bool idle_ = false;
    // The actions attached by the last binding, replaced by the next one.
    engine::widgets::CallbackId freeClick_ = 0, loaderClick_ = 0, helpClick_ = 0, speedUpClick_ = 0,
                                videoClick_ = 0;
};

}  // namespace zolt
