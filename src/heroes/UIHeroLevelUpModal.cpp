/*
 * Writes a hero level-up into the modal's labels and puts the modal on screen. ShowLevelUp finds
 * the modal through the UI hub, fills it with Set and then shows it after the delay, so the texts
 * are in place before it appears.
 */
#include "heroes/UIHeroLevelUpModal.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/TestAutomationControl.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <string>

namespace zolt {

namespace {

// Skips a label the scene hasn't set, so Set can fill the others regardless.
void SetText(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (auto* shown = label.get()) shown->SetText(std::move(text));
}

}  // namespace

void UIHeroLevelUpModal::Set(std::int32_t level, std::uint32_t powerGain,
                             std::int32_t skillPointsGain, std::int32_t totalSkillPoints) {
    const auto& user = Game::Instance().User;
    // A missing user or name gives an empty string after the title. Escaping keeps markup symbols
    // in a name from being read as label formatting.
    SetText(lordOfCityLabel,
            ScriptLocalization::LordOfPlayerName() + " " +
                engine::widgets::EscapeSymbols(user && user->Name() ? *user->Name() : ""));
    SetText(heroLevel, ScriptLocalization::Level() + " " + std::to_string(level));
    // The sign is fixed text, so a gain of 0 reads "+0".
    SetText(powerGainLabel, "+" + std::to_string(powerGain));
    SetText(skillPointsGainLabel, "+" + std::to_string(skillPointsGain));
    SetText(totalSkillPointsLabel, std::to_string(totalSkillPoints));
}

void UIHeroLevelUpModal::ShowLevelUp(std::int32_t level, HeroHandler::LevelReward reward,
                                     std::int32_t skillPoints) {
    const UIHolders* hub = UIHooks::Hub();
    UIHeroLevelUpModal* modal =
        hub && hub->uiModals ? hub->uiModals->heroLevelUpModal.get() : nullptr;
    if (!modal) return;
    modal->Set(level, reward.power, reward.sp, skillPoints);
    if (TestAutomationControl::IsTestVersion) return;
    UIModal::Show(&modal->gameObject(), kShowDelay);
}

}  // namespace zolt
