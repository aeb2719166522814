/*
 * Switches one calendar tile between its looks and plays its collect animation. The calendar
 * window picks the look through one of the three Set methods, which share ShowReward for the texts
 * and the icon. A tap on the tile to collect goes to the window through the hub, and once the
 * collect succeeds the window calls AnimateCollect on the same tile.
 */
#include "quests/UIDailyReward.h"

#include "core/GameManager.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/Tweener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "quests/UIDailyRewardsModal.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <string>

namespace zolt {

namespace {

using engine::Color;
namespace w = engine::widgets;

// These helpers skip a missing widget, so the looks below can be set without testing each one.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(const engine::Ref<w::Sprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject().SetActive(shown);
}
void Paint(const engine::Ref<w::Sprite>& sprite, Color color) {
    if (sprite) sprite->SetColor(color);
}

}  // namespace

w::Button* UIDailyReward::OwnButton() {
    return gameObject().GetComponent<w::Button>();
}

void UIDailyReward::ShowReward(const std::shared_ptr<Item>& item, std::int32_t day) {
    if (dayLabel) dayLabel->SetText(ScriptLocalization::Day() + " " + std::to_string(day));
    // Without an item the empty texts are still set, so nothing from the template or an earlier
    // reward stays on the tile.
    if (rewardIconSprite) rewardIconSprite->SetSpriteName(item ? item->GetIconSpriteName() : "");
    if (rewardLabel) rewardLabel->SetText(item ? item->GetTitle() : "");
}

void UIDailyReward::SetToCollect(const std::shared_ptr<Item>& item, std::int32_t day) {
    activeButton = OwnButton();
    Show(rewardLock, false);
    Show(rewardCollected, false);
    Show(darkOverlay, false);
    Paint(borderSprite, {1, 1, 0, 1});
    Paint(backgroundSprite, {0.84313726f, 0.92156863f, 0.08627451f, 0.6156863f});
    Paint(topOverlaySprite, {0.7372549f, 0.7176471f, 0.08627451f, 0.6156863f});
    Paint(bottomOverlaySprite, {1, 0.92941177f, 0, 0.80784315f});
    ShowReward(item, day);
    if (activeButton) {
        activeButton->SetIsEnabled(true);
        activeButton->onClick.Set([] {
            // The window is looked up at the tap and not held, so the tap does nothing if the hub
            // or the window is missing.
            GameManager* hub = GameManager::Instance();
            if (UIDailyRewardsModal* modal =
                    hub && hub->uiScripts ? hub->uiScripts->uiDailyRewardsModal.get() : nullptr)
                modal->CollectDailyReward();
        });
    }
}

void UIDailyReward::SetCollected(const std::shared_ptr<Item>& item, std::int32_t day) {
    if (w::Button* button = OwnButton()) button->SetIsEnabled(false);
    Show(rewardCollected, true);
    Show(rewardCollectedDoubleText, false);
    Show(darkOverlay, true);
    ShowReward(item, day);
}

void UIDailyReward::SetLocked(const std::shared_ptr<Item>& item, std::int32_t day) {
    Show(rewardLock, true);
    Show(rewardCollected, false);
    Show(darkOverlay, true);
    ShowReward(item, day);
}

void UIDailyReward::AnimateCollect(bool isDoubleReward) {
    if (rewardCollected) {
        w::Sprite& mark = *rewardCollected;
        // Fill and scale are set before the mark is activated, so it first appears empty and at
        // five times its size.
        mark.SetFillAmount(0);
        mark.gameObject().transform().SetLocalScale({5, 5, 5});
        mark.gameObject().SetActive(true);
        engine::Ref<w::Sprite> held(&mark);
        // The tween goes on after this method returns, so both functions test the mark. If it is
        // gone, the getter reports the end value 1 and the setter does nothing. With the delay,
        // the fill ends 2.1 seconds after the call.
        engine::Tweens::To<float>(
            mark, [held] { return held ? held->fillAmount() : 1.0f; },
            [held](float fill) {
                if (held) held->SetFillAmount(fill);
            },
            1.0f, 1.4f)
            .SetDelay(0.7f)
            .SetEase(engine::Ease::OutBack);
        // The scale ends earlier, at 1.7 seconds. OutBack runs a little past its target before
        // settling, so the mark shrinks slightly below full size and comes back.
        engine::Tweens::ScaleTo(mark.gameObject(), engine::Vector3::One(), 1.0f)
            .SetDelay(0.7f)
            .SetEase(engine::Ease::OutBack);
    }
    Show(rewardCollectedDoubleText, isDoubleReward);
    Show(darkOverlay, true);
    // Turns the tile's pulse into a single run that ends at normal scale, so the tile comes to
    // rest.
    if (auto* pulse = gameObject().GetComponent<engine::TweenScale>()) {
        pulse->to = engine::Vector3::One();
        pulse->style = engine::TweenStyle::Once;
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
    if (w::Button* button = OwnButton()) button->SetIsEnabled(false);
}

}  // namespace zolt
