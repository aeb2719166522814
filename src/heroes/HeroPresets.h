// `HeroPresets`: the hero's saved presets (numbered slots holding a full equipment and skills
// set-up under a name) and the working record of unsaved skill edits. The model root makes one
// when it is created (`Game.HeroPresets`); the login data appends the saved presets, and the
// model's reset before each login empties the saved lists and the working skill lists in place.
//
// This is the model's side of the presets: the records, their lists and the adding of the saved
// presets from the login data's definitions. The heroes subsystem adds the other operations (the
// level of a skill in a preset, the local edits) and the windows on these same fields. Main
// thread, like the model.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

class PresetDefinition;

// A saved equipment preset: equipment id to paper-doll slot id (1, or 2 for the second
// accessory).
class EquipmentPresetDefinition {
public:
    std::int32_t SlotId = 0;
    std::string SlotName;
    std::map<std::int32_t, std::int32_t> PresetValues;
};

// A saved skills preset (slot, name, (skill id, level) pairs), or the one working record of
// `HeroPresets` (points left and skill lists of unsaved presets, by preset slot).
class SkillsPresetDefinition {
public:
    using SkillLevels = std::vector<std::pair<std::int32_t, std::int32_t>>;

    std::int32_t SlotId = 0;
    std::string SlotName;
    SkillLevels AvailablePresetsSkills;
    std::map<std::int32_t, std::int32_t> RemainingSkillPoints;
    std::map<std::int32_t, SkillLevels> LocalSkillsPresets;
};

// The typed form of a saved march preset: slot, name and (key, value) pairs. Kept beside the hero
// presets; the march windows read `Game.MarchPresets` instead.
class MarchPresetDefinition {
public:
    MarchPresetDefinition() = default;
    MarchPresetDefinition(std::int32_t slotId, std::string slotName,
                          std::map<std::int32_t, std::int32_t> presetValues)
        : SlotId(slotId), SlotName(std::move(slotName)), PresetValues(std::move(presetValues)) {}

    std::int32_t SlotId = 0;
    std::string SlotName;
    std::map<std::int32_t, std::int32_t> PresetValues;
};

class HeroPresets {
public:
    // Append a saved preset made from the definition's slot, name and values (a skills preset
    // keeps the values' order).
    void AddEquipmentPreset(const PresetDefinition& definition);
    void AddSkillsPreset(const PresetDefinition& definition);

    // The skill's level in a preset slot: the slot's unsaved edit when it has one, else its saved
    // preset; 0 when the skill is in neither. A slot with neither gets an empty edit list here,
    // which is how the edit of an unsaved preset begins.
    std::int32_t GetSkillCurrentLevel(std::int32_t skillId, std::int32_t presetSlot);
    // A skill of a preset slot moved from `currentValue` to `updateValue`: the slot's unsaved
    // edit holds the skill at the new level, as its last pair (also at level 0), and the slot's
    // points left change by the difference (held within 32 bits).
    void SetPresetValue(std::int32_t skillId, std::int32_t updateValue, std::int32_t currentValue,
                        std::int32_t presetSlot);

    // The working record; never null.
    std::shared_ptr<zolt::SkillsPresetDefinition> SkillsPresetDefinition =
        std::make_shared<zolt::SkillsPresetDefinition>();
    std::vector<std::shared_ptr<EquipmentPresetDefinition>> AvailableEquipmentPresets;
    std::vector<std::shared_ptr<zolt::SkillsPresetDefinition>> AvailableSkillsPresets;
    std::vector<std::shared_ptr<MarchPresetDefinition>> AvailableMarchPresets;
    // Preset slot to (equipment id to slot id): unsaved equipment edits.
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> LocalEquipmentPresets;
    // Preset slot to the name typed for an unsaved preset.
    std::map<std::int32_t, std::string> LocalEquipmentPresetsNames;
};

}  // namespace zolt
