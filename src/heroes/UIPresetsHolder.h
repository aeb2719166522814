// `UIPresetsHolder` and `UIPresetButton`: a row of ten preset slot buttons. In the March mode
// (the troop selection's preset bar) a saved slot applies its march preset to the window's rows
// and hero bar and takes the selected look; an empty or a locked slot asks for the troop
// selection window, which is the active one already. In the Hero mode (the profile's bar) a
// saved slot equips its preset with an equip-preset item once the player agrees, the slot worn
// last shows selected, and an empty or locked slot opens the hero presets window at its row (a
// locked one at the end). Slots above the research's unlocked count are locked. The buttons are
// rebuilt each time the holder is shown. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zolt {

namespace engine::widgets {
class Grid;
class Label;
}  // namespace engine::widgets

class UIPresetsHolder;

class UIPresetButton : public engine::Component {
public:
    enum class PresetType : std::int32_t { Hero = 0, March = 1 };

    engine::Ref<engine::widgets::Label> label;
    engine::Ref<engine::GameObject> lockedButton;
    engine::Ref<engine::GameObject> activeButton;
    engine::Ref<engine::GameObject> selectedButton;
    engine::Ref<engine::widgets::Label> slotLabel;
    std::int32_t presetIndex = 0;
    PresetType presetType = PresetType::March;
    bool isPresetConfigured = false;
    bool isPresetSelected = false;
    bool isLocked = false;
    engine::Ref<UIPresetsHolder> holder;

    void SetItem(std::int32_t index, PresetType type);
    void SetLocked(PresetType type);
    void ShowSelected();
    void ShowNormal();
    void EquipPreset();
    void ShowPresetWindow(std::int32_t index);
    // The tap: a configured slot equips, an empty one opens the editor at its row, a locked one
    // with no row chosen.
    void OnClick();

private:
    void TakeTouches(bool on);
    void EquipHeroPreset();
};

class UIPresetsHolder : public engine::Component {
public:
    using PresetType = UIPresetButton::PresetType;
    static constexpr std::int32_t kSlots = 10;

    engine::Ref<engine::widgets::Grid> grid;
    // Makes one slot button as the last child of the grid (the button template).
    std::function<engine::GameObject*(engine::GameObject& grid)> buttonTemplate;
    std::vector<engine::Ref<UIPresetButton>> presets;
    PresetType presetType = PresetType::March;
    std::int32_t noUnlockedPresets = 0;

    void SetUpPresetShortcuts();
    void AddHeroPresetButton(std::int32_t slot);
    // The given button takes the selected look, the other unlocked ones the normal look.
    void UpdatePresets(const UIPresetButton* selected);
    void ClearView();

    // The holder under `parent` in that mode, with its grid and button template.
    static UIPresetsHolder& Build(engine::GameObject& parent, PresetType type);
    // One slot button, made as the last child of `grid`.
    static engine::GameObject* MakeButton(engine::GameObject& grid);

protected:
    void OnEnable() override;

private:
    engine::Routine IRepositionAtEndOfFrame();
};

}  // namespace zolt
