// `UIHeroSkillItem`: one skill tile of the skill tree window, and `UIHeroSkillsTreeBranch`, the
// line that stands for one skill's prerequisites. A tile shows its level out of the maximum with
// a level bar, its rank, and the lock while its prerequisites are short; a tap opens the tree's
// detail view on it (the coming-soon notice for a tile that is not available).
//
// The levels are the hero's, or a preset slot's while the tree edits a preset; the mode of the
// last refresh is kept for all tiles (`_isPreset`, `_presetSlot`), and the prerequisite test of
// tiles and branches reads it. Main thread only.
#pragma once

#include "data/HeroSkillTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>

namespace zolt {

class UIHeroSkillItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::GameObject> lockSprite;
    engine::Ref<engine::widgets::Label> skillNameLabel;
    engine::Ref<engine::widgets::ProgressBar> levelProgressBar;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::widgets::Sprite> rank;
    HeroSkillTypes::Type skillType = HeroSkillTypes::Type::None;  // the skill id
    bool isAvailable = true;

    // The mode of the last refresh: preset editing, and the slot (kept while not 0).
    static inline bool _isPreset = false;
    static inline std::int32_t _presetSlot = 0;

    void UpdateItem(bool isPreset, std::int32_t presetSlot);
    void OnClick();
    // Every prerequisite of the skill at its required level, in the tiles' mode (none: met).
    static bool areTreeRequirementsMet(std::int32_t skillId);
    // The skill's level in the tiles' mode: the preset slot's or the hero's.
    static std::int32_t CurrentLevel(std::int32_t skillId);
};

class UIHeroSkillsTreeBranch : public engine::Component {
public:
    engine::Ref<engine::GameObject> enabledBranch;
    engine::Ref<engine::GameObject> disabledBranch;
    HeroSkillTypes::Type condition = HeroSkillTypes::Type::None;

    // The enabled drawing while the condition's prerequisites are met, else the disabled one.
    void UpdateTreeBranch();

protected:
    void OnEnable() override { UpdateTreeBranch(); }
};

}  // namespace zolt
