/*
 * Lists the speed-up items that suit the timer in `timerPressed` and adds up to two special rows:
 * a free speed-up for constructions and a video ad. `OnEnable` makes the special rows, starts the
 * refresh and subscribes to the timer bar; the item rows follow at the end of the frame. Each tick
 * then updates the special rows and leaves the window once the time is up. The special rows are
 * tracked by references that `ClearWindow` uses to spare them, so `OnDisable` must drop those
 * references before clearing.
 */
#include "items/UISpeedUpItems.h"

#include "city/HealTroopsTimer.h"
#include "city/ResearchTimer.h"
#include "city/TrainTroopsTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "core/VIPState.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "items/UIItem.h"
#include "items/UIVideoAdItem.h"
#include "marches/MarchTimer.h"
#include "quests/AllianceQuestTimer.h"
#include "quests/DailyQuestTimer.h"
#include "quests/VipQuestTimer.h"
#include "services/VideoAdHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIWindow.h"

#include <algorithm>

namespace zolt {

namespace {

using engine::GameObject;
using SpeedUp = SpeedUpItemType;

// The timer classes by what the window offers them.
enum class TimerClass { None, Construction, Research, Training, Healing, AnyTimerOnly, March };

template <typename T>
bool Is(const QueueTimer& timer) {
    return dynamic_cast<const T*>(&timer) != nullptr;
}

// Sorts a timer into the class that decides its items. A null timer and a timer of an unlisted
// type both give `None`, which means no entries and no video row.
TimerClass ClassOf(const QueueTimer* timer) {
    if (!timer) return TimerClass::None;
    if (Is<UpgradeBuildingTimer>(*timer)) return TimerClass::Construction;
    if (Is<ResearchTimer>(*timer)) return TimerClass::Research;
    if (Is<TrainTroopsTimer>(*timer)) return TimerClass::Training;
    if (Is<HealTroopsTimer>(*timer)) return TimerClass::Healing;
    if (Is<MarchTimer>(*timer)) return TimerClass::March;
    if (Is<UpgradeHeroEquipmentTimer>(*timer) || Is<UpgradeHeroSuppliesTimer>(*timer) ||
        Is<DailyQuestTimer>(*timer) || Is<AllianceQuestTimer>(*timer) || Is<VipQuestTimer>(*timer))
        return TimerClass::AnyTimerOnly;
    return TimerClass::None;
}

// A group by the seconds each item takes off, fewest first.
std::vector<std::shared_ptr<Item>> ByQuantity(std::vector<std::shared_ptr<Item>> group) {
    // The sort is stable, so items of equal `Quantity` keep the order in which they were received.
    std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
        return a && b && a->Quantity < b->Quantity;
    });
    return group;
}

// True when any queue runs, not just the pressed timer's. Marches count only while the game
// manager exists, as their list is read from it.
bool AnyQueueRuns() {
    const GameManager* hub = GameManager::Instance();
    return GameManager::isEquipmentUpgradeInProgress || GameManager::isSupplyUpgradeInProgress ||
           GameManager::isTrainingTroopsInProgress || GameManager::isResearchInProgress ||
           GameManager::isDailyQuestInProgress || GameManager::isHealingTroopsInProgress ||
           GameManager::isAllianceQuestInProgress || GameManager::isVipQuestInProgress ||
           Game::Instance().IsBuilding() || (hub && !hub->PlayerMarchesInfo().empty());
}

}  // namespace

std::vector<std::shared_ptr<Item>> UISpeedUpItems::EntriesFor(const QueueTimer* timer) {
    const ItemsHandler& items = *Game::Instance().Items;
    SpeedUp typed = SpeedUp::Normal;
    switch (ClassOf(timer)) {
        case TimerClass::None:
            return {};
        // Marches get their own speed-ups only; the general ones are not added.
        case TimerClass::March:
            return ByQuantity(items.GetMyAndStoreItemsMarchSpeedUp());
        case TimerClass::AnyTimerOnly:
            return ByQuantity(items.GetMyAndStoreItemsSpeedUp(SpeedUp::Normal));
        case TimerClass::Construction:
            typed = SpeedUp::Upgrade;
            break;
        case TimerClass::Research:
            typed = SpeedUp::Research;
            break;
        case TimerClass::Training:
            typed = SpeedUp::Train;
            break;
        case TimerClass::Healing:
            typed = SpeedUp::HealTroops;
            break;
    }
    // Each group is sorted alone and the general one is appended, so the typed items stay on top.
    // Typed 300 and 60 with general 120 and 10 give 60, 300, 10, 120.
    std::vector<std::shared_ptr<Item>> entries = ByQuantity(items.GetMyAndStoreItemsSpeedUp(typed));
    const auto general = ByQuantity(items.GetMyAndStoreItemsSpeedUp(SpeedUp::Normal));
    entries.insert(entries.end(), general.begin(), general.end());
    return entries;
}

void UISpeedUpItems::Awake() {
    instance = this;
    if (!anchorObject) anchorObject = &gameObject();
}

void UISpeedUpItems::OnDestroy() {
    // Cleared only if it still points here, so that destroying an old window does not erase a
    // newer one that took the place.
    if (instance.get() == this) instance = nullptr;
}

void UISpeedUpItems::OnEnable() {
    // The special rows are added before `RefreshView`, whose routine waits for the end of the
    // frame, so they are already in the grid when the item rows arrive.
    if (timerPressed) CheckActiveTimers();
    const TimerClass kind = ClassOf(timerPressed.get());
    if (VideoAdHandler::CanShowVideoAd() && kind != TimerClass::None && kind != TimerClass::March)
        AddVideoRow();
    RefreshView();
    if (UIQueueTimer* bar = timerDisplay.get()) {
        // Removing the earlier subscription first keeps a single one when the window is enabled
        // again. The callback holds a checked reference, so a tick after the window is gone does
        // nothing.
        bar->QueueTick.Remove(tickSubscription_);
        tickSubscription_ = bar->QueueTick.Add(
            [self = engine::Ref<UISpeedUpItems>(this)](const std::shared_ptr<QueueTimer>& timer) {
                if (self) self->OnQueueTick(timer);
            });
    }
    if (scrollView) {
        scrollView->SetDragAmount(0, 0, false);
        scrollView->ResetPosition();
    }
}

void UISpeedUpItems::OnDisable() {
    // `ClearWindow` spares the rows these references point to. Dropping them first makes it
    // destroy the special rows as well, and lets the next opening build new ones for its own
    // timer.
    goFreeSpeedUp = nullptr;
    goFreeSpeedUpWidget = nullptr;
    freeSpeedUpButton = nullptr;
    goFreeSpeedUpItem = nullptr;
    goVideo = nullptr;
    goVideoItem = nullptr;
    ClearWindow();
    if (UIQueueTimer* bar = timerDisplay.get()) {
        bar->DisplayTimer(nullptr);
        bar->QueueTick.Remove(tickSubscription_);
    }
    tickSubscription_ = 0;
}

void UISpeedUpItems::CheckActiveTimers() {
    if (engine::widgets::Widget* holder = timeDisplayHolder.get()) {
        if (AnyQueueRuns()) {
            holder->SetHeight(kTimerHolderHeight);
            holder->SetAlpha(1);
            if (UIQueueTimer* bar = timerDisplay.get()) bar->DisplayTimer(timerPressed);
            holder->gameObject().SetActive(true);
        } else {
            // With nothing running, the holder is hidden by zero height and opacity while its
            // object stays as it is; the branch above restores both values.
            holder->SetHeight(0);
            holder->SetAlpha(0);
        }
    }
    // The reference check keeps a second free row from being added while one exists.
    if (!goFreeSpeedUp && ClassOf(timerPressed.get()) == TimerClass::Construction)
        AddFreeSpeedUpRow();
}

void UISpeedUpItems::Anchor(GameObject& row) {
    if (auto* widget = row.GetComponent<engine::widgets::Widget>())
        Utils::StretchWidget(widget, anchorObject ? anchorObject.get() : &gameObject(), 0, 0);
}

void UISpeedUpItems::AddFreeSpeedUpRow() {
    GameObject* row = grid && freeSpeedUpitemPrefab ? freeSpeedUpitemPrefab(grid->gameObject())
                                                    : nullptr;
    // Without a grid or a template there is no row, and the references stay empty for the other
    // methods to test.
    if (!row) return;
    goFreeSpeedUp = row;
    goFreeSpeedUpWidget = row->GetComponent<engine::widgets::Widget>();
    goFreeSpeedUpItem = row->GetComponent<UIItem>();
    freeSpeedUpButton = row->GetComponentInChildren<engine::widgets::Button>(engine::Inactive::Include);
    // The click reads `timerPressed` when it happens, so it acts on the timer current at that
    // moment and not on the one the row was made for.
    if (engine::widgets::Button* button = freeSpeedUpButton.get())
        button->onClick.Add([] {
            if (GameManager* hub = GameManager::Instance()) hub->UseFreeSpeedUp(timerPressed);
        });
    Anchor(*row);
    row->SetName(kFreeSpeedUpRowName);
}

void UISpeedUpItems::AddVideoRow() {
    // `ClearWindow` can leave this row in place, so it may already exist here.
    if (goVideo) return;
    GameObject* row = grid && videoItemPrefab ? videoItemPrefab(grid->gameObject()) : nullptr;
    if (!row) return;
    goVideo = row;
    goVideoItem = row->GetComponent<UIVideoAdItem>();
    // Both buttons start the same ad, and one missing from the template is skipped. The row's
    // click handler checks that the window still exists.
    if (UIVideoAdItem* video = goVideoItem.get())
        for (engine::widgets::Button* button : {video->normalButton.get(), video->freeButton.get()})
            if (button)
                button->onClick.Add([self = engine::Ref<UISpeedUpItems>(this)] {
                    if (self) self->VideoAdsButtonClick();
                });
    Anchor(*row);
    row->SetName(kVideoRowName);
}

engine::Vector3 UISpeedUpItems::ClearWindow() {
    engine::Vector3 position;
    // Read before any row goes, because the caller expects the position from before the clearing;
    // without a scroll view it is a default vector.
    if (scrollView) position = scrollView->gameObject().transform().localPosition();
    if (!grid) return position;
    // The video row survives a clearing only while an ad can still be shown.
    const bool keepVideo = goVideo && VideoAdHandler::CanShowVideoAd();
    GameObject& container = grid->gameObject();
    // The children are collected first, since detaching a row changes the count and the indexes
    // that the loop would walk.
    std::vector<engine::Ref<GameObject>> children;
    for (std::size_t i = 0; i < container.childCount(); ++i) children.emplace_back(container.GetChild(i));
    for (auto& ref : children) {
        GameObject* child = ref.get();
        if (!child || (goFreeSpeedUp && child == goFreeSpeedUp.get()) ||
            (keepVideo && child == goVideo.get()))
            continue;
        // The references go with the row, so that `AddVideoRow` can make a new one later.
        if (child == goVideo.get()) {
            goVideo = nullptr;
            goVideoItem = nullptr;
        }
        // Hidden and detached before `Destroy`, so the row no longer counts among the grid's
        // children, whenever the object itself goes.
        child->SetActive(false);
        child->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
    return position;
}

engine::Routine UISpeedUpItems::IRefreshView() {
    co_await engine::EndOfFrame();
    // The timer is read after the wait, so a change made earlier in the same frame is taken into
    // account.
    DisplayContent(EntriesFor(timerPressed.get()), /*foundNewItemKind=*/false);
}

UIScrollableUIItemsList::AddedObjects UISpeedUpItems::GetAddedObjects() {
    // Inactive rows and rows without an item are left out, so they are not counted against the
    // entries when `DisplayContent` compares the two.
    return RowsWithItems(engine::Inactive::Exclude);
}

void UISpeedUpItems::SetupAddedItem(GameObject& row) {
    UIScrollableUIItemsList::SetupAddedItem(row);
    // The base sets up the row; the timer is added here so that the row knows what its item is to
    // speed up.
    if (UIItem* item = row.GetComponent<UIItem>()) item->Timer = timerPressed;
}

void UISpeedUpItems::SetMyItem(Item& item, UIItem& row) {
    item.SetItemForDisplay(row, /*useButtonVisible=*/true);
}

void UISpeedUpItems::VideoAdsButtonClick() {
    VideoAdHandler::ShowSpeedUpVideoAd(timerPressed);
}

void UISpeedUpItems::OnQueueTick(const std::shared_ptr<QueueTimer>& timer) {
    if (!timer) return;
    const std::int32_t timeLeft = timer->TimeLeft();
    // Only a construction has the free row, and both the row and its button must exist before they
    // are updated.
    if (Is<UpgradeBuildingTimer>(*timer) && goFreeSpeedUp && freeSpeedUpButton) {
        const std::int64_t free =
            VIPState::FreeSpeedUpWindow(Game::Instance().VipState.get(), Game::VIPLevels);
        engine::widgets::Label* text = goFreeSpeedUpItem ? goFreeSpeedUpItem->description.get()
                                                         : nullptr;
        // The button opens once the remaining time fits the free window. With a window of 300
        // seconds and 420 left, the text counts down 120 seconds and the button is off; at exactly
        // 300 left it turns on.
        if (free < timeLeft) {
            if (text)
                text->SetText(ScriptLocalization::FreeSpeedUpAvailableSpeedUpWindow() + " [b]" +
                              Utils::FormatTime(static_cast<float>(timeLeft - free)) + "[/b]");
            freeSpeedUpButton->SetIsEnabled(false);
        } else {
            if (text) text->SetText(ScriptLocalization::UseFREESpeedUpWindow());
            freeSpeedUpButton->SetIsEnabled(true);
        }
    }
    // The second argument tells the row whether the pressed timer has less time left than
    // `VideoAdsMinTimer`; without a pressed timer it is false.
    if (UIVideoAdItem* video = goVideo ? goVideoItem.get() : nullptr)
        video->Set(timer, timerPressed && timerPressed->TimeLeft() < Game::Instance().VideoAdsMinTimer);
    // Comes last because leaving may disable this window, and `OnDisable` drops the rows that the
    // steps above write to.
    if (timeLeft < 1) UIWindow::GoBack();
}

}  // namespace zolt
