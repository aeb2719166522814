/*
 * Draws a skill tile and a tree branch, and opens the detail view from a tile. UpdateItem stores
 * the mode and slot that CurrentLevel reads, so the prerequisite checks of tiles and branches
 * follow the hero's levels or the preset's, whichever mode was stored last.
 */
#include "heroes/UIHeroSkillItem.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroSkillDetailView.h"
#include "heroes/UIHeroSkillTree.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"

#include <fmt/format.h>

namespace zolt {

std::int32_t UIHeroSkillItem::CurrentLevel(std::int32_t skillId) {
    Game& game = Game::Instance();
    if (_isPreset && game.HeroPresets)
        return game.HeroPresets->GetSkillCurrentLevel(skillId, _presetSlot);
    return game.HeroHandler->Hero->GetSkillCurrentLevel(skillId);
}

// A level equal to the required one is enough: with 3 required, 3 passes and 2 fails. A skill
// without prerequisites counts as met.
bool UIHeroSkillItem::areTreeRequirementsMet(std::int32_t skillId) {
    for (const auto& [prerequisite, level] :
         Game::Instance().HeroHandler->GetSkillUnlockedBy(skillId))
        if (CurrentLevel(prerequisite) < level) return false;
    return true;
}

void UIHeroSkillItem::UpdateItem(bool isPreset, std::int32_t presetSlot) {
    // Stored before any level is read, because CurrentLevel depends on both; a slot of 0 keeps the
    // previous one.
    _isPreset = isPreset;
    if (presetSlot != 0) _presetSlot = presetSlot;
    const auto id = static_cast<std::int32_t>(skillType);
    const std::int32_t max = Game::Instance().HeroHandler->GetSkillMaxLevel(id);
    const std::int32_t current = CurrentLevel(id);
    if (levelLabel) levelLabel->SetText(fmt::format("{}/{}", current, max));
    // Level 3 of 5 fills 0.6 of the bar; a maximum of 0 gives an empty bar instead of a division
    // by zero.
    if (levelProgressBar)
        levelProgressBar->SetValue(max != 0 ? static_cast<float>(current) / static_cast<float>(max)
                                            : 0.0f);
    if (rank) {
        const HeroSkillTypes::HeroSkillDetail* row = HeroSkillTypes::Find(skillType);
        rank->SetSpriteName(fmt::format("level {}", row ? row->Rank : 0));
    }
    if (lockSprite) lockSprite->SetActive(!areTreeRequirementsMet(id));
}

void UIHeroSkillItem::OnClick() {
    if (!isAvailable) {
        if (GameManager* hub = GameManager::Instance()) hub->ShowComingSoonNotification();
        return;
    }
    const UIHolders* hub = UIHooks::Hub();
    UIHeroSkillTree* tree = hub && hub->uiScripts ? hub->uiScripts->uiHeroSkillTree.get() : nullptr;
    UIHeroSkillDetailView* view = tree ? tree->skillDetailedView.get() : nullptr;
    if (!view) return;
    // The view is filled before it is activated, so it does not appear with the previous skill.
    view->OnOpenPanel(*this, _presetSlot, _isPreset);
    view->gameObject().SetActive(true);
}

// Tests the prerequisites of the condition skill, not that skill's own level.
void UIHeroSkillsTreeBranch::UpdateTreeBranch() {
    const bool met = UIHeroSkillItem::areTreeRequirementsMet(static_cast<std::int32_t>(condition));
    if (enabledBranch) enabledBranch->SetActive(met);
    if (disabledBranch) disabledBranch->SetActive(!met);
}

}  // namespace zolt
