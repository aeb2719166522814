/*
 * Draws the pop-up in one of two states, waiting or ready, by polling the main screen's chest.
 * `OnEnable` draws once and starts `Check`, which redraws every second until `UpdateView` reaches
 * the ready state and clears `checking_`. The pop-up holds no time or item of its own; both are
 * read from `UISecretGift` at each draw and again at the press.
 */
#include "quests/UISecretGiftModal.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "items/Item.h"
#include "quests/UISecretGift.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"

#include <string>

namespace zolt {

namespace {

namespace w = engine::widgets;

void SetWidgetEnabled(w::Widget* widget, bool enabled) {
    if (widget) widget->SetEnabled(enabled);
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void UISecretGiftModal::Awake() {
    engine::Ref<UISecretGiftModal> self(this);
    if (collectButton)
        collectButton->onClick.Add([self] {
            if (self) self->Collect();
        });
}

void UISecretGiftModal::OnEnable() {
    UpdateView();
    // `Check` sets `checking_` back to true, so a gift that is ready on opening is drawn once more
    // a second later before the loop ends.
    check_ = StartRoutine(Check());
}

void UISecretGiftModal::OnDisable() {
    // Each enabling starts a routine of its own, so the old one must not outlive the closing.
    StopRoutine(check_);
    checking_ = false;
}

engine::Routine UISecretGiftModal::Check() {
    checking_ = true;
    while (checking_) {
        co_await engine::Seconds(1);
        // Waiting for the end of the frame lets a chest step of the same frame count before the
        // time is read.
        co_await engine::EndOfFrame();
        UpdateView();
    }
}

void UISecretGiftModal::UpdateView() {
    GameManager* hub = GameManager::Instance();
    UISecretGift* chest = hub && hub->uiScripts ? hub->uiScripts->uiSecretGift.get() : nullptr;
    // With no chest nothing is drawn and `checking_` stays as it is, so a running `Check` tries
    // again a second later.
    if (!chest) return;
    const bool halloween = hub->SpecialEventType() == SpecialEventType::Halloween;
    auto* collider =
        collectButton ? collectButton->gameObject().GetComponent<w::BoxCollider>() : nullptr;
    if (chest->TimeLeft() > 0) {
        SetWidgetEnabled(rewardBackgroundSprite.get(), false);
        SetWidgetEnabled(rewardSprite.get(), false);
        SetWidgetEnabled(rewardLabel.get(), false);
        if (chestSprite) {
            if (!halloween) chestSprite->SetSpriteName("chest_closed");
            chestSprite->gameObject().SetActive(!halloween);
        }
        if (halloweenChest) halloweenChest->SetActive(halloween);
        if (collider) collider->SetEnabled(false);
        if (collectButton) collectButton->SetState(w::ButtonState::Disabled);
        SetShown(collectButtonTimeLabel.get(), true);
        SetShown(collectButtonLabel.get(), false);
        if (collectButtonTimeLabel)
            collectButtonTimeLabel->SetText(ScriptLocalization::TimeSecretGift() + "  " +
                                            Utils::FormatTime(chest->TimeLeft()));
        return;
    }
    const auto& item = chest->RewardItem();
    SetWidgetEnabled(rewardBackgroundSprite.get(), true);
    SetWidgetEnabled(rewardSprite.get(), true);
    SetWidgetEnabled(rewardLabel.get(), true);
    // The waiting state only disables the sprite; here its object is activated as well, so an icon
    // whose object was inactive shows too.
    SetShown(rewardSprite.get(), true);
    if (chestSprite) {
        chestSprite->gameObject().SetActive(!halloween);
        chestSprite->SetSpriteName("chest_open");
    }
    if (halloweenChest) halloweenChest->SetActive(halloween);
    // Nothing to collect without an item: the button stays off.
    if (collider) collider->SetEnabled(item != nullptr);
    if (collectButton)
        collectButton->SetState(item ? w::ButtonState::Normal : w::ButtonState::Disabled);
    SetShown(collectButtonTimeLabel.get(), false);
    SetShown(collectButtonLabel.get(), true);
    if (rewardLabel)
        rewardLabel->SetText(std::string(halloween ? "2x " : "") + (item ? item->GetTitle() : ""));
    if (rewardSprite) rewardSprite->SetSpriteName(item ? item->GetIconSpriteName() : "");
    // Ends the loop in `Check`: a chest that starts a new countdown after this is not followed
    // until the pop-up is enabled again.
    checking_ = false;
}

void UISecretGiftModal::Collect() {
    GameManager* hub = GameManager::Instance();
    UISecretGift* chest = hub && hub->uiScripts ? hub->uiScripts->uiSecretGift.get() : nullptr;
    // Tested again at the press, because the chest may have been given a new time or lost its item
    // since the button was switched on.
    if (!chest || chest->TimeLeft() > 0 || !chest->RewardItem()) return;
    hub->CollectSecretGift();
    UIModal::HideAll();
}

}  // namespace zolt
