// `UISpeedUpItems`: the speed-up items window, opened for one running timer (`timerPressed`,
// which every control that offers a speed-up sets before the window shows: the timer bars, the
// march windows, the requirements, training and hero windows). It shows the timer's bar at the
// top while any queue runs, and lists the speed-ups that fit the timer's class, the owned ones to
// use and the store's to buy and use at once, each group by the seconds it takes off:
// - construction: construction speed-ups, then those for any timer, after a free speed-up row;
// - research, training, healing: their own, then those for any timer;
// - hero equipment and supplies upgrades, the timed quests: those for any timer;
// - a march: the march speed-ups; any other timer, or none: nothing.
// Every timer class but marches, gatherings and rally starts also gets the rewarded-video row
// while a video may be shown. The free and video rows are made before any item row, so they
// stand first, and survive refreshes while the window is open. Every use from a row speeds up
// `timerPressed`; the rows refresh in place after each use (the hub's item refresh), and once a
// second the bar's tick updates the free and video rows and sends the window back when the timer
// has run out. Main thread only.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Widget.h"
#include "items/UIScrollableUIItemsList.h"
#include "ui/SceneTemplate.h"

#include <memory>
#include <vector>

namespace zolt {

class QueueTimer;
class UIItem;
class UIQueueTimer;
class UIVideoAdItem;

class UISpeedUpItems : public UIScrollableUIItemsList {
public:
    static constexpr int kTimerHolderHeight = 84;

    // The running timer whose speed-ups the window offers; the window never clears it.
    static inline std::shared_ptr<QueueTimer> timerPressed;
    // The window of the game scene; none without one.
    static inline engine::Ref<UISpeedUpItems> instance;

    SceneTemplate freeSpeedUpitemPrefab;
    SceneTemplate videoItemPrefab;
    engine::Ref<engine::widgets::Widget> timeDisplayHolder;
    engine::Ref<UIQueueTimer> timerDisplay;
    // What the extra rows anchor to (the list itself until the items window gives its own).
    engine::Ref<engine::GameObject> anchorObject;

    // The free speed-up row and the video row while they exist.
    engine::Ref<engine::GameObject> goFreeSpeedUp;
    engine::Ref<engine::widgets::Widget> goFreeSpeedUpWidget;
    engine::Ref<engine::widgets::Button> freeSpeedUpButton;
    engine::Ref<UIItem> goFreeSpeedUpItem;
    engine::Ref<engine::GameObject> goVideo;
    engine::Ref<UIVideoAdItem> goVideoItem;

    static constexpr const char* kFreeSpeedUpRowName = "_item_free_speed_up";
    static constexpr const char* kVideoRowName = "_item_video";

    // Keeps the free row, and the video row while a video may be shown.
    engine::Vector3 ClearWindow() override;
    engine::Routine IRefreshView() override;
    // The active rows with an item: the extra rows never count.
    AddedObjects GetAddedObjects() override;
    // Every row speeds up `timerPressed`.
    void SetupAddedItem(engine::GameObject& row) override;
    void SetMyItem(Item& item, UIItem& row) override;

    // The video row's buttons: a speed-up video for `timerPressed`.
    void VideoAdsButtonClick();
    // The bar's tick, once a second and once more when its timer has ended.
    void OnQueueTick(const std::shared_ptr<QueueTimer>& timer);

    // The entries for a timer, in the window's order; none for a timer without speed-ups.
    static std::vector<std::shared_ptr<Item>> EntriesFor(const QueueTimer* timer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckActiveTimers();
    void AddFreeSpeedUpRow();
    void AddVideoRow();
    void Anchor(engine::GameObject& row);

    engine::widgets::CallbackId tickSubscription_ = 0;
};

}  // namespace zolt
