/*
 * Shows the running boosts one at a time on a single button. A check once a second prunes the list
 * of active boosts and compares it with the boosts on show: a changed set starts again from the
 * first boost, an unchanged set of two or more counts down to the next slide. A slide has two
 * halves: `ShowNext` picks the next index and readies its icon, and the animation's event later
 * makes that index the current one. The time label follows `shownBoost`, so it keeps to the old
 * boost until the icons swap.
 */
#include "items/UIBoostsButton.h"

#include "core/Game.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemState.h"
#include "items/Booster.h"

#include <algorithm>

namespace zolt {

namespace {

constexpr const char* kCheck = "CheckForBoosters";
constexpr std::string_view kSuppliesSlot = "suppliesSlot";
constexpr const char* kSuppliesPlaceholder = "supplies_placeholder";

std::shared_ptr<engine::widgets::Atlas> GameSprites() {
    TextureHandler* textures = TextureHandler::Instance();
    return textures ? textures->gameAtlas.Reference : nullptr;
}

std::shared_ptr<engine::widgets::Atlas> HeroEquipmentSprites() {
    TextureHandler* textures = TextureHandler::Instance();
    return textures ? textures->heroEquipmentAtlas.Reference : nullptr;
}

// The stack on a supply slot of the hero's supplies; null for slot 0 or an empty slot.
const SuppliesItemState* StackOnSlot(std::int32_t slot) {
    const HeroSuppliesState* supplies = Game::Instance().HeroCurrentSupplies.get();
    if (slot == 0 || !supplies) return nullptr;
    for (const auto& stack : supplies->CurrentSuppliesItems)
        if (stack && stack->SlotId == slot) return stack.get();
    return nullptr;
}

}  // namespace

std::int32_t UIBoostsButton::SupplySlotOf(std::string_view boosterName) {
    if (boosterName == "suppliesSlot1") return 1;
    if (boosterName == "suppliesSlot2") return 2;
    return 0;
}

// The atlas is set before the name in both branches, since the two kinds of icon live in different
// atlases and the same sprite is used for either.
void UIBoostsButton::SetBoostIcon(engine::widgets::Sprite& sprite, const Booster& booster) {
    if (booster.BoosterName.find(kSuppliesSlot) == std::string::npos) {
        sprite.SetAtlas(GameSprites());
        sprite.SetSpriteName(booster.BoosterName);
        return;
    }
    sprite.SetAtlas(HeroEquipmentSprites());
    const SuppliesItemState* stack = StackOnSlot(SupplySlotOf(booster.BoosterName));
    sprite.SetSpriteName(stack ? SuppliesIconTable::IconSprite(stack->SuppliesId)
                               : kSuppliesPlaceholder);
}

void UIBoostsButton::Awake() {
    if (!thisAnimator) thisAnimator = gameObject().GetComponent<engine::Animator>();
}

void UIBoostsButton::OnEnable() {
    // Forgetting the old list makes the first check see any running boost as new, so icons and
    // containers are set afresh on each showing.
    visibleBoosts.clear();
    InvokeRepeating(
        kCheck, [this] { CheckForBoosters(); }, 0.001, 1.0);
}

void UIBoostsButton::OnDisable() {
    CancelInvoke(kCheck);
}

void UIBoostsButton::CheckForBoosters() {
    auto& boosts = Game::Instance().ActiveBoosts;
    // Edits the game's own list in place, null entries included, so other readers of
    // `ActiveBoosts` see ended boosts go here.
    std::erase_if(boosts, [](const auto& booster) { return !booster || booster->TimeLeft() < 1; });

    std::vector<std::shared_ptr<Booster>> running;
    bool changed = false;
    for (const auto& booster : boosts) {
        running.push_back(booster);
        // Compares the shared pointers and not the names, so a booster replaced by a new object
        // counts as a change.
        if (std::find(visibleBoosts.begin(), visibleBoosts.end(), booster) == visibleBoosts.end()) {
            visibleBoosts.push_back(booster);
            changed = true;
        }
    }

    // New boosts were already added to `visibleBoosts`, so a difference in size means that one
    // ended. With A and B on show and only B running, nothing is new, but 2 differs from 1.
    if (changed || visibleBoosts.size() != running.size()) {
        shownBoost = 0;
        visibleBoosts = std::move(running);
        const bool any = !visibleBoosts.empty();
        if (activeBoostsContainer) activeBoostsContainer->SetActive(any);
        if (noBoostsContainer) noBoostsContainer->SetActive(!any);
        if (any) {
            if (currentSprite) SetBoostIcon(*currentSprite, *visibleBoosts.front());
            if (nextSprite) SetBoostIcon(*nextSprite, *visibleBoosts.front());
        }
        // With `bufferSeconds` at 4 this gives 3, and the next checks bring it to 2, 1 and 0, so
        // the first slide comes on the third. Later slides start from the full 4.
        remainingSeconds = bufferSeconds - 1;
    } else if (visibleBoosts.size() >= 2) {
        if (--remainingSeconds <= 0) {
            remainingSeconds = bufferSeconds;
            ShowNext();
        }
    }

    // Also covers a first check with nothing running: both lists are empty then, so the branch for
    // a changed set is skipped.
    if (visibleBoosts.empty()) {
        if (activeBoostsContainer) activeBoostsContainer->SetActive(false);
        if (noBoostsContainer) noBoostsContainer->SetActive(true);
        return;
    }
    ShowTimeLeft();
}

void UIBoostsButton::ShowTimeLeft() {
    // Guards the index, since the list can shrink between a slide's start and its animation event.
    if (!timerLabel || shownBoost < 0 ||
        shownBoost >= static_cast<std::int32_t>(visibleBoosts.size()))
        return;
    timerLabel->SetText(Utils::FormatTime(
        static_cast<float>(visibleBoosts[static_cast<std::size_t>(shownBoost)]->TimeLeft())));
}

void UIBoostsButton::ShowNext() {
    if (visibleBoosts.empty()) return;
    // Wraps around: with three boosts, index 2 is followed by 0.
    newShownBoost = (shownBoost + 1) % static_cast<std::int32_t>(visibleBoosts.size());
    if (nextSprite)
        SetBoostIcon(*nextSprite, *visibleBoosts[static_cast<std::size_t>(newShownBoost)]);
    if (thisAnimator) thisAnimator->SetTrigger(kShowNextTrigger);
}

void UIBoostsButton::FromAnimationAboutToSwitch() {
    // Takes over the icon that has just slid in, so the current sprite shows the same picture once
    // the animation ends.
    if (currentSprite && nextSprite) {
        currentSprite->SetAtlas(nextSprite->atlas());
        currentSprite->SetSpriteName(nextSprite->spriteName());
    }
    shownBoost = newShownBoost;
    ShowTimeLeft();
}

void UIBoostsButton::OnAnimationEvent(std::string_view function) {
    if (function == kSwitchEvent) FromAnimationAboutToSwitch();
}

}  // namespace zolt
