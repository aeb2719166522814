// `UIHeroLevelUpModal`: the modal that congratulates the player on a new hero level: the lord's
// title with the player's name (escaped: it is the player's own text), the level, the power and
// skill points gained and the points now waiting to be placed. Filled by `Set` and shown through
// the modal stack by the level-up rule of `HeroHandler.SetHero` (`ShowLevelUp`, which the game
// scene fills with `ShowLevelUp` below); closed by its own button. Main thread only; the labels
// are set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "heroes/HeroHandler.h"

#include <cstdint>

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIHeroLevelUpModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> lordOfCityLabel;
    engine::Ref<engine::widgets::Label> heroLevel;
    engine::Ref<engine::widgets::Label> powerGainLabel;
    engine::Ref<engine::widgets::Label> skillPointsGainLabel;
    engine::Ref<engine::widgets::Label> totalSkillPointsLabel;

    void Set(std::int32_t level, std::uint32_t powerGain, std::int32_t skillPointsGain,
             std::int32_t totalSkillPoints);

    // The level-up rule's dialog: the hub's modal filled, then shown after 1 s over the dim
    // overlay; under test automation it is filled and not shown. Nothing without the modal.
    static void ShowLevelUp(std::int32_t level, HeroHandler::LevelReward reward,
                            std::int32_t skillPoints);
    static constexpr float kShowDelay = 1.0f;
};

}  // namespace zolt
