// `UIDailyRewardsModal`: the daily login reward calendar (the hub's
// `uiScripts.uiDailyRewardsModal`, on the window `UIWindows.dailyRewardsModal`). Each time it is
// shown it is rebuilt from the login data of `Game`: one tile per calendar day, those before
// today's reward collected, today's to collect (or collected), the later ones locked, with the
// day labels counted from the player's days in a row. Today's reward is collected by the collect
// button or today's tile, and also when the calendar is closed without it; a watched video
// (the preference "videoAdDailyReward") doubles it, and a video watched before the calendar opens
// is collected at once. A collect that succeeds plays on today's tile and closes the calendar 3 s
// later; one that fails hides it (the hub has shown the dialog). A collect that never reached the
// server keeps the watched video for the next try.
//
// The calendar holds at most 30 days; a repeated day keeps its first reward, an item the
// catalogue lacks gives a tile without icon and title, and an empty calendar shows no tile, each
// with one log line. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
}  // namespace engine::widgets

class Item;
class UIDailyReward;

class UIDailyRewardsModal : public engine::Component {
public:
    static constexpr std::size_t kMaxDays = 30;
    static constexpr std::string_view kVideoKey = "videoAdDailyReward";
    static constexpr std::string_view kLikeKey = "dailyRewardLike";
    static constexpr double kCloseSeconds = 3;

    engine::Ref<engine::widgets::Label> daysInARowText;
    engine::Ref<engine::widgets::Label> doubleRewardText;
    engine::Ref<engine::GameObject> threeButtons;  // collect, video and like
    engine::Ref<engine::GameObject> twoButtons;    // collect and video
    engine::Ref<engine::widgets::Grid> grid;
    SceneTemplate rewardTemplate;  // a copy carries a UIDailyReward

    engine::Ref<engine::widgets::Button> collectButton;
    engine::Ref<engine::widgets::Button> videoAdButton;
    engine::Ref<engine::widgets::Button> likeButton;
    std::array<engine::Ref<UIDailyReward>, kMaxDays> rewards;
    // Calendar day to its reward item (null when the catalogue lacks it), in calendar order.
    std::vector<std::pair<std::int32_t, std::shared_ptr<Item>>> rewardItems;
    std::shared_ptr<Item> itemToCollect;
    engine::Ref<UIDailyReward> rewardToCollect;
    bool isCollected = false;
    bool shouldShowFacebookLike = false;
    bool isActive = false;
    bool isRunningDailyReward = false;
    // A collect is on its way to the server: closing sends no second one, and its reply decides
    // what the player sees.
    bool collectInFlight = false;

    void SetButtons();
    void Set();
    // The reward of a calendar day; null when the calendar has no such day.
    std::shared_ptr<Item> GetRewardForDay(std::int32_t day) const;
    UIDailyReward* AddDailyReward(const SceneTemplate& tile);

    void CollectDailyReward();
    void CloseAndCollectDailyReward();
    void ShowVideoAd();
    void LikeDailyReward();
    void CollectVideoAdReward();
    void CollectFacebookLikeReward();
    void AnimateAndClose(bool isDoubleReward);
    void AnimateCollectSucces(bool isDoubleReward);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ICollectVideoAdReward();
    engine::Routine ICollectFacebookLikeReward();
    engine::Routine CloseDailyRewardsWindow();

    void EnableButtons(bool enabled);
    // `done` as the reply's callback of a collect now sent, which first ends `collectInFlight`.
    std::function<void(bool, int)> Sending(std::function<void(bool, int)> done);
    void Hide();
    void ClearTiles();
    void Fill();
};

}  // namespace zolt
