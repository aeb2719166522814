// `UIBuildingInformationOverlay`: the more-information window (`uiScripts.buildingInformationOverlay`),
// shown over the window that opened it. For a building type it fills a table with one row per
// building level (capacities, production, march and rally sizes, taxes, bonus percentages, the
// watchtower's abilities), the player's level highlighted, and for some types a second table of
// what the highest levels add. For the hero it fills two tables of the bonuses its skills (the
// hero's own levels, or a skills preset's) and its worn equipment and supplies give: the city's
// and the army's.
//
// It reads the construction table, the hero skill catalogue and the model, sends nothing and
// does not follow changes while open. The building on the active tile gives the highlighted
// level; with none there, no row is highlighted. Entry operations are bound to the buttons of the
// building windows and called by the hero windows. Main thread only.
#pragma once

#include "city/InformationView.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <set>

namespace zolt {

class UIBuildingInformationOverlay : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> windowTitle;
    engine::Ref<engine::widgets::Label> windowDescription;
    InformationView detailsView;  // the per-level table; for the hero, the city bonuses
    InformationView bonusesView;  // the bonus table; for the hero, the army bonuses
    int activeBuildingType = 0;
    int presetSlot = 0;
    bool isPreset = false;  // use `presetSlot`'s skill levels; false again once hidden

    void ShowInformation(int buildingType);
    void DisplayBuildingInformation();
    bool DisplayDetails();
    bool DisplayBonuses();
    void ShowHeroBoosts();
    void ShowPresetHeroBoosts(int slot);
    // One hero table: Kind 0 the city's, 1 the army's.
    void DisplayHeroSkills(int Kind, InformationView& displayView);
    // `GameManager.equipmentSkills` anew from the worn equipment and supplies.
    void UpdateSkills();

protected:
    void OnDisable() override;

private:
    void ShowPanel();

    // The equipment bonus types that a hero skill group of the table being filled took over.
    std::set<std::int32_t> found_;
};

}  // namespace zolt
