/*
 * Drives one timer bar from binding to removal. DisplayTimer stores the timer, Bind turns its
 * class into flags, icon and button handlers, and a repeating UpdateTimer then reads those flags
 * to choose which button and fill to show. The chosen state is kept in queueTimerState, which the
 * video marker and Describe read later. When no time is left UpdateTimer hands over to End, which
 * stops the repetition, disposes of or hides the bar and drops some timer kinds from the game's
 * lists. The bar's object name doubles as its sort key in the queue, so a change of state can also
 * trigger a new grid layout.
 */
#include "ui/UIQueueTimer.h"

#include "city/HealTroopsTimer.h"
#include "city/ResearchTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "data/Utils.h"
#include "engine/widgets/Grid.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "marches/GatheringTimer.h"
#include "marches/MarchTimer.h"
#include "marches/Rally.h"
#include "marches/StartRallyTimer.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuestTimer.h"
#include "quests/VipQuestTimer.h"
#include "services/SoundManager.h"
#include "services/VideoAdHandler.h"
#include "ui/QueueHooks.h"
#include "ui/UIComponents.h"
#include "ui/UIQueue.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zolt {

namespace {

using engine::widgets::Button;

constexpr std::string_view kUpdate = "UpdateTimer";

// What a timer's kind sets on its bar. An unset optional leaves the bar's value as it was.
struct KindRow {
    // The field order matters: RowOf fills these rows by position, as icon, help, free, details,
    // speedUpDisabled, video.
    std::optional<std::string> icon;
    std::optional<bool> help;
    std::optional<bool> free;
    std::optional<bool> details;
    // These two are plain bools, so unlike the optionals above they are applied on every binding,
    // even for a kind that RowOf doesn't recognise.
    bool speedUpDisabled = false;
    bool video = false;
};

std::string MarchIcon(std::int32_t marchType) {
    switch (marchType) {
        case 4:  // scout
        case 5:  // scout return
            return "scout_icon";
        case 7:  // trade
        case 8:  // returning trade
            return "gather_icon";
        case 11:  // reinforce
        case 12:  // returning reinforce
            return "queue_reinforce_icon";
        case 14:  // rally
            return "queue_rally_icon";
        default:
            return "attack_icon";
    }
}

template <typename T>
const T* As(const QueueTimer& timer) {
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing. It also
    // matches classes derived from T, so the order of the checks in RowOf counts if one timer
    // class extends another.
    return dynamic_cast<const T*>(&timer);
}

// The first matching class wins. An unknown kind returns an empty row: the bar keeps its icon and
// its help, free and details flags, while the speed-up button is enabled and the video offer is
// off.
KindRow RowOf(const QueueTimer& timer) {
    if (const auto* construction = As<UpgradeBuildingTimer>(timer))
        return {construction->IconName(), true, true, false, false, true};
    if (As<ResearchTimer>(timer)) return {"research_icon", true, false, false, false, true};
    if (As<HealTroopsTimer>(timer)) return {"heal_icon", true, false, false, false, true};
    if (As<DailyQuestTimer>(timer) || As<AllianceQuestTimer>(timer) || As<VipQuestTimer>(timer))
        return {"quest_icon", false, false, false, false, true};
    if (As<UpgradeHeroEquipmentTimer>(timer) || As<UpgradeHeroSuppliesTimer>(timer))
        return {"construction_icon", true, false, false, false, true};
    // Help and free stay unset for marches, so a bar that was never bound before keeps its member
    // defaults, both false. Only type 14 disables the speed-up button.
    if (const auto* march = As<MarchTimer>(timer))
        return {MarchIcon(march->MarchType()), std::nullopt, std::nullopt, false,
                march->MarchType() == 14,      false};
    if (As<GatheringTimer>(timer))
        return {"gather_icon", std::nullopt, std::nullopt, std::nullopt, true, false};
    if (As<StartRallyTimer>(timer)) return {"queue_rally_icon", false, false, true, false, false};
    return {};
}

void SetShown(const engine::Ref<Button>& button, bool shown) {
    // The state is compared first because UpdateTimer calls this every second; SetActive runs only
    // on a real change.
    if (button && button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// An id of 0 means nothing is attached. The id is cleared even when the button is gone, so a stale
// id is never used against a button assigned later.
void Detach(const engine::Ref<Button>& button, engine::widgets::CallbackId& id) {
    if (button && id) button->onClick.Remove(id);
    id = 0;
}

UIQueue* HubQueue() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
}

// The queue's grid laid out now and again in its next frame step.
void RelayoutQueue() {
    GameManager* hub = GameManager::Instance();
    engine::GameObject* display =
        hub && hub->uiComponents ? hub->uiComponents->queueDisplay.get() : nullptr;
    // Without a hub, a queue display or a Grid on it, nothing is laid out.
    if (auto* grid = display ? display->GetComponent<engine::widgets::Grid>() : nullptr) {
        grid->Reposition();
        grid->SetRepositionNow(true);
    }
}

template <typename T>
void RemoveFrom(std::vector<std::shared_ptr<T>>& timers, const QueueTimer* timer) {
    // Matches by address, not by content, and erases at most one entry; a timer that is not in the
    // list leaves it unchanged. Erasing may release the list's share, so the caller has to hold
    // its own while it still uses the timer.
    const auto found = std::find_if(timers.begin(), timers.end(),
                                    [timer](const auto& t) { return t.get() == timer; });
    if (found != timers.end()) timers.erase(found);
}

}  // namespace

// The object that is named, destroyed, or whose parent is hidden. It falls back to this
// component's own object when no progress bar is set.
engine::GameObject& UIQueueTimer::Root() const {
    return progressBar ? progressBar->gameObject() : gameObject();
}

void UIQueueTimer::DisplayTimer(std::shared_ptr<zolt::QueueTimer> timer) {
    m_QueueTimer = std::move(timer);
    if (!m_QueueTimer) {
        CancelInvoke(kUpdate);
        return;
    }
    // Clears only the flag; the idle button and indicator are hidden by the first update.
    idle_ = false;
    Bind();
    // Cancelled before being started again, so that binding a bar twice doesn't leave two
    // repeating updates running.
    CancelInvoke(kUpdate);
    InvokeRepeating(
        std::string(kUpdate), [this] { UpdateTimer(); }, 0.001, 1.0);
}

// Requires a bound timer, since m_QueueTimer is dereferenced unchecked; DisplayTimer returns early
// on null for that reason.
void UIQueueTimer::Bind() {
    const zolt::QueueTimer& timer = *m_QueueTimer;
    if (timerNameLabel) timerNameLabel->SetText(timer.Description().value_or(std::string()));

    // The handlers capture this reference instead of a bare pointer and test it on each tap,
    // because a button may outlive the component.
    engine::Ref<UIQueueTimer> self(this);
    // Two handlers sit on the same button, each with its own id, so both have to be detached
    // before they are added again.
    Detach(freeSpeedUpButton, freeClick_);
    Detach(freeSpeedUpButton, loaderClick_);
    if (freeSpeedUpButton) {
        freeClick_ = freeSpeedUpButton->onClick.Add([self] {
            if (!self || !self->m_QueueTimer) return;
            if (GameManager* hub = GameManager::Instance()) hub->UseFreeSpeedUp(self->m_QueueTimer);
        });
        loaderClick_ = freeSpeedUpButton->onClick.Add([self] {
            if (self) self->EnableLoader();
        });
    }
    Detach(requestHelpButton, helpClick_);
    if (requestHelpButton)
        helpClick_ = requestHelpButton->onClick.Add([self] {
            if (self) self->RequestHelp();
        });
    GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* speedUpWindow =
        hub && hub->uiWindows ? hub->uiWindows->speedUpItems.get() : nullptr;
    // Both buttons open the same speed-up items window. A button without a UIWindowButton is left
    // alone, and the window is null when the hub has none.
    for (const auto* button : {&speedUpButton, &freeVideoAdButton})
        if (*button)
            if (auto* opener = (*button)->gameObject().GetComponent<UIWindowButton>()) {
                opener->window = speedUpWindow;
                opener->action = UIWindowButton::Action::Show;
            }

    const KindRow row = RowOf(timer);
    if (row.icon) SetIconSprite(*row.icon);
    if (row.help) m_HasHelpRequest = *row.help;
    if (row.free) m_HasFreeSpeedUp = *row.free;
    if (row.details) m_HasDetailsButton = *row.details;
    // Set in both directions, so a bar last bound to a gathering gets its button enabled again
    // when it is bound to a construction.
    if (speedUpButton) speedUpButton->SetIsEnabled(!row.speedUpDisabled);
    // The handler goes in through Set, so there is no id to detach. It also stays in place when
    // the bar is later bound to another kind, which is why OpenRallyDetails checks the class
    // again.
    if (As<StartRallyTimer>(timer) && detailsButton)
        detailsButton->onClick.Set([self] {
            if (self) self->OpenRallyDetails();
        });

    Detach(speedUpButton, speedUpClick_);
    Detach(freeVideoAdButton, videoClick_);
    // Reads the bound timer at the moment of the tap, not the one present when the handler was
    // attached.
    const auto handOver = [self] {
        if (self) self->SetTimerForSpeedupWindow();
    };
    if (speedUpButton) speedUpClick_ = speedUpButton->onClick.Add(handOver);
    if (freeVideoAdButton) videoClick_ = freeVideoAdButton->onClick.Add(handOver);
    canShowVideoAdIndicator = row.video;
}

void UIQueueTimer::UpdateTimer() {
    // Also covers an update called with no timer bound: End then still plays its sound and fires
    // the tick, passing null.
    if (!m_QueueTimer || m_QueueTimer->TimeLeft() <= 0) {
        End();
        return;
    }
    const zolt::QueueTimer& timer = *m_QueueTimer;
    SetShown(idleButton, false);
    SetShown(idleIndicator, false);

    const Game& game = Game::Instance();
    const std::int32_t left = timer.TimeLeft();
    const std::uint32_t freeWindow =
        VIPState::FreeSpeedUpWindow(game.VipState.get(), Game::VIPLevels);
    const bool canShowVideo = VideoAdHandler::CanShowVideoAd();
    const char* fill = kDefaultFill;
    // The bound is inclusive: with a free window of 300 seconds, 300 left qualifies and 301 does
    // not.
    if (m_HasFreeSpeedUp && static_cast<std::uint32_t>(left) <= freeWindow) {
        fill = kFreeFill;
        SetShown(freeSpeedUpButton, true);
        SetShown(speedUpButton, false);
        SetShown(requestHelpButton, false);
        SetShown(freeVideoAdButton, false);
        if (freeSpeedUpButton) {
            queueTimerState = TimerState::FreeSpeedUp;
            if (const auto* construction = As<UpgradeBuildingTimer>(timer)) {
                const int tile = construction->TileId();
                const auto& building = GameManager::currentlyBuildingTileId;
                // The tile must be listed as under construction and lie inside cityTiles. The cast
                // turns a negative id into a huge index, which fails the size check before
                // cityTiles is indexed.
                if (std::find(building.begin(), building.end(), tile) != building.end() &&
                    static_cast<std::size_t>(tile) < GameManager::cityTiles.size() &&
                    GameManager::cityTiles[static_cast<std::size_t>(tile)] &&
                    CityViewHooks::SetFreeButton)
                    CityViewHooks::SetFreeButton(
                        *GameManager::cityTiles[static_cast<std::size_t>(tile)], true);
            }
        }
        Rename("1");
    } else if (m_HasHelpRequest && !timer.isHelpRequested() && game.User &&
               game.User->IsInAlliance()) {
        fill = kHelpFill;
        SetShown(requestHelpButton, true);
        if (requestHelpButton) requestHelpButton->SetIsEnabled(true);
        SetShown(freeSpeedUpButton, false);
        SetShown(speedUpButton, false);
        SetShown(freeVideoAdButton, false);
        if (requestHelpButton) queueTimerState = TimerState::Help;
        Rename("2");
    } else if (left < game.VideoAdsMinTimer && canShowVideo && canShowVideoAdIndicator &&
               shouldShowVideoIndicator) {
        fill = kVideoFill;
        SetShown(freeVideoAdButton, true);
        SetShown(speedUpButton, false);
        SetShown(requestHelpButton, false);
        SetShown(freeSpeedUpButton, false);
        if (freeSpeedUpButton) queueTimerState = TimerState::Default;
        Rename("3");
    } else {
        SetShown(speedUpButton, true);
        SetShown(freeSpeedUpButton, false);
        SetShown(requestHelpButton, false);
        SetShown(freeVideoAdButton, false);
        if (speedUpButton) queueTimerState = TimerState::Default;
        const std::string& name = Root().name();
        // Only a bar leaving help or video is renamed. One that leaves "2" with 754 seconds to go
        // becomes "754" and keeps that name on the next updates, so the grid isn't laid out again
        // each second.
        if (name == "2" || name == "3") Rename(std::to_string(left));
    }
    if (foregroundBar && foregroundBar->spriteName() != fill) foregroundBar->SetSpriteName(fill);

    // Has to follow the state choice: a rally start has neither help, free finish nor video, so it
    // lands in the default branch, which has just shown the speed-up button that is replaced here.
    if (As<StartRallyTimer>(timer) && detailsButton) {
        if (m_HasDetailsButton) {
            SetShown(speedUpButton, false);
            SetShown(detailsButton, true);
        } else {
            SetShown(detailsButton, false);
        }
    }

    const std::int32_t full = timer.RealTime();
    // A timer of no length shows an empty fill.
    const float progress =
        full > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(full) : 0.0f;
    if (progressBar) progressBar->SetValue(progress);
    if (progressBarLabel) progressBarLabel->SetText(Utils::FormatTime(static_cast<float>(left)));

    // The tick may unbind the bar; the timer is held for the call.
    const std::shared_ptr<zolt::QueueTimer> held = m_QueueTimer;
    QueueTick.Invoke(held);

    // Decided after the tick, so a handler that changes shouldShowVideoIndicator affects the
    // marker in this same update. canShowVideo is still the value read before the tick.
    if (videoAd) {
        const bool marker =
            shouldShowVideoIndicator && queueTimerState == TimerState::Default && canShowVideo;
        if (videoAd->gameObject().activeSelf() != marker) videoAd->gameObject().SetActive(marker);
        if (timerNameLabel) {
            // The deeper inset moves the name's right edge in by 32 units to leave room for the
            // marker; anchors are recomputed only when the inset changes.
            const int inset = marker ? -42 : -10;
            if (timerNameLabel->rightAnchor.absolute != inset) {
                timerNameLabel->rightAnchor.absolute = inset;
                timerNameLabel->UpdateAnchors();
            }
        }
    }
}

// The repetition is cancelled first, so the ending runs once per binding. m_QueueTimer is not
// cleared, and QueueTimer() goes on returning the ended timer.
void UIQueueTimer::End() {
    CancelInvoke(kUpdate);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayTaskCompletionSound();
    if (!isDisplayOnly) {
        Object::Destroy(&Root());
        if (UIQueue* queue = HubQueue()) queue->CheckActiveProgressBars();
    } else if (engine::GameObject* holder = Root().parent(); holder && holder->activeSelf()) {
        holder->SetActive(false);
    }
    RelayoutQueue();
    // Copied before the tick: a handler may bind another timer to the bar, yet the list cleanup
    // below must still act on the one that ended. The copy also keeps it alive while its list
    // entry is erased.
    const std::shared_ptr<zolt::QueueTimer> ended = m_QueueTimer;
    QueueTick.Invoke(ended);
    if (!ended) return;
    Game& game = Game::Instance();
    if (As<MarchTimer>(*ended))
        RemoveFrom(game.MarchTimers, ended.get());
    else if (As<StartRallyTimer>(*ended))
        RemoveFrom(game.StartRallyTimers, ended.get());
    else if (As<GatheringTimer>(*ended))
        RemoveFrom(game.GatheringTimers, ended.get());
}

void UIQueueTimer::Rename(const std::string& name) {
    // A window's bar keeps the name its window gave it; the onboarding's bar keeps "0".
    if (isDisplayOnly) return;
    engine::GameObject& root = Root();
    // An unchanged name returns before the relayout, which matters because a bar in the free, help
    // or video state asks for its name on every update.
    if (root.name() == name || root.name() == "0") return;
    root.SetName(name);
    RelayoutQueue();
}

// Neither unbinds the timer nor stops the updates. On a bar that is still updating, the next
// update hides the idle button and indicator again, so unbind with DisplayTimer(nullptr) first.
void UIQueueTimer::SetProgressBarIdle(const std::string& buttonLabel) {
    idle_ = true;
    if (progressBarLabel) progressBarLabel->gameObject().SetActive(false);
    if (videoAd) videoAd->gameObject().SetActive(false);
    SetShown(idleButton, true);
    if (idleButtonLabel) idleButtonLabel->SetText(buttonLabel);
    SetShown(idleIndicator, true);
}

void UIQueueTimer::SetIconSprite(const std::string& spriteName) {
    if (!iconSprite) return;
    iconSprite->SetSpriteName(spriteName);
    // Also reveals an icon whose object was inactive.
    iconSprite->gameObject().SetActive(true);
}

void UIQueueTimer::EnableLoader() {
    if (loader) loader->SetActive(true);
}

void UIQueueTimer::RequestHelp() {
    // The help handler stays attached after an unbind, so a tap may find no timer.
    if (!m_QueueTimer) return;
    if (GameManager* hub = GameManager::Instance()) hub->RequestHelp(m_QueueTimer);
}

void UIQueueTimer::SetTimerForSpeedupWindow() {
    // Passes on whatever is bound, including null after an unbind; an unset hook makes the tap do
    // nothing here.
    if (QueueHooks::SetSpeedUpTimer) QueueHooks::SetSpeedUpTimer(m_QueueTimer);
}

void UIQueueTimer::OpenRallyDetails() {
    const auto* start = m_QueueTimer ? As<StartRallyTimer>(*m_QueueTimer) : nullptr;
    // Nothing opens until the start timer carries its rally.
    if (!start || !start->ActiveRally) return;
    if (QueueHooks::OpenRallyDetailsByID)
        QueueHooks::OpenRallyDetailsByID(start->ActiveRally->ID, start->ActiveRally);
}

void UIQueueTimer::Describe(std::string& line) const {
    line += " [queue timer ";
    // The video offer has no state of its own and prints as "Default"; " video" says that the bar
    // was chosen for the offer, not that the offer is showing.
    line += queueTimerState == TimerState::FreeSpeedUp ? "FreeSpeedUp"
            : queueTimerState == TimerState::Help      ? "Help"
                                                       : "Default";
    if (shouldShowVideoIndicator) line += " video";
    if (idle_) line += " idle";
    if (isDisplayOnly) line += " display";
    line += ']';
}

}  // namespace zolt
