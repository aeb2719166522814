/*
 * Draws the quests menu in one pass and then lets a repeating tick keep its labels moving.
 * `Refresh` sets the marks, binds the entries' clicks and takes the three second counters;
 * `UpdateTimers` only counts those down and compares the clock with `startTime`, so a changed
 * quest list shows at the next `Refresh`, not at a tick. The click ids carry over from one pass to
 * the next, since an entry's old action must go before a new one is added. `Install` puts the menu
 * behind hooks that look it up through the hub at each call.
 */
#include "quests/UIRecommendedQuests.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/VipLevel.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "core/SocialHooks.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "quests/CityQuest.h"
#include "quests/DailyTask.h"
#include "quests/QuestHooks.h"
#include "quests/TimedQuestWindow.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace zolt {

namespace {

namespace w = engine::widgets;
using std::chrono::duration_cast;
using std::chrono::seconds;

// The first tick comes almost at once, so the labels need not wait a full second for their text.
constexpr double kTimersDelay = 0.001;
constexpr double kTimersRepeat = 1.0;

// Something ready: the tick shows and the arrow hides; otherwise the other way round.
void Mark(const engine::Ref<w::Sprite>& tick, const engine::Ref<w::Sprite>& arrow, bool ready) {
    if (tick) tick->gameObject().SetActive(ready);
    if (arrow) arrow->gameObject().SetActive(!ready);
}

// A timed list is ready when a quest is completed, or when there is one and the player's VIP
// completes the kind by itself.
template <typename Quest>
bool TimedReady(const std::vector<std::shared_ptr<Quest>>& list, bool autoCompletes) {
    // An empty list is not ready even when the VIP level completes the kind by itself; with one
    // entry or more that flag decides without a look at any status.
    if (!list.empty() && autoCompletes) return true;
    return std::any_of(list.begin(), list.end(), [](const auto& quest) {
        return quest && quest->QuestStatus == Quest::Status::Completed;
    });
}

std::int32_t SecondsUntil(DateTime when) {
    // The cast drops the fraction: 90.7 s left gives 90. A date already past gives a negative
    // number, which `CountDown` shows as empty text.
    const auto left = duration_cast<seconds>(when - Utils::UtcNow()).count();
    // Clamped before the narrowing, as a date more than about 68 years away would not fit 32 bits.
    return static_cast<std::int32_t>(
        std::clamp<long long>(left, INT32_MIN, INT32_MAX));
}

// Rounds down to the start of the UTC day: 17:20 gives 00:00 of the same date.
DateTime Midnight(DateTime at) {
    return std::chrono::floor<std::chrono::days>(at);
}

// The refresh countdown, empty once the time has passed; the seconds go down by one.
void CountDown(const engine::Ref<w::Label>& label, std::int32_t& secondsLeft) {
    // The text is set before the step down, so a counter of 2 shows 2, then 1, then nothing. The
    // counter moves on without a label too, and stops at 0.
    if (label) label->SetText(secondsLeft < 1 ? "" : quests::RefreshCountdownText(secondsLeft));
    if (secondsLeft >= 1) --secondsLeft;
}

}  // namespace

void UIRecommendedQuests::Awake() {
    // Needed before the first tick: from the zero default, `UpdateTimers` would find the day long
    // over and ask for a reset.
    startTime = Midnight(Utils::UtcNow());
}

void UIRecommendedQuests::TakeEntryButtons() {
    // Looked up only while the button is not held yet, so an entry that is absent now is tried
    // again at the next refresh.
    if (allianceQuests && !allianceQuestsButton) {
        allianceQuestsButton = allianceQuests->GetComponent<w::Button>();
        allianceQuestsWindowButton = allianceQuests->GetComponent<UIWindowButton>();
    }
    if (VIPQuests && !vipQuestsButton) {
        vipQuestsButton = VIPQuests->GetComponent<w::Button>();
        vipQuestsWindowButton = VIPQuests->GetComponent<UIWindowButton>();
    }
}

void UIRecommendedQuests::Refresh() {
    GameManager* hub = GameManager::Instance();
    // Without the hub nothing is drawn and no tick is started; a later refresh does the whole
    // work.
    if (!hub) return;
    TakeEntryButtons();
    bool dailyFlag = false;
    bool allianceFlag = false;
    bool vipFlag = false;
    const bool vipActive = quests::IsVipActive();
    // The flags stay false while VIP is not running, whatever the level grants, so then only a
    // completed quest makes a timed list ready.
    if (vipActive) {
        if (const VipLevel* level = quests::PlayerVipLevel(quests::VipLookup::Logged)) {
            dailyFlag = level->AutoCompleteDailyQuests;
            allianceFlag = level->AutoCompleteAllianceQuests;
            vipFlag = level->AutoCompleteVipQuests;
        }
    }
    Mark(checkIconEmpireQuests, arrowCityQuests,
         std::any_of(hub->cityQuests.begin(), hub->cityQuests.end(), [](const auto& quest) {
             return quest && quest->GetQuestCategory() == CityQuest::Category::Completed;
         }));
    Mark(checkIconDailyQuests, arrowDailyQuests, TimedReady(hub->dailyQuests, dailyFlag));
    Mark(checkIconDailyTasks, arrowDailyTasks,
         std::any_of(hub->dailyTasks.begin(), hub->dailyTasks.end(),
                     [](const auto& task) { return task && task->IsAvailableForCollect(); }));
    SetAllianceEntry(allianceFlag);
    SetVipEntry(vipFlag, vipActive);

    // `Refresh` also runs while the menu is shown, with the tick already going; a second repeat
    // would take two seconds off the counters each second.
    if (!IsInvoking(kTimersInvoke)) {
        engine::Ref<UIRecommendedQuests> self(this);
        InvokeRepeating(
            kTimersInvoke,
            [self] {
                if (self) self->UpdateTimers();
            },
            kTimersDelay, kTimersRepeat);
    }
    // Taken anew each time, because the counters stand still while the menu is disabled.
    dailyQuestSecondsLeftTillRefresh = SecondsUntil(GameManager::dateForDailyQuestsRefresh);
    allianceQuestSecondsLeftTillRefresh = SecondsUntil(GameManager::dateForAllianceQuestsRefresh);
    vipQuestSecondsLeftTillRefresh = SecondsUntil(GameManager::dateForVipQuestsRefresh);
}

void UIRecommendedQuests::SetAllianceEntry(bool flag) {
    GameManager* hub = GameManager::Instance();
    const auto& user = Game::Instance().User;
    // The action of the pass before is removed first; otherwise every refresh would add one more
    // and a single press would launch the window several times. The id goes back to 0 so that it
    // is removed just once.
    if (allianceQuestsButton && allianceClick_) {
        allianceQuestsButton->onClick.Remove(allianceClick_);
        allianceClick_ = 0;
    }
    if (user && user->IsInAlliance()) {
        // Switched on again because an earlier pass without an alliance may have switched it off.
        if (allianceQuestsWindowButton) allianceQuestsWindowButton->SetEnabled(true);
        Mark(checkIconAllianceQuests, arrowAllianceQuests, TimedReady(hub->allianceQuests, flag));
        return;
    }
    // The marks keep their earlier state: the entry leads to the alliances instead.
    if (allianceQuestsWindowButton) allianceQuestsWindowButton->SetEnabled(false);
    if (allianceQuestsButton)
        allianceClick_ = allianceQuestsButton->onClick.Add([] {
            if (GameManager* current = GameManager::Instance())
                current->LaunchJoinAllianceOrAllianceWindow();
        });
}

void UIRecommendedQuests::SetVipEntry(bool flag, bool vipActive) {
    GameManager* hub = GameManager::Instance();
    // Unlike the alliance marks, these are set before the VIP state is looked at, so a completed
    // quest still shows its tick after VIP has run out.
    Mark(checkIconVIPQuests, arrowVipQuests, TimedReady(hub->vipQuests, flag));
    if (vipQuestsButton && vipClick_) {
        vipQuestsButton->onClick.Remove(vipClick_);
        vipClick_ = 0;
    }
    if (vipActive) {
        if (vipQuestsWindowButton)
            vipQuestsWindowButton->window = hub->uiWindows ? hub->uiWindows->empireQuests : nullptr;
        return;
    }
    // With no window set, the press is left to the action added below, which launches the VIP
    // activation.
    if (vipQuestsWindowButton) vipQuestsWindowButton->window = nullptr;
    if (vipQuestsButton)
        vipClick_ = vipQuestsButton->onClick.Add([] {
            if (GameManager* current = GameManager::Instance()) current->LaunchActivateVIPWindow();
        });
}

void UIRecommendedQuests::UpdateTimers() {
    // The three countdowns come before the returns below, so they also move on in the tick that
    // asks for a reset and when the translation is missing.
    CountDown(dailyQuestsTimeLeftLabel, dailyQuestSecondsLeftTillRefresh);
    CountDown(allianceQuestsTimeLeftLabel, allianceQuestSecondsLeftTillRefresh);
    CountDown(vipQuestsTimeLeftLabel, vipQuestSecondsLeftTillRefresh);

    const DateTime now = Utils::UtcNow() + Game::Instance().TimeOffset();
    const DateTime reset = startTime + std::chrono::days(1);
    if (now > reset) {
        // Moving `startTime` keeps the next tick from asking again. With a clock offset of 0 and a
        // day begun on Monday at 00:00, the first tick past Tuesday 00:00 asks for the reset, and
        // the next one falls due a day after that tick.
        startTime = Utils::UtcNow();
        if (GameManager* hub = GameManager::Instance()) hub->StartRoutine(hub->IResetDailyTasks());
        return;
    }
    std::string text;
    if (!engine::LocalizationManager::Instance().TryGetTranslation(
            ScriptTerms::DailyTasksRefreshTimer, text))
        return;
    // `now` is not past `reset` here, so the time shown is never negative; 59.8 s left is shown as
    // 59.
    if (dailyTasksTimeLeftLabel)
        dailyTasksTimeLeftLabel->SetText(ScriptLocalization::Replace(
            text, "{TIME}",
            Utils::FormatTime(static_cast<float>(duration_cast<seconds>(reset - now).count()))));
}

void UIRecommendedQuests::OnDisable() {
    // The next enabling finds no repeat running and `Refresh` starts a new one.
    CancelInvoke(kTimersInvoke);
}

void UIRecommendedQuests::Install() {
    QuestHooks::RefreshRecommendedQuests = [] {
        GameManager* hub = GameManager::Instance();
        UIRecommendedQuests* menu =
            hub && hub->uiScripts ? hub->uiScripts->uiRecommendedQuests.get() : nullptr;
        // An inactive menu can skip this call, since enabling it refreshes it anyway.
        if (menu && menu->isActiveAndEnabled()) menu->Refresh();
    };
    // A login without VIP quests: their entry takes no touches.
    SocialHooks::DisableVipQuestsEntry = [] {
        // Unlike the refresh above, this reaches the entry even while the menu is inactive.
        GameManager* hub = GameManager::Instance();
        UIRecommendedQuests* menu =
            hub && hub->uiScripts ? hub->uiScripts->uiRecommendedQuests.get() : nullptr;
        engine::GameObject* entry = menu ? menu->VIPQuests.get() : nullptr;
        if (auto* touches = entry ? entry->GetComponent<engine::widgets::BoxCollider>() : nullptr)
            touches->SetEnabled(false);
    };
}

}  // namespace zolt
