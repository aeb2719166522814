/*
 * Shows the daily reward calendar and collects today's reward. On enabling, the buttons are
 * chosen, the calendar becomes tiles, Set gives each tile its look, and a like or video mark found
 * in the preferences starts its collect. The tap, the closing, the like and the video all send
 * their request through Sending, whose collectInFlight flag keeps a second one from starting
 * before the reply. A successful reply animates the tile and closes the window after a pause; a
 * failed one hides it at once.
 */
#include "quests/UIDailyRewardsModal.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "quests/QuestHooks.h"
#include "quests/UIDailyReward.h"
#include "services/ServiceSettings.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <string>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Log;
using engine::Preferences;
namespace w = engine::widgets;

// Null when the bar, the named object or its button is missing; callers test the result before
// use.
w::Button* ButtonIn(GameObject* bar, std::string_view name) {
    GameObject* found = bar ? bar->FindDescendant(name) : nullptr;
    return found ? found->GetComponent<w::Button>() : nullptr;
}

// Takes the watched video's mark for a collect: whether there was one.
bool TakeVideoKey() {
    if (!Preferences::HasKey(UIDailyRewardsModal::kVideoKey)) return false;
    Preferences::DeleteKey(UIDailyRewardsModal::kVideoKey);
    return true;
}

// A collect that never reached the server (code 0) leaves the watched video to the next try.
void KeepVideoKeyIfUnsent(bool video, int code) {
    if (!video || code != 0) return;
    Preferences::SetString(UIDailyRewardsModal::kVideoKey, "");
    Preferences::Save();
    Log::Info("daily rewards: the collect was not sent; the watched video is kept for the next try");
}

}  // namespace

void UIDailyRewardsModal::OnEnable() {
    isActive = true;
    // The order matters: Set uses the buttons and the like flag chosen here, and Fill takes its
    // slot numbers from the size of rewardItems, which must start empty.
    SetButtons();
    ClearTiles();
    rewardItems.clear();
    Fill();
    Set();
    // With both marks present both routines start, but each waits for the end of the frame and
    // then tests collectInFlight, so the one that resumes second sends nothing.
    if (Preferences::HasKey(kLikeKey)) StartRoutine(ICollectFacebookLikeReward());
    if (Preferences::HasKey(kVideoKey)) CollectVideoAdReward();
}

void UIDailyRewardsModal::OnDisable() {
    isActive = false;
    // Reset here because StopAllRoutines can end the video routine before it does so itself.
    // collectInFlight is left alone: a request already sent goes on, and its reply clears the
    // flag.
    isRunningDailyReward = false;
    StopAllRoutines();
    ClearTiles();
}

void UIDailyRewardsModal::ClearTiles() {
    rewards = {};
    itemToCollect = nullptr;
    rewardToCollect = nullptr;
    if (!grid) return;
    GameObject& list = grid->gameObject();
    // The children are listed first, so that destroying them cannot disturb the walk by index.
    std::vector<GameObject*> old;
    for (std::size_t i = 0; i < list.childCount(); ++i) old.push_back(list.GetChild(i));
    for (GameObject* tile : old) {
        // Hidden at once, whenever the destruction itself takes effect.
        tile->SetActive(false);
        engine::Object::Destroy(tile);
    }
}

// Fills rewardItems and rewards side by side: the same index means the same day in both, which Set
// relies on. A day whose tile could not be made keeps its slot with a null tile.
void UIDailyRewardsModal::Fill() {
    const Game& game = Game::Instance();
    const engine::Json* calendar = game.DailyRewards.get();
    if (!calendar || !calendar->IsArray() || calendar->Elements().empty()) {
        Log::Warning("daily rewards: the calendar is empty; no day is shown");
        return;
    }
    std::size_t skipped = 0;
    for (const engine::Json& entry : calendar->Elements()) {
        if (!entry.IsObject()) {
            Log::Warning("daily rewards: a calendar entry is {}, not a day; skipped",
                         entry.Write());
            continue;
        }
        std::int32_t day = 0;
        std::string itemId;
        ReadField(entry, "day", day);
        ReadField(entry, "itemId", itemId);
        // Tested before the limit, so a repeated day does not count as skipped. Days 1, 2, 2, 3
        // fill slots 0, 1 and 2 with days 1, 2 and 3.
        const bool repeated = std::any_of(rewardItems.begin(), rewardItems.end(),
                                          [day](const auto& known) { return known.first == day; });
        if (repeated) {
            Log::Warning("daily rewards: day {} comes again; its first reward is kept", day);
            continue;
        }
        // Keeps the slot index below kMaxDays. The loop still goes on, to count the days left out
        // for the warning.
        if (rewardItems.size() >= kMaxDays) {
            ++skipped;
            continue;
        }
        std::shared_ptr<Item> item = game.Items ? game.Items->GetItem(itemId) : nullptr;
        // The day is kept without its item, so the days after it do not move up a place.
        if (!item)
            Log::Warning("daily rewards: day {} gives item \"{}\", which the catalogue lacks", day,
                         itemId);
        const std::size_t slot = rewardItems.size();
        rewardItems.emplace_back(day, std::move(item));
        UIDailyReward* tile = AddDailyReward(rewardTemplate);
        if (tile) tile->gameObject().SetName("Day: " + std::to_string(day));
        rewards[slot] = tile;
    }
    if (skipped > 0)
        Log::Warning("daily rewards: the calendar holds {} days more than the {} shown", skipped,
                     kMaxDays);
    if (grid) grid->Reposition();
}

UIDailyReward* UIDailyRewardsModal::AddDailyReward(const SceneTemplate& tile) {
    if (!grid || !tile) return nullptr;
    GameObject* copy = tile(grid->gameObject());
    // Inactive objects are searched too, so the tile is found even if the template's copy starts
    // switched off.
    return copy ? copy->GetComponentInChildren<UIDailyReward>(engine::Inactive::Include) : nullptr;
}

// Null means either a day that is not in the calendar or a day whose item the catalogue lacks.
std::shared_ptr<Item> UIDailyRewardsModal::GetRewardForDay(std::int32_t day) const {
    for (const auto& [known, item] : rewardItems)
        if (known == day) return item;
    return nullptr;
}

// Both bars use the same button names, so the buttons must be looked up in the bar being shown.
// With two buttons likeButton is null, which EnableButtons passes over.
void UIDailyRewardsModal::SetButtons() {
    shouldShowFacebookLike = GameManager::shouldShowFacebookLike;
    if (threeButtons) threeButtons->SetActive(shouldShowFacebookLike);
    if (twoButtons) twoButtons->SetActive(!shouldShowFacebookLike);
    GameObject* bar = shouldShowFacebookLike ? threeButtons.get() : twoButtons.get();
    collectButton = ButtonIn(bar, "Collect Button");
    videoAdButton = ButtonIn(bar, "Video Ad Button");
    likeButton = shouldShowFacebookLike ? ButtonIn(bar, "Like Button") : nullptr;
}

void UIDailyRewardsModal::EnableButtons(bool enabled) {
    for (const auto* button : {&collectButton, &videoAdButton, &likeButton})
        if (*button) (*button)->SetIsEnabled(enabled);
}

// Gives each tile its look and the day number on its label, which counts days in a row and not
// calendar days. Past days count up from a; today and the days after it go on from a while the
// reward is available, else from b. With today on day 3, a at 2 and b at 3, a drops to 1, days 1
// and 2 are labelled 1 and 2, today 3 and day 4 gets 4, whether today is collected or not.
void UIDailyRewardsModal::Set() {
    const Game& game = Game::Instance();
    const bool available = game.isDailyBonusAvailable;
    isCollected = !available;
    EnableButtons(available);
    std::int32_t a = game.CurrentDayInARowForDailyReward;
    std::int32_t b = game.CurrentDayInARow;
    const std::int32_t today = game.CurrentRewardToBeCollectedForDailyReward;
    if (!rewardItems.empty() && rewardItems.front().first == today) {
        if (daysInARowText) daysInARowText->SetText(ScriptLocalization::DailyRewardsInfoText());
    } else {
        if (daysInARowText)
            daysInARowText->SetText(
                ScriptLocalization::Replace(ScriptLocalization::DailyRewardsDaysInARow(), "{DAYS}",
                                            std::to_string(b) + " " + ScriptLocalization::Days()));
        --a;
    }
    // Turns true at the first entry equal to today. If today is not in the calendar, all tiles
    // look collected and itemToCollect and rewardToCollect stay null.
    bool pastToday = false;
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        const auto& [day, item] = rewardItems[i];
        UIDailyReward* tile = rewards[i].get();
        if (!pastToday && day == today) {
            pastToday = true;
            itemToCollect = item;
            rewardToCollect = tile;
            if (doubleRewardText)
                doubleRewardText->SetText(ScriptLocalization::Translate(
                    shouldShowFacebookLike ? "DailyRewardLikeFacebookWatchAdInfo"
                                           : "DailyRewardWatchAdInfo"));
            if (!tile) continue;
            if (available)
                tile->SetToCollect(item, a++);
            else
                tile->SetCollected(item, b++);
        } else if (!pastToday) {
            if (tile) tile->SetCollected(item, a);
            ++a;
        } else {
            // Goes on with the counter that today's tile used, so the numbers run on without a
            // gap.
            std::int32_t& counter = available ? a : b;
            if (tile) tile->SetLocked(item, counter);
            ++counter;
        }
    }
}

// Wraps a reply handler and marks a collect as under way. It is called while the arguments of
// CollectDailyBonus are built, so the flag is set before the request starts. The handler runs even
// if the window is gone by then, which is why each handler tests self on its own.
std::function<void(bool, int)> UIDailyRewardsModal::Sending(std::function<void(bool, int)> done) {
    collectInFlight = true;
    return [self = engine::Ref<UIDailyRewardsModal>(this), done = std::move(done)](bool collected,
                                                                                  int code) {
        if (self) self->collectInFlight = false;
        done(collected, code);
    };
}

void UIDailyRewardsModal::CollectDailyReward() {
    GameManager* hub = GameManager::Instance();
    const bool available = Game::Instance().isDailyBonusAvailable;
    isCollected = !available;
    if (!available || !hub || collectInFlight) return;
    EnableButtons(false);
    // The mark is used up before sending. A failure with a code other than 0 does not bring it
    // back; code 0 does.
    const bool video = TakeVideoKey();
    engine::Ref<UIDailyRewardsModal> self(this);
    hub->CollectDailyBonus(
        Sending([self, video](bool collected, int code) {
            if (collected) {
                if (video) Game::Instance().isDailyBonusAvailable = false;
                if (self) self->AnimateAndClose(video);
                return;
            }
            KeepVideoKeyIfUnsent(video, code);
            if (self) self->Hide();
        }),
        video, false, false);
}

void UIDailyRewardsModal::CloseAndCollectDailyReward() {
    GameManager* hub = GameManager::Instance();
    const bool available = Game::Instance().isDailyBonusAvailable;
    isCollected = !available;
    // The collect on its way already takes the reward; its reply closes the window.
    if (collectInFlight) return;
    // With nothing to collect, closing needs no request and happens at once.
    if (!available || !hub) return Hide();
    EnableButtons(false);
    const bool video = TakeVideoKey();
    engine::Ref<UIDailyRewardsModal> self(this);
    hub->CollectDailyBonus(
        Sending([self, video](bool collected, int code) {
            if (collected) {
                // Cleared here as well as in AnimateAndClose, so it also holds when the window is
                // gone before the reply.
                Game::Instance().isDailyBonusAvailable = false;
                if (self) self->AnimateAndClose(video);
                return;
            }
            KeepVideoKeyIfUnsent(video, code);
            if (self) self->Hide();
        }),
        video, false, !video);
}

void UIDailyRewardsModal::ShowVideoAd() {
    ActionExtensions::Fire(QuestHooks::ShowDailyRewardVideoAd);
}

void UIDailyRewardsModal::LikeDailyReward() {
    // Saved before the page opens, so the mark is there even if the player does not return to this
    // run. The next OnEnable finds it and starts the collect.
    Preferences::SetString(kLikeKey, "clicked");
    Preferences::Save();
    const std::string& page = ServiceSettings::Instance().DailyRewardLikePage;
    if (page.empty())
        Log::Warning("daily rewards: no social page is set to open");
    else
        Utils::OpenUrl(page);
}

void UIDailyRewardsModal::CollectVideoAdReward() {
    // Stops a second routine from starting while the first waits for the end of the frame or for
    // its reply.
    if (isRunningDailyReward) return;
    StartRoutine(ICollectVideoAdReward());
}

engine::Routine UIDailyRewardsModal::ICollectVideoAdReward() {
    isRunningDailyReward = true;
    co_await engine::EndOfFrame();
    GameManager* hub = GameManager::Instance();
    // Tested after the wait, since the bonus may have been collected or another request sent in
    // the meantime.
    if (!hub || !Preferences::HasKey(kVideoKey) || !Game::Instance().isDailyBonusAvailable ||
        collectInFlight) {
        isRunningDailyReward = false;
        co_return;
    }
    EnableButtons(false);
    engine::Ref<UIDailyRewardsModal> self(this);
    hub->CollectDailyBonus(
        Sending([self](bool collected, int) {
            if (!self) return;
            if (collected) {
                // Here the mark is deleted only on success, so after a failed try the next showing
                // collects again.
                Preferences::DeleteKey(kVideoKey);
                self->AnimateAndClose(true);
            } else {
                self->Hide();
            }
            self->isRunningDailyReward = false;
        }),
        true, false, false);
}

void UIDailyRewardsModal::CollectFacebookLikeReward() {
    StartRoutine(ICollectFacebookLikeReward());
}

engine::Routine UIDailyRewardsModal::ICollectFacebookLikeReward() {
    co_await engine::EndOfFrame();
    GameManager* hub = GameManager::Instance();
    if (!hub || !Game::Instance().isDailyBonusAvailable || collectInFlight) co_return;
    EnableButtons(false);
    engine::Ref<UIDailyRewardsModal> self(this);
    hub->CollectDailyBonus(
        Sending([self](bool collected, int) {
            if (collected) {
                // As with the video, a failed collect leaves the mark for the next showing.
                Preferences::DeleteKey(kLikeKey);
                Preferences::Save();
                if (self) self->AnimateAndClose(true);
            } else if (self) {
                self->Hide();
            }
        }),
        false, true, false);
}

void UIDailyRewardsModal::AnimateAndClose(bool isDoubleReward) {
    // The server has given the reward: it is not offered again until the next login data.
    Game::Instance().isDailyBonusAvailable = false;
    // An inactive window has nothing to animate and no routine to run; the bonus is already marked
    // as taken above.
    if (!gameObject().activeInHierarchy()) return;
    AnimateCollectSucces(isDoubleReward);
    StartRoutine(CloseDailyRewardsWindow());
}

void UIDailyRewardsModal::AnimateCollectSucces(bool isDoubleReward) {
    // Without a tile for today only the animation is left out; the window still closes after its
    // pause.
    if (!gameObject().activeInHierarchy() || !rewardToCollect) return;
    rewardToCollect->AnimateCollect(isDoubleReward);
}

engine::Routine UIDailyRewardsModal::CloseDailyRewardsWindow() {
    co_await engine::Seconds(kCloseSeconds);
    co_await engine::EndOfFrame();
    Hide();
}

void UIDailyRewardsModal::Hide() {
    auto* panel = gameObject().GetComponent<w::Panel>();
    // UIWindow is asked to hide the panel only if it is the current window; otherwise the object
    // is just switched off, and the window that is current stays so.
    if (panel && UIWindow::current() == panel)
        UIWindow::Hide(panel);
    else
        gameObject().SetActive(false);
}

}  // namespace zolt
