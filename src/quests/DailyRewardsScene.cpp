/*
 * Builds the contents of the daily reward window in code and registers the finished modal with the
 * hub's UI scripts. Build attaches the modal component to the window, fills its labels, grid and
 * two button bars, and gives it MakeTile as the function that produces day tiles. Taps on the bars
 * and on the close button reach the modal through Run, which pairs a reference to it with one of
 * its member functions.
 */
#include "quests/DailyRewardsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Tweener.h"
#include "engine/widgets/Widgets.h"
#include "quests/UIDailyReward.h"
#include "quests/UIDailyRewardsModal.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

namespace {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

constexpr int kTileSize = 150;

// The child keeps x at 0, so parts made here are shifted from the parent's centre line only
// vertically.
w::Sprite& SpriteAt(const char* name, GameObject& parent, const char* sprite, int width,
                    int height, int depth, float y = 0) {
    return SpriteOn(Child(name, parent, 0, y), sprite, width, height, depth);
}

// One day: background, border and overlays, the day, the reward's icon and title, the lock, the
// collected mark with its double-reward text, the dark overlay; the tile is its own button.
GameObject* MakeTile(GameObject& parent) {
    GameObject& tile = Child("Day", parent);
    auto* reward = tile.AddComponent<UIDailyReward>();
    reward->backgroundSprite = &SpriteOn(tile, "daily_reward_bg", kTileSize, kTileSize, 2);
    tile.AddComponent<w::BoxCollider>();
    tile.AddComponent<w::Button>();
    auto* pulse = tile.AddComponent<engine::TweenScale>();
    pulse->from = {1.1f, 1.1f, 1};
    pulse->duration = 0.3f;
    // Starts disabled, so a new tile keeps still until other code enables the pulse.
    pulse->SetEnabled(false);
    reward->borderSprite = &SpriteAt("Border", tile, "daily_reward_border", kTileSize, kTileSize, 3);
    reward->topOverlaySprite = &SpriteAt("Top Overlay", tile, "daily_reward_top", kTileSize, 30, 4, 60);
    reward->bottomOverlaySprite =
        &SpriteAt("Bottom Overlay", tile, "daily_reward_bottom", kTileSize, 30, 4, -60);
    reward->dayLabel = &LabelAt("Day Label", tile, 0, 60, kTileSize - 10);
    reward->rewardIconSprite = &SpriteAt("Reward Icon", tile, "", 80, 80, 5);
    reward->rewardLabel = &LabelAt("Reward Label", tile, 0, -60, kTileSize - 10);
    GameObject& lock = SpriteAt("Lock", tile, "icon_lock", 50, 50, 8).gameObject();
    lock.SetActive(false);
    reward->rewardLock = &lock;
    auto& collected = SpriteAt("Collected", tile, "icon_check", 90, 90, 8);
    collected.gameObject().SetActive(false);
    reward->rewardCollected = &collected;
    w::Label& doubled = LabelAt("Double Reward Text", tile, 0, -30, kTileSize - 10, 9);
    doubled.SetText(ScriptLocalization::Translate("DailyRewardDoubled"));
    GameObject& twice = doubled.gameObject();
    twice.SetActive(false);
    reward->rewardCollectedDoubleText = &twice;
    // Depth 7 places the overlay between the reward icon at 5 and the lock and check mark at 8, so
    // those marks stay visible on a darkened tile; the double-reward text at 9 lies above them
    // all.
    GameObject& dark = SpriteAt("Dark Overlay", tile, "daily_reward_dark", kTileSize, kTileSize, 7)
                           .gameObject();
    dark.SetActive(false);
    reward->darkOverlay = &dark;
    return &tile;
}

using ModalAction = void (UIDailyRewardsModal::*)();

// A tap running one of the calendar's actions.
std::function<void()> Run(engine::Ref<UIDailyRewardsModal> modal, ModalAction action) {
    // Both values are captured by copy because the callback outlives the call that made it. The
    // reference is tested at each tap, so a tap after the modal is gone does nothing.
    return [modal, action] {
        if (modal) (modal.get()->*action)();
    };
}

// Lays out the buttons symmetrically around the bar's centre. With the like button the step is 220
// and they stand at -220, 0 and 220; without it the step is 300 and they stand at -150 and 150.
GameObject& ButtonBar(const char* name, GameObject& root, UIDailyRewardsModal& modal,
                      bool withLike) {
    GameObject& bar = Child(name, root, 0, -300);
    const float step = withLike ? 220 : 300;
    const float first = withLike ? -step : -step / 2;
    engine::Ref<UIDailyRewardsModal> held(&modal);
    const auto button = [&](const char* name, float x, const char* sprite, std::string caption,
                            ModalAction action) {
        w::Button& b = ButtonAt(name, bar, x, 0, sprite, 200);
        LabelAt("Label", b.gameObject(), 0, 0, 180).SetText(std::move(caption));
        b.onClick.Add(Run(held, action));
    };
    button("Collect Button", first, "btn_yellow", ScriptLocalization::Translate("Collect"),
           &UIDailyRewardsModal::CollectDailyReward);
    button("Video Ad Button", first + step, "btn_green", ScriptLocalization::WatchAdButton(),
           &UIDailyRewardsModal::ShowVideoAd);
    if (withLike)
        button("Like Button", first + 2 * step, "btn_blue",
               ScriptLocalization::Translate("DailyRewardLike"),
               &UIDailyRewardsModal::LikeDailyReward);
    // Both bars share the position (0, -300), so each starts hidden; showing the two together
    // would stack their buttons.
    bar.SetActive(false);
    return bar;
}

}  // namespace

void DailyRewardsScene::Build(GameManager& hub) {
    w::Panel* window = hub.uiWindows ? hub.uiWindows->dailyRewardsModal.get() : nullptr;
    // Without the window or the script registry nothing is built and the hub stays as it was.
    if (!window || !hub.uiScripts) return;
    GameObject& root = window->gameObject();
    const bool wasActive = root.activeSelf();
    // The window stays inactive while the modal's pointers are still being filled; the last line
    // of the method restores the state it had before.
    root.SetActive(false);
    auto* modal = root.AddComponent<UIDailyRewardsModal>();
    modal->daysInARowText = &LabelAt("Days In A Row", root, 0, 300, 900);
    modal->doubleRewardText = &LabelAt("Double Reward Text", root, 0, -240, 900);
    // Six cells of 150 make a row 900 wide, so the first cell's centre lies at -450 + 75 = -375
    // and the sixth at 375. A change of tile size or column count needs a new x here.
    auto* grid = Child("Grid", root, -375, 225).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Horizontal);
    grid->SetMaxPerLine(6);
    grid->SetCellWidth(kTileSize);
    grid->SetCellHeight(kTileSize);
    modal->grid = grid;
    modal->rewardTemplate = &MakeTile;
    modal->threeButtons = &ButtonBar("Three Buttons", root, *modal, true);
    modal->twoButtons = &ButtonBar("Two Buttons", root, *modal, false);
    // Closing the calendar collects today's reward first.
    if (GameObject* close = root.Find("Close")) {
        // The old window button is removed at once, so a tap runs only the handler added below and
        // does not also trigger the window button's own behaviour.
        if (auto* back = close->GetComponent<UIWindowButton>()) engine::Object::DestroyImmediate(back);
        if (auto* cross = close->GetComponent<w::Sprite>()) cross->SetSpriteName("btn_close");
        close->AddComponent<w::Button>()->onClick.Add(
            Run(engine::Ref<UIDailyRewardsModal>(modal),
                &UIDailyRewardsModal::CloseAndCollectDailyReward));
    }
    hub.uiScripts->uiDailyRewardsModal = modal;
    root.SetActive(wasActive);
}

}  // namespace zolt
