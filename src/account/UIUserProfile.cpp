/*
 * Shows the player's name, avatar, hero progress and stamina. OnEnable redraws everything once,
 * then a repeating call keeps the stamina current and a hub event keeps the skill points current;
 * OnDisable ends both. The values are read anew from the Game singleton at each update, so the
 * view keeps no copy that could go stale. UpdateAvatars also sets the avatar outside this view, in
 * the hub's shared components.
 */
#include "account/UIUserProfile.h"

#include "account/UIChangeCountryFlagModal.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIPresetsHolder.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

// The key that ties the repeating call to its cancellation; both must use the same one, or the
// call goes on after the view is hidden.
constexpr std::string_view kStamina = "UpdateStamina";

std::string ShownName() {
    const auto& user = Game::Instance().User;
    // Names are typed by players, so symbols that the label would read as markup are escaped.
    return user && user->Name() ? w::EscapeSymbols(*user->Name()) : std::string();
}

// A share of a whole from the server: full when the whole is 0.
float Share(double part, double whole) {
    // The early return also avoids a division by zero. Otherwise the share is held between 0 and
    // 1: 50 of 200 gives 0.25, 300 of 200 gives 1, and -5 of 200 gives 0.
    if (whole <= 0) return 1.0f;
    const double share = part / whole;
    return static_cast<float>(share < 0 ? 0 : share > 1 ? 1 : share);
}

}  // namespace

void UIUserProfile::Awake() {
    if (countryFlagButton)
        countryFlagButton->onClick.Add([] { UIChangeCountryFlagModal::Open(false); });
}

void UIUserProfile::OnEnable() {
    Redraw();
    // The first update comes almost at once, so the stamina isn't left blank for a second; after
    // that it is read every second.
    InvokeRepeating(
        std::string(kStamina), [this] { UpdateStamina(); }, 0.001, 1.0);
    GameManager::UpdateHeroSkillPoints.Add(this, &UIUserProfile::UpdateSkillPoints);
}

void UIUserProfile::OnDisable() {
    CancelInvoke(kStamina);
    // Closed here so that the next showing of the profile doesn't start with the panel open.
    HideChangeAvatarPanel();
    GameManager::UpdateHeroSkillPoints.Remove(this, &UIUserProfile::UpdateSkillPoints);
}

void UIUserProfile::Redraw() {
    if (userNameLabel) userNameLabel->SetText(ShownName());
    UpdateAvatars();
    UpdateHero();
}

void UIUserProfile::UpdateAvatars() {
    const auto& user = Game::Instance().User;
    if (!user) return;
    // The name is computed once and given to both sprites, so the profile and the shared avatar
    // agree.
    const std::string sprite = user->ComputeAvatarSpriteName();
    if (userAvatarSprite) userAvatarSprite->SetSpriteName(sprite);
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiComponents && hub->uiComponents->userAvatar)
        hub->uiComponents->userAvatar->SetSpriteName(sprite);
}

void UIUserProfile::UpdateHero() {
    if (heroNameLabel)
        heroNameLabel->SetText(ScriptLocalization::LordOfPlayerName() + " " + ShownName());
    const auto& handler = Game::Instance().HeroHandler;
    const Hero* hero = handler ? handler->Hero.get() : nullptr;
    // A missing hero is shown as level 0, and the progress bar below is then left as it was.
    if (heroLevelLabel) heroLevelLabel->SetText(std::to_string(hero ? hero->Level : 0));
    UpdateSkillPoints();
    if (!heroXPProgressBar || !hero) return;
    const bool atMax = hero->Level >= handler->HeroMaxLevel;
    // Set both ways, so a bar hidden at the top level returns if the hero is below it at a later
    // redraw. At the top the method ends here, before asking for the cap of a level that lies
    // beyond the maximum.
    heroXPProgressBar->gameObject().SetActive(!atMax);
    if (atMax) return;
    // Progress is measured against the cap of the next level: at level 4 with 150 points and a cap
    // of 600 for level 5, the bar stands at 0.25.
    heroXPProgressBar->SetValue(
        Share(static_cast<double>(hero->CurrentLevelXP),
              static_cast<double>(handler->GetLevelExperienceCap(hero->Level + 1))));
    if (heroXPProgressBarLabel)
        heroXPProgressBarLabel->SetText(Utils::FormatNumberKilo(hero->CurrentLevelXP));
}

// Called by the redraw, the panel refresh and the hub's event, so it looks up the hero itself and
// shows 0 without one.
void UIUserProfile::UpdateSkillPoints() {
    const auto& handler = Game::Instance().HeroHandler;
    const Hero* hero = handler ? handler->Hero.get() : nullptr;
    if (heroSkillPointsButtonLabel)
        heroSkillPointsButtonLabel->SetText(std::to_string(hero ? hero->AvailableSkillPoints : 0));
}

void UIUserProfile::UpdateStamina() {
    const auto& handler = Game::Instance().HeroHandler;
    const HeroStamina* stamina = handler ? handler->Stamina.get() : nullptr;
    if (!stamina) return;
    const std::int32_t amount = stamina->Amount();
    if (staminaLabel) staminaLabel->SetText(Utils::FormatNumber(amount));
    // With a capacity of 0 Share gives 1, so the bar is drawn full.
    if (staminaProgressBar) staminaProgressBar->SetValue(Share(amount, stamina->Capacity()));
}

void UIUserProfile::UpdatePanelInfo(std::int32_t preset) {
    UpdateSkillPoints();
    if (heroItems) heroItems->Refresh();
    if (!heroPresetHolder) return;
    // Stays null when no button has the preset's index, and UpdatePresets is then called with no
    // selection. If several buttons share the index, the last one is taken.
    const UIPresetButton* selected = nullptr;
    for (const auto& button : heroPresetHolder->presets)
        if (button && button->presetIndex == preset) selected = button.get();
    heroPresetHolder->UpdatePresets(selected);
}

void UIUserProfile::ShowChangeAvatarPanel() {
    if (changeUserAvatarPanel) changeUserAvatarPanel->SetActive(true);
}

void UIUserProfile::HideChangeAvatarPanel() {
    if (changeUserAvatarPanel) changeUserAvatarPanel->SetActive(false);
}

}  // namespace zolt
