// The hero tables of the information overlay: the bonuses of the hero's skills (its own levels
// or a skills preset's), with the worn equipment and supplies added to the skills they match and
// the army's other equipment bonuses listed after them.
#include "city/UIBuildingInformationOverlay.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/HeroSkillTypes.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zolt {

namespace {

using BT = Bonuses::Type;

// The city's own bonus types, which the army table never lists.
bool IsCityBonus(std::int32_t type) {
    // Other type numbers, including ones with no constant in the enum, reach the default and so
    // stay eligible for the army table's closing rows.
    switch (static_cast<BT>(type)) {
        case BT::TroopTraining:
        case BT::Research:
        case BT::Construction:
        case BT::FoodProduction:
        case BT::StoneProduction:
        case BT::IronProduction:
        case BT::WoodProduction:
        case BT::SilverProduction: return true;
        default: return false;
    }
}

// Adds the bonuses of a worn piece's level; a level its definition lacks adds nothing.
template <typename Definition>
void AddLevel(std::map<std::int32_t, float>& skills, const Definition* definition,
              std::int32_t level, const char* what, std::int32_t id) {
    // A piece without a definition is passed over silently; a missing level is logged with the
    // piece's kind and id, so the gap in the data can be traced.
    if (!definition) return;
    const auto* record = definition->LevelRecord(level);
    if (!record) {
        engine::Log::Warning("UIBuildingInformationOverlay: {} {} has no level {}; no bonus", what,
                             id, level);
        return;
    }
    // A type seen for the first time starts at 0, so pieces add up: one giving 5 and another
    // giving 3 of the same type leave 8 in the map.
    for (const auto& [type, value] : record->BonusesList) skills[type] += value;
}

std::string BonusName(std::int32_t type) {
    const auto& names = Bonuses::Names();
    if (type >= 0 && static_cast<std::size_t>(type) < names.size())
        return names[static_cast<std::size_t>(type)];
    // The number itself stands in for the name, so the bonus keeps its row and its value stays
    // visible.
    engine::Log::Warning("UIBuildingInformationOverlay: bonus type {} has no name", type);
    return std::to_string(type);
}

}  // namespace

// Fills both tables through DisplayHeroSkills. Hero or preset levels are chosen there by isPreset,
// so ShowPresetHeroBoosts can reuse this method unchanged.
void UIBuildingInformationOverlay::ShowHeroBoosts() {
    ShowPanel();
    if (windowTitle) windowTitle->SetText(ScriptLocalization::LordBoosts());
    if (windowDescription)
        windowDescription->SetText(
            engine::LocalizationManager::Instance().GetTranslation("LordBonusesInfo", true, 40));
    DisplayHeroSkills(HeroSkillTypes::KindCity, detailsView);
    DisplayHeroSkills(HeroSkillTypes::KindArmy, bonusesView);
}

// Slot and flag must be set before the tables are filled, because DisplayHeroSkills reads them for
// each skill level. The equipment part still comes from what is worn now, whichever slot is shown.
void UIBuildingInformationOverlay::ShowPresetHeroBoosts(int slot) {
    presetSlot = slot;
    isPreset = true;
    ShowHeroBoosts();
}

// The sums are built in a local map that then replaces the shared one, so the bonus of a piece
// taken off disappears instead of lingering.
void UIBuildingInformationOverlay::UpdateSkills() {
    std::map<std::int32_t, float> skills;
    const Game& game = Game::Instance();
    if (game.HeroCurrentEquipment)
        for (const auto& piece : game.HeroCurrentEquipment->CurrentEquipmentItems)
            if (piece && piece->IsEquipped)
                AddLevel(skills, piece->GetItemDefinition().get(), piece->CurrentLevel,
                         "equipment", piece->EquipmentId);
    if (game.HeroCurrentSupplies)
        for (const auto& stack : game.HeroCurrentSupplies->CurrentSuppliesItems)
            if (stack && stack->IsEquipped())
                AddLevel(skills, stack->GetItemDefinition().get(), stack->CurrentLevel, "supplies",
                         stack->SuppliesId);
    GameManager::equipmentSkills = std::move(skills);
}

// Works in two passes: the catalogue is first folded into groups with summed rewards, then each
// group takes its matching equipment bonus and becomes a row.
void UIBuildingInformationOverlay::DisplayHeroSkills(int Kind, InformationView& displayView) {
    displayView.EmptyList();
    UpdateSkills();
    // The set belongs to one table. Types matched while filling the city table would otherwise be
    // missing from the army table's closing rows.
    found_.clear();
    displayView.SwitchActive(true);
    displayView.SetupTableView(Kind == HeroSkillTypes::KindCity ? ScriptLocalization::CityBonuses()
                                                                : ScriptLocalization::ArmyBonuses());

    const Game& game = Game::Instance();
    const HeroHandler* handler = game.HeroHandler.get();
    const auto levelOf = [&](std::int32_t skill) -> std::int32_t {
        // In preset mode the hero's own levels are not consulted; with no presets loaded a skill
        // counts as level 0.
        if (isPreset) return game.HeroPresets ? game.HeroPresets->GetSkillCurrentLevel(skill, presetSlot) : 0;
        return handler && handler->Hero ? handler->Hero->GetSkillCurrentLevel(skill) : 0;
    };

    // The skill groups of the table, in the order of their first skill in the catalogue.
    struct Group {
        std::uint8_t id = 0;
        const HeroSkillTypes::HeroSkillDetail* label = nullptr;  // its first rank-1 skill
        float value = 0;
    };
    std::vector<Group> groups;
    // The groups keep pointers into this catalogue, so it has to outlive the row loop below.
    const auto details = HeroSkillTypes::HeroSkillDetails();
    for (std::size_t id = 0; id < details.size(); ++id) {
        const auto& skill = details[id];
        if (skill.Kind != Kind) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.id == skill.Group; });
        if (group == groups.end()) group = groups.insert(groups.end(), Group{skill.Group});
        // The label also carries the equipment match, so a group without a rank 1 skill gets an
        // empty name and takes no equipment bonus.
        if (!group->label && skill.Rank == 1) group->label = &skill;
        const auto skillId = static_cast<std::int32_t>(id);
        // Rewards of a group's skills add up: 4 and 6 make 10. An equipment bonus of 5 on the
        // matching type later makes it 15, shown with a percent sign.
        if (handler) group->value += handler->GetSkillReward(skillId, levelOf(skillId));
    }

    int row = 0;
    const auto& equipment = GameManager::equipmentSkills;
    for (Group& group : groups) {
        if (group.label && group.label->BonusEquivalent)
            if (const auto bonus = equipment.find(*group.label->BonusEquivalent);
                bonus != equipment.end()) {
                // Marks the type as shown, which keeps the closing loop from listing it a second
                // time.
                found_.insert(bonus->first);
                group.value += bonus->second;
            }
        displayView.AddRow(row++, group.label ? group.label->Name : std::string(),
                           Utils::FormatFloat(group.value) + "%");
    }
    if (Kind == HeroSkillTypes::KindArmy)
        for (const auto& [type, value] : equipment)
            if (!found_.contains(type) && !IsCityBonus(type))
                displayView.AddRow(row++, BonusName(type), Utils::FormatFloat(value) + "%");

    displayView.Refresh();
    StartRoutine(displayView.RefreshDelay());
}

}  // namespace zolt
