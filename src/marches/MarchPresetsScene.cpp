/*
 * Builds the widgets of the march presets and registers them with the hub. The list window gets a
 * grid and a row factory, through which UIMarchPresetsList can make its rows later; the name
 * counter is attached to a bar that the troop selection already has. Both steps check for their
 * own earlier result, so Build can run again without doubling them. The hub's uiWindows and
 * uiScripts must exist first.
 */
#include "marches/MarchPresetsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "marches/UIMarchPresetItem.h"
#include "marches/UIMarchPresetName.h"
#include "marches/UIMarchPresetsList.h"
#include "marches/UISelectMarchTroops.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::RowListAt;
using sceneparts::SpriteOn;

// One row, handed to the list as a function: the active and locked icons lie at the same spot left
// of the name, and UIMarchPresetItem holds them both.
GameObject* PresetRow(GameObject& grid) {
    GameObject& row = Child("Preset", grid);
    WidgetOn<w::Widget>(row, 900, 90, 3);
    row.AddComponent<w::BoxCollider>();
    auto* button = row.AddComponent<w::Button>();
    auto* item = row.AddComponent<UIMarchPresetItem>();
    SpriteOn(Child("Background", row), "row_bg", 900, 90, 3);
    item->activeIndicator = &SpriteOn(Child("Active", row, -400, 0), "icon_preset", 60, 60, 4);
    item->lockedIndicator = &SpriteOn(Child("Locked", row, -400, 0), "icon_lock", 60, 60, 4);
    item->presetName = &LabelAt("Name", row, -50, 0, 600, 5);
    // A click may come after the item is gone, so the handler holds a Ref and tests it.
    const engine::Ref<UIMarchPresetItem> self(item);
    button->onClick.Add([self] {
        if (self) self->OnOpenPresetClick();
    });
    return &row;
}

void BuildList(GameManager& hub) {
    if (hub.uiScripts->uiMarchPresetsList) return;
    w::Panel* panel = MainScene::AddWindow(hub, "MarchPresets");
    if (!panel) {
        engine::Log::Warning("MarchPresetsScene: no window holder; no march presets list");
        // Nothing is registered here, so a later Build tries again.
        return;
    }
    GameObject& root = panel->gameObject();
    LabelAt("Title", root, 0, 320, 600, 3).SetText("March Presets");
    const sceneparts::RowList rows = RowListAt("Presets", root, -20, 250, 96);
    auto* list = Child("Presets List", root).AddComponent<UIMarchPresetsList>();
    list->grid = rows.grid;
    list->marchPresetPrefab = &PresetRow;
    list->panel = panel;
    hub.uiWindows->marchPresets = panel;
    hub.uiScripts->uiMarchPresetsList = list;
}

void BuildNameCounter(UISelectMarchTroops& troopSelection) {
    GameObject* bar = troopSelection.display.marchPresetNameHolder.get();
    // The counter on the bar itself marks the work as done; a second one would add a second
    // onChange handler.
    if (!bar || bar->GetComponent<UIMarchPresetName>()) return;
    auto* counter = bar->AddComponent<UIMarchPresetName>();
    counter->inputBox = troopSelection.display.presetNameInput;
    counter->charsLeftLabel = troopSelection.display.presetNameCounter;
    if (w::Input* input = counter->inputBox.get()) {
        const engine::Ref<UIMarchPresetName> held(counter);
        input->onChange.Add([held] {
            if (held) held->OnValueChanged();
        });
    }
}

}  // namespace

void MarchPresetsScene::Build(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts) return;
    BuildList(hub);
    if (UISelectMarchTroops* troopSelection = hub.uiScripts->uiSelectMarchTroops.get())
        BuildNameCounter(*troopSelection);
}

}  // namespace zolt
