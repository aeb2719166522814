/*
 * Builds the settings window in code and wires its parts to the view components. `Build` makes the
 * fixed frame only and gives the view `MakeSection` as a function pointer; each section in turn
 * carries `MakeRow` for its grid. Sections and rows are therefore made later, by whoever calls
 * those pointers, and filled through the component fields set here.
 */
#include "services/PushSettingsScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "services/CollapsableGridHeader.h"
#include "services/UIPushSettingsCategory.h"
#include "services/UIPushSettingsItem.h"
#include "services/UIPushSettingsView.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/UIWindow.h"

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

constexpr int kRowHeight = 80;

// Makes one toggle of a row, `x` units from the row's own position. The check mark is a child
// object whose sprite is handed to the toggle as its active sprite.
w::Toggle& RowToggle(GameObject& row, const char* name, float x) {
    GameObject& o = Child(name, row, x, 0);
    WidgetOn<w::Widget>(o, 120, 60, 7);
    o.AddComponent<w::BoxCollider>();
    auto* toggle = o.AddComponent<w::Toggle>();
    toggle->SetActiveSprite(&sceneparts::SpriteOn(Child("Check", o), "toggle_check", 40, 40, 8));
    return *toggle;
}

}  // namespace

GameObject* PushSettingsScene::MakeRow(GameObject& grid) {
    GameObject& row = Child("Push Setting", grid);
    // Four units less than the grid's cell height: a row is 76 high in a cell of 80, which leaves
    // a gap between neighbours.
    WidgetOn<w::Widget>(row, 900, kRowHeight - 4, 5);
    auto* view = row.AddComponent<UIPushSettingsItem>();
    view->titleLabel = &LabelAt("Title", row, -250, 0, 380);
    // The toggles are 120 wide and stand 140 apart (100, 240, 380), so 20 units stay free between
    // them.
    view->offToggle = &RowToggle(row, "Off", 100);
    view->textToggle = &RowToggle(row, "Text", 240);
    view->textAndSoundToggle = &RowToggle(row, "Text And Sound", 380);
    return &row;
}

GameObject* PushSettingsScene::MakeSection(GameObject& table) {
    GameObject& section = Child("Section", table);
    WidgetOn<w::Widget>(section, 900, 70, 3);
    auto* header = section.AddComponent<CollapsableGridHeader>();
    auto* category = section.AddComponent<UIPushSettingsCategory>();
    // The header's tap area: a click on it reaches the section's header component.
    section.AddComponent<w::BoxCollider>()->SetSize({900, 70, 0});
    header->arrow =
        &sceneparts::SpriteOn(Child("Arrow", section, 400, 0), "arrow_down", 40, 40, 4).gameObject();
    category->titleLabel = &LabelAt("Title", section, -200, 0, 500);
    auto* grid = Child("Grid", section, 0, -75).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellWidth(900);
    // Must stay the constant that `MakeRow` sizes its rows by, or rows overlap or drift apart.
    grid->SetCellHeight(kRowHeight);
    category->grid = grid;
    category->rowTemplate = &PushSettingsScene::MakeRow;
    return &section;
}

UIPushSettingsView* PushSettingsScene::Build(GameManager& hub, GameObject& options) {
    w::Panel* panel = MainScene::AddWindow(hub, "PushSettings");
    // Without a panel nothing is added to the options window either, so no button is left that
    // opens nothing; the caller gets null.
    if (!panel) return nullptr;
    GameObject& root = panel->gameObject();
    auto* view = root.AddComponent<UIPushSettingsView>();
    view->titleLabel = &LabelAt("Title", root, 0, 320, 700);
    const sceneparts::TableList list = sceneparts::TableListAt("Scroll View", root, -30, 250);
    view->scrollView = list.view;
    view->table = list.table;
    view->sectionTemplate = &PushSettingsScene::MakeSection;
    w::Button& open = ButtonAt("Push Settings", options, 0, -130, "button_blue", 300);
    LabelAt("Label", open.gameObject(), 0, 0, 280).SetText("Push Settings");
    // The handler holds a `Ref` and tests it at each click, because the button belongs to another
    // window and may outlast this panel.
    open.onClick.Add([shown = engine::Ref<w::Panel>(panel)] {
        if (shown) UIWindow::Show(shown.get(), true);
    });
    return view;
}

}  // namespace zolt
