// `UIRecommendedQuests`: the main screen's quests menu (the hub's `uiScripts.uiRecommendedQuests`):
// one entry per quest kind (city, daily, daily tasks, alliance, VIP) with a tick when something
// is ready to collect and an arrow when nothing is, the countdowns to the next refresh of the
// daily, alliance and VIP lists and to the daily tasks' reset. Each enabling (and each refresh
// of the quest windows while it is shown) redraws the entries and takes the countdowns again
// from the device's universal clock; one repeating tick a second counts them down while the
// menu is enabled. Once the server-corrected clock passes a day after the tasks' day began, the
// tick asks the hub to reset the daily tasks and the next day starts at that tick's device time.
// Without an alliance the alliance entry opens the join-alliance window and keeps its marks;
// without a running VIP the VIP entry offers to activate it. Main thread only; the widgets are
// set by the scene and may be absent.
#pragma once

#include "data/DateTime.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class UIWindowButton;

class UIRecommendedQuests : public engine::Component {
public:
    static constexpr const char* kTimersInvoke = "UpdateTimers";

    engine::Ref<engine::GameObject> empireQuests;
    engine::Ref<engine::GameObject> dailyQuests;
    engine::Ref<engine::GameObject> allianceQuests;
    engine::Ref<engine::GameObject> VIPQuests;

    engine::Ref<engine::widgets::Sprite> checkIconEmpireQuests;
    engine::Ref<engine::widgets::Sprite> checkIconDailyQuests;
    engine::Ref<engine::widgets::Sprite> checkIconDailyTasks;
    engine::Ref<engine::widgets::Sprite> checkIconAllianceQuests;
    engine::Ref<engine::widgets::Sprite> checkIconVIPQuests;
    engine::Ref<engine::widgets::Sprite> arrowCityQuests;
    engine::Ref<engine::widgets::Sprite> arrowDailyQuests;
    engine::Ref<engine::widgets::Sprite> arrowDailyTasks;
    engine::Ref<engine::widgets::Sprite> arrowAllianceQuests;
    engine::Ref<engine::widgets::Sprite> arrowVipQuests;

    engine::Ref<engine::widgets::Label> dailyQuestsTimeLeftLabel;
    engine::Ref<engine::widgets::Label> dailyTasksTimeLeftLabel;
    engine::Ref<engine::widgets::Label> allianceQuestsTimeLeftLabel;
    engine::Ref<engine::widgets::Label> vipQuestsTimeLeftLabel;

    std::int32_t dailyQuestSecondsLeftTillRefresh = 0;
    std::int32_t allianceQuestSecondsLeftTillRefresh = 0;
    std::int32_t vipQuestSecondsLeftTillRefresh = 0;

    // Taken from the alliance and VIP entries at the first enabling.
    engine::Ref<engine::widgets::Button> allianceQuestsButton;
    engine::Ref<UIWindowButton> allianceQuestsWindowButton;
    engine::Ref<engine::widgets::Button> vipQuestsButton;
    engine::Ref<UIWindowButton> vipQuestsWindowButton;

    // The start of the current daily-tasks day.
    DateTime startTime = kZeroDateTime;

    // The enable handler: the entries' marks and buttons, the countdowns, the repeating tick.
    void Refresh();
    void UpdateTimers();

    // Fills the quest windows' refresh slot with the menu, while it is active, and the login's
    // switch-off of the VIP entry's touches.
    static void Install();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    // The alliance and VIP entries' button and window button, once the scene has set them.
    void TakeEntryButtons();
    void SetAllianceEntry(bool flag);
    void SetVipEntry(bool flag, bool vipActive);

    // The click actions added to the entries' buttons (0: none).
    std::uint64_t allianceClick_ = 0;
    std::uint64_t vipClick_ = 0;
};

}  // namespace zolt
