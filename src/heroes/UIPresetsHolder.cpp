/*
 * Builds a row of preset slot buttons and routes their taps. Enabling the holder drops the old
 * buttons, reads the unlocked count for its mode, makes every slot from the template and lays the
 * grid out at the end of the frame. A tap on a saved slot goes to the hero equip confirmation or,
 * in March mode, through the holder to restyle the row and then to the troop selection; other taps
 * open a window. The mode is copied from the holder into each button, so both follow the same
 * branch.
 */
#include "heroes/UIPresetsHolder.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroPresetItem.h"
#include "heroes/UIHeroPresetsWindow.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/SceneParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr int kButtonDepth = 200;

void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null while the hub or its scripts are absent, so the caller has to check the result.
UISelectMarchTroops* MarchSelection() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiSelectMarchTroops.get() : nullptr;
}

std::int32_t UnlockedSlots(UIPresetsHolder::PresetType type) {
    const auto& requirements = Game::Instance().Requirements;
    // With no requirements loaded the count is 0, which locks all the slots.
    if (!requirements) return 0;
    const ResearchRequirements& researches = requirements->ResearchRequirements();
    return type == UIPresetsHolder::PresetType::March ? researches.GetUnlockedMarchPresets()
                                                      : researches.GetUnlockedHeroPresets();
}

}  // namespace

// ===== Slot button

void UIPresetButton::TakeTouches(bool on) {
    // The collider decides whether the slot can be tapped. The selected look switches it off, so
    // the slot already in use cannot be applied again until another one is chosen.
    if (auto* collider = gameObject().GetComponent<w::BoxCollider>()) collider->SetEnabled(on);
}

void UIPresetButton::SetItem(std::int32_t index, PresetType type) {
    presetIndex = index;
    presetType = type;
    isLocked = false;
    if (slotLabel) {
        slotLabel->SetText(std::to_string(index));
        slotLabel->gameObject().SetActive(true);
    }
    if (type == PresetType::March) {
        isPresetConfigured = UISelectMarchTroops::IsPresetSaved(index);
        // A March choice is not remembered: after a rebuild no slot is selected. Hero mode can
        // restore its selected slot because the equipped preset is known outside the button.
        isPresetSelected = false;
    } else {
        const HeroPresets* heroPresets = Game::Instance().HeroPresets.get();
        isPresetConfigured = heroPresets && heroPresets->IsSaved(index);
        isPresetSelected = UIHeroPresetItem::EquippedPreset() == index;
    }
    ShowIf(lockedButton, false);
    if (isPresetSelected)
        ShowSelected();
    else
        ShowNormal();
}

// presetIndex is not set here, so a freshly made locked button keeps 0, a value no real slot has.
void UIPresetButton::SetLocked(PresetType type) {
    presetType = type;
    isLocked = true;
    isPresetConfigured = isPresetSelected = false;
    // A locked slot shows its lock alone, no number.
    if (slotLabel) slotLabel->gameObject().SetActive(false);
    ShowIf(lockedButton, true);
    ShowIf(activeButton, false);
    ShowIf(selectedButton, false);
    // A locked slot still takes taps, because OnClick answers them by opening the window.
    TakeTouches(true);
}

void UIPresetButton::ShowSelected() {
    ShowIf(selectedButton, true);
    ShowIf(activeButton, false);
    TakeTouches(false);
}

void UIPresetButton::ShowNormal() {
    ShowIf(selectedButton, false);
    ShowIf(activeButton, true);
    TakeTouches(true);
}

// Slots count from 1 and window rows from 0, so an empty slot 3 opens row 2. A locked slot passes
// -1, meaning no row. The lock is tested first, since SetLocked also clears isPresetConfigured and
// the slot would otherwise be taken for an empty one.
void UIPresetButton::OnClick() {
    if (isLocked)
        ShowPresetWindow(-1);
    else if (isPresetConfigured)
        EquipPreset();
    else
        ShowPresetWindow(presetIndex - 1);
}

void UIPresetButton::EquipPreset() {
    if (presetType != PresetType::March) {
        EquipHeroPreset();
        return;
    }
    // The row is restyled before the window is looked up, so the tapped slot looks selected even
    // when there is no window to fill. The old rows are then cleared before the preset's troops
    // are listed.
    if (holder) holder->UpdatePresets(this);
    UISelectMarchTroops* window = MarchSelection();
    if (!window) return;
    window->ClearView();
    window->ListTroops(presetIndex);
    if (window->lordSelector) window->lordSelector->ShouldShowLordActive(presetIndex);
}

// The index matters in Hero mode only; the March window is opened without it.
void UIPresetButton::ShowPresetWindow(std::int32_t index) {
    if (presetType != PresetType::March) {
        if (UIHeroPresetsWindow* window = UIHeroPresetsWindow::Instance()) window->ShowPanel(index);
        return;
    }
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows) UIWindow::Show(hub->uiWindows->marchTroopSelector.get(), true);
}

// The hero slot's equip: asked first; the server's yes lays the preset onto the hero, sets
// "PresetIndex" and refreshes the profile (the hub's routine), so a refusal leaves the hero and
// this row as they were.
void UIPresetButton::EquipHeroPreset() { UIHeroPresetItem::ConfirmEquip(presetIndex); }

// ===== Holder

void UIPresetsHolder::OnEnable() { SetUpPresetShortcuts(); }

void UIPresetsHolder::SetUpPresetShortcuts() {
    // The order matters: old buttons go first, and the count must be known before any slot is
    // added, because each one compares itself with it. With 3 unlocked, slots 1 to 3 become usable
    // and 4 to 10 locked.
    ClearView();
    noUnlockedPresets = UnlockedSlots(presetType);
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) AddHeroPresetButton(slot);
    // This method is public and may be called on an inactive holder; no routine is started then.
    if (gameObject().activeInHierarchy()) StartRoutine(IRepositionAtEndOfFrame());
}

void UIPresetsHolder::AddHeroPresetButton(std::int32_t slot) {
    if (!grid || !buttonTemplate) return;
    engine::GameObject* object = buttonTemplate(grid->gameObject());
    if (!object) return;
    auto* button = object->GetComponent<UIPresetButton>();
    auto* widget = object->GetComponent<w::Widget>();
    // An object lacking either component is destroyed at once, so the grid keeps no child that the
    // presets list does not know.
    if (!button || !widget) {
        engine::Object::Destroy(object);
        return;
    }
    object->SetName("preset_" + std::to_string(slot));
    widget->SetDepth(kButtonDepth);
    button->holder = this;
    if (slot > noUnlockedPresets)
        button->SetLocked(presetType);
    else
        button->SetItem(slot, presetType);
    presets.emplace_back(button);
}

// Changes looks only and applies nothing. Passing null gives each unlocked button the normal look.
// Locked buttons are skipped, as ShowNormal would put the active look beside their lock.
void UIPresetsHolder::UpdatePresets(const UIPresetButton* selected) {
    for (const auto& button : presets) {
        if (!button || button->presetIndex < 1 || button->presetIndex > noUnlockedPresets ||
            button->isLocked)
            continue;
        if (button.get() == selected)
            button->ShowSelected();
        else
            button->ShowNormal();
    }
}

void UIPresetsHolder::ClearView() {
    presets.clear();
    // On shutdown only the list is emptied and the children are left alone.
    if (!grid || GameManager::isShuttingDown) return;
    engine::GameObject& holder = grid->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (engine::GameObject* child = holder.GetChild(i)) engine::Object::Destroy(child);
}

engine::Routine UIPresetsHolder::IRepositionAtEndOfFrame() {
    // Layout waits until the whole row has been added, so the grid is arranged once rather than
    // after each slot.
    co_await engine::EndOfFrame();
    if (grid) grid->Reposition();
}

engine::GameObject* UIPresetsHolder::MakeButton(engine::GameObject& grid) {
    using sceneparts::Child;
    using sceneparts::LabelAt;
    using sceneparts::SpriteOn;
    engine::GameObject& object = Child("Preset", grid);
    WidgetOn<w::Widget>(object, 80, 70, kButtonDepth);
    object.AddComponent<w::BoxCollider>();
    auto* tap = object.AddComponent<w::Button>();
    auto* button = object.AddComponent<UIPresetButton>();
    // Makes one of the three looks. They share size and place, one depth step above the root, and
    // the number sits one step higher still (201 and 202), so it is drawn over whichever look is
    // active.
    const auto look = [&object](const char* name, const char* sprite) {
        engine::GameObject& o = Child(name, object);
        SpriteOn(o, sprite, 80, 70, kButtonDepth + 1);
        return engine::Ref<engine::GameObject>(&o);
    };
    button->activeButton = look("Active", "preset_slot");
    button->selectedButton = look("Selected", "preset_slot_selected");
    button->lockedButton = look("Locked", "preset_slot_locked");
    button->slotLabel = &LabelAt("Slot", object, 0, 0, 60, kButtonDepth + 2);
    // The handler holds a checked reference instead of a raw pointer, so a click that arrives
    // after the button is destroyed does nothing.
    engine::Ref<UIPresetButton> held(button);
    tap->onClick.Add([held] {
        if (held) held->OnClick();
    });
    return &object;
}

UIPresetsHolder& UIPresetsHolder::Build(engine::GameObject& parent, PresetType type) {
    engine::GameObject& object = sceneparts::Child("Presets Holder", parent);
    // With the first cell at the grid's origin, ten cells of width 90 run from -405 to -405 + 9 *
    // 90 = 405, which centres the row on the holder. Changing kSlots or the cell width means
    // changing this offset too.
    engine::GameObject& gridObject = sceneparts::Child("Grid", object, -405, 0);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Horizontal);
    grid->SetCellWidth(90);
    grid->SetCellHeight(80);
    auto* holder = object.AddComponent<UIPresetsHolder>();
    // These fields can be set only once the component exists. A setup that runs earlier finds no
    // grid and adds no buttons.
    holder->grid = grid;
    holder->presetType = type;
    holder->buttonTemplate = &UIPresetsHolder::MakeButton;
    return *holder;
}

}  // namespace zolt
