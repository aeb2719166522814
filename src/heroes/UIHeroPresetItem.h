// `UIHeroPresetItem`: one row of the hero presets window, one preset slot: its number, its name
// (player text, shown escaped), its paper doll, and the controls save, rename and skills (while
// the slot is not saved), equip, reset and hero bonuses (once it is).
//
// `SaveHeroPreset` composes the save request from the slot's unsaved equipment and skills and
// hands it to the hub, which marks the slot saved only when the server accepts it.
// `EquipPresetItems` lays a slot's preset onto the hero (skills from a fresh tree, the unsaved
// list when the slot has one, else the saved one; then the saved equipment, sending nothing); the
// hub runs it once the server accepted the equip. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

class UIHeroPresetItem : public engine::Component {
public:
    // The preference of the slot equipped last; absent when the hero matches no preset.
    static constexpr std::string_view kPresetIndex = "PresetIndex";
    // The longest name a preset takes.
    static constexpr std::size_t kMaxNameLength = 15;

    engine::Ref<engine::widgets::Label> slotLabel;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::GameObject> equipmentParent;
    engine::Ref<engine::GameObject> equipmentGrid;
    engine::Ref<engine::widgets::Button> saveButton;
    engine::Ref<engine::widgets::Button> equipButton;
    engine::Ref<engine::widgets::Button> resetButton;
    engine::Ref<engine::widgets::Button> boostsButton;
    engine::Ref<engine::widgets::Button> changeNameButton;
    engine::Ref<engine::widgets::Button> skillPointsButton;
    std::int32_t slotIndex = 0;
    bool isPresetSaved = false;

    // The save request's two objects, emptied by every row fill.
    static inline engine::Json skillsJSONClass = engine::Json::Object();
    static inline engine::Json equipmentJSONClass = engine::Json::Object();

    void Set(std::int32_t index);
    // The name as the row shows it (unescaped).
    const std::string& GetHeroPresetName() const { return presetName_; }
    void SetHeroPresetName(std::string name);
    void SetHeroEquipment(std::int32_t index);
    void SaveHeroPreset();

    void OnSaveClick();
    void OnChangeNameClick();
    void OnSkillsButtonClick();
    void OnEquipClick();
    void OnResetClick();
    void OnLordBoostsClick();
    void OpenResearchBuilding();

    // Asks before the slot's equip with the first owned equip-preset item; without one, the
    // general dialog says so.
    static void ConfirmEquip(std::int32_t slot);
    static void EquipPresetItems(std::int32_t slotId);
    static void ApplyPresetSkills(std::int32_t slotId);
    // "PresetIndex", or -1 when absent.
    static std::int32_t EquippedPreset();

private:
    std::string presetName_;
};

}  // namespace zolt
