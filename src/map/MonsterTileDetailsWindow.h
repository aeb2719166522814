// `MonsterTileDetailsWindow`: the modal of a monster or a monster fort (the hub's
// `uiModals.monsterTileDetails`): the title with the level, what killing it may give (experience,
// resources, an alliance gift and the level's reward items), the kingdom and coordinates, and the
// attack (a monster) or the rally (a fort, with the troops recommended for it). A monster above
// the next level the player may fight shows which level to defeat first in place of the attack;
// a tile outside the kingdom of the player's castle shows its button disabled. Every showing
// refills it from the selected tile's record. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "map/UIMonsterReward.h"

#include <memory>
#include <vector>

namespace zolt {

class MapCacheResource;

class MonsterTileDetailsWindow : public engine::Component {
public:
    // The rows of the experience, the resources and the alliance gift come first.
    static constexpr std::size_t kFixedRewardRows = 3;
    static constexpr std::size_t kRewardRows = 6;

    engine::Ref<engine::widgets::Label> titleLabel, descriptionLabel, kingdomLabel,
        coordinatesLabel, monsterLevelNotReachedLabel;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Button> attackButton, rallyButton;
    engine::Ref<engine::GameObject> recommendedTroopsContainer;
    engine::Ref<engine::widgets::Label> reccommendedTroopsLabel;
    std::vector<engine::Ref<UIMonsterReward>> listOfRewards;
    std::shared_ptr<MapCacheResource> cacheResource;

    static MonsterTileDetailsWindow& BuildView(engine::GameObject& modalObject);

    void ShowAttackSelectTroops();
    void OpenRally();
    void CopyCoordinates();
    // Whether a rally may start on the fort; a refusal has shown its toast.
    bool CheckRallyButtonStatus();

protected:
    void OnEnable() override;

private:
    void FillRewards(std::int32_t level);
};

}  // namespace zolt
