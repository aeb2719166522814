// `UIUserProfile`: the profile window (`uiScripts.userProfile`): the player as lord and hero:
// name, portrait and country flag, the hero's level, experience, skill points and stamina, the
// equipment slots and the presets strip, and the ways to the avatar choice, the rename modal, the
// flag choice and the side change. The experience and stamina bars are full when the server's
// cap or capacity is 0. The stamina is redrawn every second while shown. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace widgets
}  // namespace engine

class UIHeroItems;
class UIPresetsHolder;

class UIUserProfile : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> userNameLabel;
    engine::Ref<engine::widgets::Sprite> userAvatarSprite;
    engine::Ref<engine::widgets::Label> heroNameLabel;  // may be absent
    engine::Ref<engine::widgets::Label> heroLevelLabel;
    engine::Ref<engine::widgets::Label> heroSkillPointsButtonLabel;
    engine::Ref<engine::widgets::ProgressBar> heroXPProgressBar;
    engine::Ref<engine::widgets::Label> heroXPProgressBarLabel;
    engine::Ref<engine::widgets::ProgressBar> staminaProgressBar;
    engine::Ref<engine::widgets::Label> staminaLabel;
    engine::Ref<engine::GameObject> changeUserAvatarPanel;
    engine::Ref<engine::widgets::Button> countryFlagButton;
    engine::Ref<UIPresetsHolder> heroPresetHolder;
    engine::Ref<UIHeroItems> heroItems;

    // The top bar's avatar and the window's portrait.
    void UpdateAvatars();
    // After a preset was equipped: skill points, equipment slots, the preset's button selected.
    void UpdatePanelInfo(std::int32_t preset);
    void ShowChangeAvatarPanel();
    void HideChangeAvatarPanel();
    // The name, portrait and hero block again (after a user or hero push).
    void Redraw();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHero();
    void UpdateSkillPoints();
    void UpdateStamina();
};

}  // namespace zolt
