/*
 * Builds the march troop window as a tree of objects and wires it to a `UISelectMarchTroops`,
 * which holds the behaviour; here there is only layout and connection. `Build` makes the panel and
 * passes the window through the caption bars, the troop list, the footer and the overlay, each of
 * which fills slots of `window.display` or of the window itself. The overlay reads buttons that
 * the footer stored, so that order matters. Troop rows are not made here in advance: the window
 * receives `MakeRow` as its template. `InstallSlots` connects the march hook to whichever window
 * the hub holds at the time of the call.
 */
#include "marches/TroopSelectionWindow.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "marches/MarchHooks.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "marches/UITroopSelectorOverlay.h"
#include "ui/MainScene.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <string>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
namespace w = engine::widgets;

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;

// The other widths follow from this one: bars, list and overlay are 1000 wide, a troop row and its
// grid cell 980. Offsets inside the rows and bars are fixed numbers, so a new width does not move
// them.
constexpr int kWidth = 1100;
constexpr int kHeight = 680;
// The layout's own texts (the caption bars and buttons that no term names) are fixed English.

// A bar of the caption area: a named holder, inactive until the window asks for it.
GameObject& Bar(const char* name, GameObject& holder, int height) {
    GameObject& bar = Child(name, holder, 0, 0);
    WidgetOn<w::Widget>(bar, kWidth - 100, height, 3);
    // Every bar starts at the same place and hidden, so a bar that is never switched on does not
    // show over the others.
    bar.SetActive(false);
    return bar;
}

// Makes a text field with its own collider. The label is 10 narrower than the field and one depth
// above it, so callers should keep `depth + 1` free.
w::Input& InputAt(const char* name, GameObject& parent, float x, float y, int width, int depth) {
    GameObject& field = Child(name, parent, x, y);
    WidgetOn<w::Widget>(field, width, 40, depth);
    field.AddComponent<w::BoxCollider>();
    auto* input = field.AddComponent<w::Input>();
    input->SetLabel(&LabelAt("Label", field, 0, 0, width - 10, depth + 1));
    return *input;
}

template <void (UISelectMarchTroops::*action)()>
void Bind(w::Button& button, UISelectMarchTroops& window) {
    // The handler keeps a `Ref`, not a bare pointer, and tests it at each click, so a click after
    // the window is gone does nothing. The action is a template argument, fixed at compile time,
    // and the window is the only thing captured.
    engine::Ref<UISelectMarchTroops> held(&window);
    button.onClick.Add([held] {
        if (held) ((*held).*action)();
    });
}

// Stores each bar's object in the display, since the window switches whole bars on and off through
// these holders. The knight and preset bars stay empty here.
void BuildCaptionBars(UISelectMarchTroops& window, GameObject& holder) {
    SelectMarchTroopsDisplay& d = window.display;
    // The knight panel and the preset buttons are the heroes' own: built under these bars when
    // the window is first shown, once the heroes have filled their slots.
    GameObject& knight = Bar("Knight Selector", holder, 80);
    d.knightSelectorHolder = &knight;

    GameObject& lord = Bar("Lord Selector Holder", holder, 80);
    // The selector is built inside its bar, which is already inactive by then, so it comes into
    // being under an inactive parent.
    window.lordSelector = &UILordSelectorTroopsMenu::Build(lord);
    d.lordSelectorHolder = &lord;

    GameObject& presets = Bar("March Presets", holder, 80);
    d.marchPresetHolder = &presets;

    GameObject& name = Bar("Preset Name", holder, 65);
    d.presetNameInput = &InputAt("Name", name, -100, 0, 500, 4);
    d.presetNameCounter = &LabelAt("Counter", name, 300, 0, 120, 4);
    d.marchPresetNameHolder = &name;

    GameObject& stamina = Bar("Stamina", holder, 50);
    d.staminaLabel = &LabelAt("Label", stamina, -100, -25, 600, 4);
    GameObject& addStamina = ButtonAt("Add Stamina", stamina, 350, -25, "btn_plus", 56, 4).gameObject();
    // Hidden separately from its bar: switching the stamina bar on does not bring up this button,
    // which has to be activated itself.
    addStamina.SetActive(false);
    d.addStaminaButton = &addStamina;
    d.staminaHolder = &stamina;

    GameObject& rally = Bar("Rally Time", holder, 50);
    d.rallyTimeLabel = &LabelAt("Label", rally, -300, -25, 300, 4);
    d.rallyTimeLabel->SetText(ScriptLocalization::Translate("RallyTime"));
    d.rallyTimeHolder = &rally;

    GameObject& slowed = Bar("Slowed Warning", holder, 55);
    LabelAt("Label", slowed, 0, -27, 900, 4).SetText("The march crosses a forest war zone: it moves slower there");
    d.marchSlowedWarning = &slowed;
}

void BuildTroopList(UISelectMarchTroops& window, GameObject& holder) {
    SelectMarchTroopsDisplay& d = window.display;
    GameObject& list = Child("Troop List", holder);
    d.troopList = &WidgetOn<w::Widget>(list, kWidth - 100, 400, 2);
    list.AddComponent<w::Panel>();
    auto* view = list.AddComponent<w::ScrollView>();
    view->SetMovement(w::Movement::Vertical);
    d.scrollView = view;
    GameObject& gridObject = Child("Grid", list, 0, 150);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(static_cast<float>(kWidth - 120));
    grid->SetCellHeight(104);
    // Rows are ordered by object name, so they depend on names such as those of
    // `TroopSelection::RowName`, where "4_1" (tier 5) sorts before "8_4" (tier 1). `MakeRow` calls
    // every row "Troop", so a row needs its real name before the grid sorts it.
    grid->SetSorting(w::Sorting::Alphabetic);
    d.grid = grid;
    // Only the function is handed over; no row exists until the window calls it with the grid as
    // parent.
    window.rowTemplate = &TroopSelectionWindow::MakeRow;
}

void BuildFooter(UISelectMarchTroops& window, GameObject& holder) {
    SelectMarchTroopsDisplay& d = window.display;
    // Measured from the holder's centre: -680 / 2 + 50 = -290, which is 50 above the lower edge.
    // Dividing by 2.0f keeps the half of an odd height.
    const float y = -kHeight / 2.0f + 50;
    d.marchSizeLabel = &LabelAt("March Size", holder, -400, y + 20, 260, 4);
    d.loadLabel = &LabelAt("Load", holder, -400, y - 15, 260, 4);
    d.timeLabel = &LabelAt("Time", holder, -120, y, 200, 4);

    w::Button& autoSelect = ButtonAt("Auto Select", holder, 120, y, "btn_blue", 200, 4);
    LabelAt("Label", autoSelect.gameObject(), 0, 0, 180, 5)
        .SetText("Auto Select");
    Bind<&UISelectMarchTroops::QueueMax>(autoSelect, window);
    d.autoSelectButton = &autoSelect;

    w::Button& start = ButtonAt("Start March", holder, 400, y, "btn_green", 240, 4);
    // The button's own sprite is kept as well, so the window can change its look apart from the
    // label. It is looked up on the button's object.
    d.startMarchButtonBackground = start.gameObject().GetComponent<w::Sprite>();
    d.startMarchButtonLabel = &LabelAt("Label", start.gameObject(), 0, 0, 220, 5);
    Bind<&UISelectMarchTroops::BeginMarch>(start, window);
    d.startMarchButton = &start;

    // Save lies exactly on Start March, and Reset further down exactly on Auto Select. None of the
    // four is hidden here, so the window has to show one pair and hide the other.
    w::Button& save = ButtonAt("Save", holder, 400, y, "btn_green", 240, 4);
    LabelAt("Label", save.gameObject(), 0, 0, 220, 5).SetText("Save");
    Bind<&UISelectMarchTroops::SaveMarchPreset>(save, window);
    d.saveButton = &save;

    w::Button& reset = ButtonAt("Reset", holder, 120, y, "btn_red", 200, 4);
    LabelAt("Label", reset.gameObject(), 0, 0, 180, 5).SetText("Reset");
    Bind<&UISelectMarchTroops::ResetMarchPreset>(reset, window);
    d.resetButton = &reset;
}

// Covers the place of the troop list with a message. Its depths of 8 and 9 are above those of the
// rows, which go up to 6.
void BuildOverlay(UISelectMarchTroops& window, GameObject& holder) {
    GameObject& root = Child("Troop Overlay", holder, 0, -20);
    WidgetOn<w::Widget>(root, kWidth - 100, 400, 8);
    auto* overlay = root.AddComponent<UITroopSelectorOverlay>();
    GameObject& noTroops = Child("No Troops", root);
    LabelAt("Label", noTroops, 0, 0, 800, 9).SetText("No troops at home");
    GameObject& noReinforcements = Child("No Reinforcements", root);
    LabelAt("Label", noReinforcements, 0, 0, 800, 9)
        .SetText("No embassy");
    overlay->noTroops = &noTroops;
    overlay->noReinforcements = &noReinforcements;
    // Copied from the display, so the footer must be built first; before that both slots would
    // hand over no button.
    overlay->startMarchButton = window.display.startMarchButton;
    overlay->autoSelectTroopsButton = window.display.autoSelectButton;
    root.SetActive(false);
    window.overlay = overlay;
}

}  // namespace

// Makes one troop row under `grid` with empty values: texts, icons and counts are left for the
// window to fill through the item's fields. A row is 100 high in a cell of 104, which leaves a gap
// of 4.
GameObject* TroopSelectionWindow::MakeRow(GameObject& grid) {
    GameObject& row = Child("Troop", grid);
    WidgetOn<w::Widget>(row, kWidth - 120, 100, 3);
    auto* item = row.AddComponent<UISelectMarchTroopsItem>();
    item->troopIcon = &SpriteOn(Child("Icon", row, -420, 0), "", 90, 90, 4);
    item->tierIcon = &SpriteOn(Child("Tier", row, -370, 30), "", 32, 32, 5);
    item->nameLabel = &LabelAt("Name", row, -220, 20, 260, 4);
    item->typeLabel = &LabelAt("Type", row, -220, -20, 260, 4);
    item->availableNrOfSoldiersLabel = &LabelAt("Available", row, -20, 20, 160, 4);

    GameObject& sliderObject = Child("Slider", row, 120, -15);
    WidgetOn<w::Widget>(sliderObject, 360, 30, 4);
    sliderObject.AddComponent<w::BoxCollider>();
    auto* slider = sliderObject.AddComponent<w::Slider>();
    w::Sprite& foreground = SpriteOn(Child("Foreground", sliderObject), "slider_fg", 360, 30, 5);
    foreground.SetType(w::SpriteType::Filled);
    // Starts disabled, in keeping with the slider's starting value of 0, so a new row shows no
    // filled part.
    foreground.SetEnabled(false);
    slider->SetForegroundWidget(&foreground);
    GameObject& thumb = Child("Thumb", sliderObject);
    SpriteOn(thumb, "slider_thumb", 40, 40, 6);
    thumb.AddComponent<w::BoxCollider>();
    slider->Set(0, false);
    item->slider = slider;

    w::Input& amount = InputAt("Amount", row, 400, -15, 140, 4);
    amount.SetValidation(w::Validation::Integer);
    // In spite of its name this slot takes the input field, not a label: the chosen count is shown
    // and typed in the same place.
    item->selectedNrOfSoldiersLabel = &amount;
    return &row;
}

// Returns the window already registered, or a new one, or null when the hub lacks its window or
// script tables or no panel can be added. On null nothing has been registered.
UISelectMarchTroops* TroopSelectionWindow::Build(GameManager& hub) {
    if (!hub.uiWindows || !hub.uiScripts) return nullptr;
    if (hub.uiScripts->uiSelectMarchTroops) return hub.uiScripts->uiSelectMarchTroops.get();
    w::Panel* panel = MainScene::AddWindow(hub, "MarchTroopSelector");
    if (!panel) {
        engine::Log::Warning("TroopSelectionWindow: no window holder; no troop selection");
        return nullptr;
    }
    GameObject& root = panel->gameObject();
    GameObject& holder = Child("Window Holder", root);
    WidgetOn<w::Widget>(holder, kWidth, kHeight, 1);
    // The window's own object comes last under the panel, so that when the panel is shown its
    // bars, lists and buttons are live before the window sets them up.
    GameObject& selection = Child("Troop Selection", root);
    auto* window = selection.AddComponent<UISelectMarchTroops>();
    window->panel = panel;
    window->display.windowHolder = &holder;
    BuildCaptionBars(*window, holder);
    BuildTroopList(*window, holder);
    BuildFooter(*window, holder);
    BuildOverlay(*window, holder);
    // The index is taken after all the builders have run, so it is the last place whatever they
    // added under the panel.
    selection.SetSiblingIndex(root.childCount() - 1);

    // Filled only now, with the window complete; the second slot is also what makes the next
    // `Build` return this window.
    hub.uiWindows->marchTroopSelector = panel;
    hub.uiScripts->uiSelectMarchTroops = window;
    return window;
}

void TroopSelectionWindow::InstallSlots() {
    MarchHooks::ShowSelectMarchTroops = [](March::Type marchType, engine::Vector2 target,
                                           std::uint32_t maxTargetMarchSize, bool isFortRally,
                                           std::int32_t fortLevel) {
        // Looked up at each call, not captured, so the hook may be installed before the window is
        // built and holds no pointer to a window that is gone. Without a hub, its scripts or a
        // window, the request is logged and dropped.
        GameManager* hub = GameManager::Instance();
        UISelectMarchTroops* window =
            hub && hub->uiScripts ? hub->uiScripts->uiSelectMarchTroops.get() : nullptr;
        if (!window) {
            engine::Log::Warning("TroopSelectionWindow: no troop selection in the scene");
            return;
        }
        window->ShowSelectMarchTroops(marchType, target, maxTargetMarchSize, isFortRally,
                                      fortLevel);
    };
}

}  // namespace zolt
