/*
 * Keeps saved presets and unsaved edits apart and answers questions about a slot from both. Saved
 * records come in through the two adding methods; skill edits live in the working record, keyed by
 * slot. A skill's level is looked up in the unsaved edits before the saved presets, while a slot's
 * name is taken from the saved preset first. The saved lists may hold null entries, which the
 * lookups step over.
 */
#include "heroes/HeroPresets.h"

#include "marches/PresetDefinition.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <limits>

namespace zolt {

namespace {

// Takes the first pair with the id. A result of 0 means either a skill stored at level 0 or one
// not in the list.
std::int32_t LevelIn(const SkillsPresetDefinition::SkillLevels& skills, std::int32_t skillId) {
    const auto pair = std::find_if(skills.begin(), skills.end(),
                                   [skillId](const auto& entry) { return entry.first == skillId; });
    return pair == skills.end() ? 0 : pair->second;
}

}  // namespace

std::int32_t HeroPresets::GetSkillCurrentLevel(std::int32_t skillId, std::int32_t presetSlot) {
    auto& local = SkillsPresetDefinition->LocalSkillsPresets;
    // An edit list answers for the whole slot, even when it is empty or lacks this skill: the
    // saved preset is then not asked.
    if (const auto edit = local.find(presetSlot); edit != local.end())
        return LevelIn(edit->second, skillId);
    for (const auto& saved : AvailableSkillsPresets)
        if (saved && saved->SlotId == presetSlot)
            return LevelIn(saved->AvailablePresetsSkills, skillId);
    // `operator[]` inserts the empty list, so a mere question about a level changes the record,
    // and the next question for this slot ends at the lookup above.
    local[presetSlot];
    return 0;
}

void HeroPresets::SetPresetValue(std::int32_t skillId, std::int32_t updateValue,
                                 std::int32_t currentValue, std::int32_t presetSlot) {
    auto& skills = SkillsPresetDefinition->LocalSkillsPresets[presetSlot];
    // Removing the old pair before appending keeps one pair per skill, which `LevelIn` relies on
    // because it stops at the first match.
    std::erase_if(skills, [skillId](const auto& entry) { return entry.first == skillId; });
    skills.emplace_back(skillId, updateValue);
    std::int32_t& left = SkillsPresetDefinition->RemainingSkillPoints[presetSlot];
    // The old level's points are given back and the new level's taken: with 5 left, a move from
    // level 2 to 4 leaves 5 + 2 - 4 = 3. A slot without an entry starts from 0. The sum is made in
    // 64 bits so that it can't overflow before it is clamped.
    const std::int64_t sum = static_cast<std::int64_t>(left) + currentValue - updateValue;
    left = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

void HeroPresets::AddEquipmentPreset(const PresetDefinition& definition) {
    auto preset = std::make_shared<EquipmentPresetDefinition>();
    preset->SlotId = definition.PresetSlot;
    preset->SlotName = definition.PresetName;
    // The values go into a map, so if an equipment id is repeated, its last slot wins.
    for (const auto& [equipmentId, slotId] : definition.PresetsValues)
        preset->PresetValues[equipmentId] = slotId;
    AvailableEquipmentPresets.push_back(std::move(preset));
}

void HeroPresets::AddSkillsPreset(const PresetDefinition& definition) {
    auto preset = std::make_shared<zolt::SkillsPresetDefinition>();
    preset->SlotId = definition.PresetSlot;
    preset->SlotName = definition.PresetName;
    // The pairs are taken over as a list, with their order and any repeated ids; for a repeated id
    // the first pair counts.
    preset->AvailablePresetsSkills = definition.PresetsValues;
    AvailableSkillsPresets.push_back(std::move(preset));
}

// The list keeps ownership: the pointer must not be used after `ResetSlot` or another removal of
// the record. If two records share a slot, the earlier one is returned.
const EquipmentPresetDefinition* HeroPresets::SavedEquipmentPreset(std::int32_t presetSlot) const {
    for (const auto& saved : AvailableEquipmentPresets)
        if (saved && saved->SlotId == presetSlot) return saved.get();
    return nullptr;
}

const SkillsPresetDefinition* HeroPresets::SavedSkillsPreset(std::int32_t presetSlot) const {
    for (const auto& saved : AvailableSkillsPresets)
        if (saved && saved->SlotId == presetSlot) return saved.get();
    return nullptr;
}

// Without a saved or typed name, the name is the localized preset word and the slot number, so
// slot 2 ends in " 2".
std::string HeroPresets::PresetName(std::int32_t presetSlot) const {
    if (const EquipmentPresetDefinition* saved = SavedEquipmentPreset(presetSlot))
        return saved->SlotName;
    if (const auto typed = LocalEquipmentPresetsNames.find(presetSlot);
        typed != LocalEquipmentPresetsNames.end())
        return typed->second;
    return ScriptLocalization::HeroPreset() + " " + std::to_string(presetSlot);
}

// On the skills side, a saved preset is dropped if there is one, and otherwise the slot's unsaved
// list. Null entries stay in the lists, since the predicates test the pointer before reading the
// slot.
void HeroPresets::ResetSlot(std::int32_t presetSlot) {
    std::erase_if(AvailableEquipmentPresets,
                  [presetSlot](const auto& saved) { return saved && saved->SlotId == presetSlot; });
    if (SavedSkillsPreset(presetSlot))
        std::erase_if(AvailableSkillsPresets, [presetSlot](const auto& saved) {
            return saved && saved->SlotId == presetSlot;
        });
    else
        SkillsPresetDefinition->LocalSkillsPresets.erase(presetSlot);
}

}  // namespace zolt
