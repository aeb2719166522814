/*
 * Shows one skill and moves points in and out of it. A tile calls OnOpenPanel, which fixes the
 * skill, the mode and the floor level; Set then derives texts, points and button states. The four
 * point actions compute a clamped new level and pass it with the old one to SpendPoint, which
 * changes the hero or the preset, informs the tree and refills the view. A HeroHandler must exist
 * before the view is opened.
 */
#include "heroes/UIHeroSkillDetailView.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/HeroSkillTypes.h"
#include "data/Utils.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/SkillPointsToBeSent.h"
#include "heroes/UIHeroSkillItem.h"
#include "heroes/UIHeroSkillTree.h"
#include "items/ItemTexts.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace zolt {

namespace {

HeroHandler& Heroes() {
    return *Game::Instance().HeroHandler;
}

const HeroSkillTypes::HeroSkillDetail* Row(std::int32_t skillId) {
    return HeroSkillTypes::Find(static_cast<HeroSkillTypes::Type>(skillId));
}

UIHeroSkillTree* Tree() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiScripts ? hub->uiScripts->uiHeroSkillTree.get() : nullptr;
}

void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Enable(const engine::Ref<engine::widgets::Button>& button, bool on) {
    if (button) button->SetIsEnabled(on);
}

std::string Reward(std::int32_t skillId, std::int32_t level) {
    return Utils::FormatFloat(Heroes().GetSkillReward(skillId, level));
}

// "<name> <Level> <level>" for each prerequisite, joined by ", ".
std::string Prerequisites(std::int32_t skillId) {
    std::string list;
    for (const auto& [prerequisite, level] : Heroes().GetSkillUnlockedBy(skillId)) {
        if (!list.empty()) list += ", ";
        const auto* row = Row(prerequisite);
        list += fmt::format("{} {} {}", row ? row->Name : std::string(),
                            ScriptLocalization::Level(), level);
    }
    return list;
}

}  // namespace

// A slot of 0 keeps the slot from before. CurrentLevel chooses between hero and preset by the mode
// UIHeroSkillItem::UpdateItem last stored, not by the argument here, so the tiles must have been
// updated first.
void UIHeroSkillDetailView::OnOpenPanel(UIHeroSkillItem& item, std::int32_t slot, bool preset) {
    isPreset = preset;
    if (slot != 0) presetSlot = slot;
    cachedItem = &item;
    skillId = static_cast<std::int32_t>(item.skillType);
    initialSkillValue = skillCurrentLvl = UIHeroSkillItem::CurrentLevel(skillId);
    unlockOthersSkillsValue = Heroes().GetSkillUnlockOthersLevel(skillId);
    Set(item, slot, preset);
}

// The unnamed parameters are ignored in favour of the fields. The current level is read, not set,
// so callers change skillCurrentLvl first.
void UIHeroSkillDetailView::Set(UIHeroSkillItem& item, std::int32_t /*slot*/, bool /*preset*/) {
    HeroHandler& heroes = Heroes();
    skillMaxLvl = heroes.GetSkillMaxLevel(skillId);
    const auto* row = Row(skillId);
    SetText(skillNameLabel, row ? row->Name : std::string());
    SetText(skillDescriptionLabel, row ? row->Details : std::string());
    if (icon && item.icon) icon->SetSpriteName(item.icon->spriteName());
    const std::int32_t current = skillCurrentLvl;
    SetText(levelProgressLabel, fmt::format("{}/{}", current, skillMaxLvl));
    SetText(thisLevelReward,
            fmt::format("{}: +{}%", ScriptLocalization::ThisRank(), Reward(skillId, current)));
    // At 3 of 5 this shows the reward of level 4; at 5 of 5 there is no next level, hence the
    // dash.
    SetText(nextLevelReward, current < skillMaxLvl
                                 ? fmt::format("{}: +{}%", ScriptLocalization::NextRank(),
                                               Reward(skillId, current + 1))
                                 : std::string("-"));
    const bool met = UIHeroSkillItem::areTreeRequirementsMet(skillId);
    if (Lock) Lock->SetActive(!met);
    if (requirementsLabel) {
        requirementsLabel->gameObject().SetActive(!met);
        requirementsLabel->SetText(
            met ? std::string()
                : ItemTexts::Format(ScriptTerms::YouRequireTheseToUnlockSkill,
                                    {{"{TEXT}", Prerequisites(skillId)}}));
    }
    if (isPreset) {
        auto& left = Game::Instance().HeroPresets->SkillsPresetDefinition->RemainingSkillPoints;
        const auto found = left.find(presetSlot);
        availablePoints = found != left.end() ? found->second : 0;
    } else {
        availablePoints = heroes.Hero->AvailableSkillPoints;
    }
    if (!met) {
        for (const auto* button :
             {&addPointsButton, &maxPointsButton, &minPointsButton, &unlockOtherSkillsButton})
            Enable(*button, false);
        return;
    }
    const bool canAdd = availablePoints > 0 && current < skillMaxLvl;
    Enable(addPointsButton, canAdd);
    Enable(maxPointsButton, canAdd);
    // The button works both ways but not below the floor. With floor 2 and target 5, level 3 with
    // a point left can rise and level 7 can drop to 5; at 5 it is disabled. With floor 6 and
    // target 5 it stays disabled.
    Enable(unlockOtherSkillsButton,
           unlockOthersSkillsValue >= initialSkillValue &&
               ((current < unlockOthersSkillsValue && availablePoints > 0) ||
                current > unlockOthersSkillsValue));
    Enable(minPointsButton, current > initialSkillValue);
}

void UIHeroSkillDetailView::Refill() {
    if (UIHeroSkillItem* item = cachedItem.get()) Set(*item, presetSlot, isPreset);
}

// The clamp covers the maximum alone; that a point is left depends on the button, which Set
// enables only with points available.
void UIHeroSkillDetailView::AddPoint() {
    const std::int32_t previous = skillCurrentLvl;
    skillCurrentLvl = std::min(previous + 1, skillMaxLvl);
    SpendPoint(skillCurrentLvl, previous);
}

// From level 3 with a maximum of 5, 4 points give 5 and 1 point gives 4. The sum is taken in 64
// bits so that it cannot overflow before the clamp.
void UIHeroSkillDetailView::SetMax() {
    const std::int32_t previous = skillCurrentLvl;
    skillCurrentLvl = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{previous} + availablePoints, skillMaxLvl));
    SpendPoint(skillCurrentLvl, previous);
}

// Goes as far towards the target as the points allow: level 3 with 1 point and target 5 gives 4.
// Above the target the same min lowers the level, so 7 becomes 5.
void UIHeroSkillDetailView::UnlockOthers() {
    const std::int32_t previous = skillCurrentLvl;
    skillCurrentLvl = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{previous} + availablePoints, unlockOthersSkillsValue));
    SpendPoint(skillCurrentLvl, previous);
}

void UIHeroSkillDetailView::RemovePoint() {
    const std::int32_t previous = skillCurrentLvl;
    skillCurrentLvl = std::max(previous - 1, initialSkillValue);
    SpendPoint(skillCurrentLvl, previous);
}

// The change is signed: 3 to 5 gives 2, 5 to 4 gives -1. The model is updated before Refill, since
// Set reads the remaining points from it.
void UIHeroSkillDetailView::SpendPoint(std::int32_t upgradeValue, std::int32_t previousValue) {
    const std::int32_t change = upgradeValue - previousValue;
    UIHeroSkillTree* tree = Tree();
    if (isPreset) {
        Game::Instance().HeroPresets->SetPresetValue(skillId, upgradeValue, previousValue,
                                                     presetSlot);
        if (tree) tree->SetSkillPoints(skillId, change, presetSlot);
    } else {
        Heroes().Hero->ModifySkillPoints(skillId, upgradeValue, previousValue);
        if (tree)
            tree->SetSkillPoints(skillId, change, 0);
        else
            SkillPointsToBeSent::Add(skillId, change);
    }
    Refill();
}

// Deactivating the object leads to OnDisable, which applies the waiting points.
void UIHeroSkillDetailView::Hide() {
    gameObject().SetActive(false);
}

void UIHeroSkillDetailView::OnDisable() {
    if (GameManager::isShuttingDown) return;
    UIHeroSkillTree::ApplySkillPoints();
}

}  // namespace zolt
