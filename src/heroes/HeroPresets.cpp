#include "heroes/HeroPresets.h"

#include "marches/PresetDefinition.h"

namespace zolt {

void HeroPresets::AddEquipmentPreset(const PresetDefinition& definition) {
    auto preset = std::make_shared<EquipmentPresetDefinition>();
    preset->SlotId = definition.PresetSlot;
    preset->SlotName = definition.PresetName;
    for (const auto& [equipmentId, slotId] : definition.PresetsValues)
        preset->PresetValues[equipmentId] = slotId;
    AvailableEquipmentPresets.push_back(std::move(preset));
}

void HeroPresets::AddSkillsPreset(const PresetDefinition& definition) {
    auto preset = std::make_shared<zolt::SkillsPresetDefinition>();
    preset->SlotId = definition.PresetSlot;
    preset->SlotName = definition.PresetName;
    preset->AvailablePresetsSkills = definition.PresetsValues;
    AvailableSkillsPresets.push_back(std::move(preset));
}

}  // namespace zolt
