// `UIHeroSkillDetailView`: the skill tree's view of one skill, in which the player places or
// removes points: the level out of the maximum, the reward of this rank and the next, the
// prerequisites while they are short, and four point actions (one more, the maximum, up to the
// level other skills need of this one, one less). Points placed before the view opened are its
// floor: they cannot be removed here.
//
// Outside preset mode a point action moves the hero's level and adds the change to the points
// waiting to be sent; in preset mode it edits the preset slot's levels against the slot's own
// points. Closing the view (disabling it) sends the waiting points, unless the application is
// quitting. Main thread only; every control is optional.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>

namespace zolt {

class UIHeroSkillItem;

class UIHeroSkillDetailView : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> levelProgressLabel;
    engine::Ref<engine::widgets::Label> thisLevelReward;
    engine::Ref<engine::widgets::Label> nextLevelReward;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Button> addPointsButton;
    engine::Ref<engine::widgets::Button> maxPointsButton;
    engine::Ref<engine::widgets::Button> minPointsButton;
    engine::Ref<engine::widgets::Button> unlockOtherSkillsButton;
    engine::Ref<engine::widgets::Label> skillNameLabel;
    engine::Ref<engine::widgets::Label> skillDescriptionLabel;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::widgets::Label> requirementsLabel;
    engine::Ref<UIHeroSkillItem> cachedItem;

    std::int32_t skillId = 0;
    std::int32_t presetSlot = 0;
    std::int32_t skillCurrentLvl = 0;
    std::int32_t skillMaxLvl = 0;
    std::int32_t availablePoints = 0;
    std::int32_t initialSkillValue = 0;
    std::int32_t unlockOthersSkillsValue = 0;
    bool isPreset = false;

    // Opens on a tile: its skill and current level (the floor), then `Set`.
    void OnOpenPanel(UIHeroSkillItem& item, std::int32_t presetSlot, bool isPreset);
    // Fills the view from the tile's skill.
    void Set(UIHeroSkillItem& item, std::int32_t presetSlot, bool isPreset);
    void AddPoint();
    void SetMax();
    void UnlockOthers();
    void RemovePoint();
    // The skill moved from `previousValue` to `upgradeValue`, then the view filled again.
    void SpendPoint(std::int32_t upgradeValue, std::int32_t previousValue);
    void Hide();

protected:
    void OnDisable() override;

private:
    void Refill();
};

}  // namespace zolt
