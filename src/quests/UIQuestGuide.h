// `UIQuestGuide`: one quest guide of the onboarding holder (build, upgrade, speed-up, train or
// research): the pointer that leads the player through a quest's task on the city. `Set` points
// it at a tile with what the task concerns (a building, a troop kind and tier, or a research),
// hides the adviser's recommended-quest arrow and shows the guide. A shown guide marks the hub's
// `isGuideActive`; a hidden one forgets its tile and restarts its steps from the beginning when
// shown again (the steps themselves belong to the tutorial actions that read these fields).
// Main thread only.
#pragma once

#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/Fsm.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

class UIQuestGuide : public engine::Component {
public:
    enum class GuideType : std::int32_t {
        None = 0,
        Build = 1,
        Upgrade = 2,
        Research = 3,
        Train = 4,
        SpeedUp = 5
    };

    engine::Ref<engine::GameObject> targetTile;
    std::int32_t buildingId = 0;
    std::string buildingName;  // the building kind's enumerator name ("BARRACKS")
    std::int32_t troopTier = 0;
    std::int32_t troopType = 0;  // infantry 1, ranged 2, cavalry 3, siege 4
    ResearchTypes::Type researchID{};
    GuideType guideType = GuideType::None;
    // The guide's own state machine, when it has one: it starts over when the guide is next shown.
    engine::Ref<engine::Fsm> fsm;
    // The guide's steps start again from the beginning when it is next shown (the steps clear it
    // as they start).
    bool restartSteps = true;

    // A building (0 or less keeps the building as it was).
    void Set(engine::GameObject& tile, std::int32_t building);
    // A troop kind by its name ("infantry", "ranged", "cavalry", "siege"; another keeps the kind)
    // and its tier.
    void Set(engine::GameObject& tile, std::string_view type, std::int32_t tier);
    void Set(engine::GameObject& tile, ResearchTypes::Type research);
    void HideQuestArrow();
    // The player's tap on the guide's close area.
    void CloseGuide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(engine::GameObject& tile);
};

}  // namespace zolt
