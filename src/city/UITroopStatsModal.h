// `UITroopStatsModal`: the modal that shows one troop kind of the catalogue: its name, type and
// picture, strong and weak points, how many the player owns in all (at home, injured, sent as
// reinforcements, in own marches and gatherings), upkeep, power and load, star ratings, and the
// bonuses that improve it now (the hero's skills with a reward above 0 and the researches with a
// level, of every type and of the troop's own type). It reads only the model and sends nothing.
//
// `SetTroop` stores the kind; the modal draws it each time it is enabled and not again while
// shown; hiding it removes the bonus rows. `Show` is the hook the train and heal menus call
// (`CityHooks::ShowTroopStats`). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

class Troop;

class UITroopStatsModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> troopNameLabel;
    engine::Ref<engine::widgets::Sprite> troopIcon;
    engine::Ref<engine::widgets::Label> troopTypeLabel;
    engine::Ref<engine::widgets::Label> troopStrongAgainstLabel;
    engine::Ref<engine::widgets::Label> troopWeakAgainstLabel;
    engine::Ref<engine::widgets::Label> ownedTroopsLabel;
    engine::Ref<engine::widgets::Label> upkeedTroopLabel;
    engine::Ref<engine::widgets::Label> powerTroopLabel;
    engine::Ref<engine::widgets::Label> loadTroopLabel;
    engine::Ref<engine::GameObject> attackStars;
    engine::Ref<engine::GameObject> defenseStars;
    engine::Ref<engine::GameObject> healthStars;
    engine::Ref<engine::GameObject> speedStars;
    engine::Ref<engine::widgets::Grid> bonusesGrid;
    engine::Ref<engine::widgets::ScrollView> bonusesScroll;
    // One row with two child labels, "Name" and "Value".
    engine::ObjectTemplate bonusRowTemplate;

    std::shared_ptr<Troop> selectedTroop;

    // The modal of the hub on `troop`, shown at once over the modal stack (nothing without one).
    static void Show(const std::shared_ptr<Troop>& troop);

    void SetTroop(std::shared_ptr<Troop> troop) { selectedTroop = std::move(troop); }
    void LoadData();
    // The troops of (tier, type) the player owns anywhere; missing records count nothing.
    static std::int64_t CalculateTotalTroops(std::uint32_t tier, std::uint32_t type);
    // The count under {tier: {type: count}}; 0 when either member is missing or unreadable.
    static std::int32_t GetTroopsFromJson(const engine::Json* troops, std::uint32_t tier,
                                          std::uint32_t type);
    // "star_present" on the first `rating` children that carry a sprite, "star_not_present" on
    // the others; children without a sprite are skipped.
    static void UpdateStarsDisplay(engine::GameObject* container, std::int32_t rating);
    engine::GameObject* AddBonusRow(const std::string& name, const std::string& value);
    void AddHeroBonusSkillRow(std::int32_t skill);
    void AddResearchBonusSkillRow(std::int32_t research);
    // A bonus percentage as the value text: "+", the number as a single-precision number is
    // written in the current culture, "%".
    static std::string BonusText(float value);

    // The bonus rows, one line each: "Name | Value".
    std::string BonusesText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddHeader(const std::string& name);
};

}  // namespace zolt
