/*
 * Adds the map's camera, touch handling, coordinates notification, modals and bookmarks window to
 * the scene. The notification is made first because the go-to modal takes a reference to it.
 * Finished modals and the window are stored in the slots of `UIModals` and `UIWindows`, and a
 * filled slot means that part is not built again; the go-to modal has its slot in this file.
 * Widget callbacks that act on a component hold a `Ref` to it and check it before the call.
 */
#include "map/MapToolsScene.h"

#include "core/GameManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "map/Cameras.h"
#include "map/NormalGameTouchHandler.h"
#include "map/AR/ARGameTouchHandler.h"
#include "map/TouchHandlerModule.h"
#include "map/UIBookmarkAvatar.h"
#include "map/UIBookmarkListItem.h"
#include "map/UIBookmarksModal.h"
#include "map/UIBookmarksWindow.h"
#include "map/UICoordinatesNotification.h"
#include "map/UIKingdomView.h"
#include "map/UIModalCoordinatesOptions.h"
#include "map/UIModalGoToCoordinates.h"
#include "ui/CameraZoomPinch.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt {

using engine::GameObject;
using engine::Ref;
using engine::widgets::Button;
using engine::widgets::Input;
using engine::widgets::Label;
using engine::widgets::Panel;
using engine::widgets::Sprite;

namespace {

// The toggle group of the bookmarks window's tabs.
constexpr int kBookmarkTabsGroup = 109;

// One reference for the whole program, created on first use. It serves both as the result of
// `GoToCoordinatesModal` and as the sign that the modal exists; while it is empty, the next
// `Build` makes a new one.
Ref<UIModalGoToCoordinates>& GoToModal() {
    static Ref<UIModalGoToCoordinates> modal;
    return modal;
}

// The position is local to the parent, with z at 0. Returning the same object lets a new child be
// placed inside a larger expression.
GameObject& At(GameObject& object, float x, float y) {
    object.transform().SetLocalPosition({x, y, 0});
    return object;
}

Label& LabelAt(GameObject& parent, std::string name, float x, float y, int width = 400) {
    return WidgetOn<Label>(At(parent.AddChild(std::move(name)), x, y), width, 40, 5);
}

// Makes no caption. A caller that wants one adds a label under the returned button, as the
// bookmarks window does for its "Back" button.
Button& ButtonAt(GameObject& parent, std::string name, float x, float y,
                 std::function<void()> action) {
    GameObject& o = At(parent.AddChild(std::move(name)), x, y);
    WidgetOn<Sprite>(o, 160, 50, 4).SetSpriteName("btn_blue");
    o.AddComponent<engine::widgets::BoxCollider>();
    auto* button = o.AddComponent<Button>();
    button->onClick.Add(std::move(action));
    return *button;
}

// The input writes into a label of its own, a child slightly smaller than the background: 180 by
// 40 inside 200 by 50.
Input& InputAt(GameObject& parent, std::string name, float x, float y) {
    GameObject& o = At(parent.AddChild(std::move(name)), x, y);
    WidgetOn<Sprite>(o, 200, 50, 4).SetSpriteName("input_bg");
    o.AddComponent<engine::widgets::BoxCollider>();
    auto* input = o.AddComponent<Input>();
    input->SetLabel(&WidgetOn<Label>(o.AddChild("Label"), 180, 40, 5));
    return *input;
}

// A modal panel under the modal holder, inactive until shown, with its frame and close button.
GameObject& Modal(GameObject& holder, std::string name) {
    GameObject& o = holder.AddChild(std::move(name));
    o.AddComponent<Panel>()->SetDepth(12);
    GameObject& frame = o.AddChild("Frame");
    WidgetOn<Sprite>(frame, 700, 460, 1).SetSpriteName("frame");
    frame.AddComponent<engine::widgets::BoxCollider>();
    ButtonAt(o, "Close", 320, 200, [view = Ref<GameObject>(&o)] {
        if (view) UIModal::Hide(view.get(), 0);
    });
    // The object is still active here. Callers switch it off before adding their own component, so
    // the component's fields are filled before its object is first shown.
    return o;
}

void AddCameraAndTouch(GameManager& hub, UIComponents& c) {
    if (!c.kingdomCamera) {
        // The new camera becomes a sibling of the widget camera, or gets no parent when there is
        // no widget camera.
        GameObject* parent = c.widgetCamera ? c.widgetCamera->parent() : nullptr;
        GameObject& object = GameObject::Create("Kingdom Camera", parent);
        auto* camera = object.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->depth = -1;
        c.kingdomCamera = &object;
    }
    // Each component is checked on its own, because a camera from the layout may carry one and
    // lack the other.
    if (!c.kingdomCamera->GetComponent<Cameras>()) c.kingdomCamera->AddComponent<Cameras>();
    // The two-finger flag the taps read.
    if (!c.kingdomCamera->GetComponent<CameraZoomPinch>())
        c.kingdomCamera->AddComponent<CameraZoomPinch>();
    if (GameObject* view = c.kingdomView.get(); view && !view->GetComponent<UIKingdomView>())
        view->AddComponent<UIKingdomView>();
    // Inactive objects are included, or a router that is switched off would be overlooked and a
    // second one added. This return ends the function, so a step placed below it runs only when
    // there is no router yet.
    if (hub.gameObject().GetComponentInChildren<TouchHandlerModule>(engine::Inactive::Include))
        return;
    GameObject& touch = hub.gameObject().AddChild("TouchHandlerModule");
    // The object is off while the router and its two handlers are joined, so the router first
    // becomes active with both fields set.
    touch.SetActive(false);
    auto* router = touch.AddComponent<TouchHandlerModule>();
    router->normalGameTouchHandler = touch.AddComponent<NormalGameTouchHandler>();
    router->arGameTouchHandler = touch.AddComponent<AR::ARGameTouchHandler>();
    touch.SetActive(true);
}

Ref<UICoordinatesNotification> AddNotification(GameObject& view) {
    GameObject& o = At(view.AddChild("Coordinates Notification"), 0, 200);
    auto& background = WidgetOn<Sprite>(o, 500, 60, 20);
    background.SetSpriteName("notification_bg");
    // The notice starts both transparent and inactive: showing it takes raising the alpha as well
    // as activating the object.
    background.SetAlpha(0);
    auto* notice = o.AddComponent<UICoordinatesNotification>();
    notice->widget = &background;
    notice->outputLabel = &LabelAt(o, "Output", 0, 0, 460);
    o.SetActive(false);
    return notice;
}

// `notice` may be empty, when the interface has no map view; the modal then gets the empty
// reference.
void AddGoToModal(GameObject& holder, Ref<UICoordinatesNotification> notice) {
    if (GoToModal()) return;
    GameObject& o = Modal(holder, "GoTo Coordinates Modal");
    o.SetActive(false);
    auto* modal = o.AddComponent<UIModalGoToCoordinates>();
    modal->coordinatesNotification = notice;
    const Ref<UIModalGoToCoordinates> self(modal);
    // Captures the locals by reference, which is fine because it is used only within this
    // function, for the three fields.
    const auto coordinate = [&](std::string name, float x) -> Input& {
        Input& input = InputAt(o, std::move(name), x, 40);
        input.SetValidation(engine::widgets::Validation::Digits);
        return input;
    };
    modal->kingdomInput = &coordinate("Kingdom Input", -220);
    modal->xInput = &coordinate("X Input", 0);
    modal->yInput = &coordinate("Y Input", 220);
    // Only X and Y are checked against the maximum; the kingdom field has no such handler. Each
    // handler stores its own reference to its field, since the loop variable is gone by the time
    // the player types.
    for (Input* input : {modal->xInput.get(), modal->yInput.get()})
        input->onChange.Add([self, input = Ref<Input>(input)] {
            if (self && input) self->CheckMaxCoordinate(input->value());
        });
    modal->errorOutput = &LabelAt(o, "Error", 0, -40, 600);
    ButtonAt(o, "Go", 0, -150, [self] {
        if (self) self->GoToCoordinates();
    });
    // Stored last, when the fields and buttons are complete.
    GoToModal() = modal;
}

void AddOptionsModal(GameObject& holder, UIModals& modals) {
    if (modals.coordinatesOptionModal) return;
    GameObject& o = Modal(holder, "Coordinates Options Modal");
    o.SetActive(false);
    auto* modal = o.AddComponent<UIModalCoordinatesOptions>();
    modal->coordonatesTitle = &LabelAt(o, "Title", 0, 150, 600);
    const Ref<UIModalCoordinatesOptions> self(modal);
    ButtonAt(o, "Copy", -130, -120, [self] {
        if (self) self->CopyCoordinates();
    });
    ButtonAt(o, "Go To Map", 130, -120, [self] {
        if (self) self->GoToMap();
    });
    // Filling the slot is the final step, so code that finds the modal there finds it complete.
    modals.coordinatesOptionModal = modal;
}

void AddBookmarksModal(GameObject& holder, UIModals& modals) {
    if (modals.bookmarksModal) return;
    GameObject& o = Modal(holder, "Bookmarks Modal");
    o.SetActive(false);
    auto* modal = o.AddComponent<UIBookmarksModal>();
    const Ref<UIBookmarksModal> self(modal);
    modal->modalTitle = &LabelAt(o, "Title", 0, 190, 600);
    modal->coordinatesLabel = &LabelAt(o, "Coordinates", 0, 140, 600);
    GameObject& grid = At(o.AddChild("Avatars"), -150, 60);
    grid.AddComponent<engine::widgets::Grid>()->SetCellWidth(150);
    // `index` is the number by which an avatar is known: 1 favourite, 2 friend, 3 enemy. The
    // buttons get no position here, as the grid lays them out in cells 150 wide.
    for (const auto& [index, sprite] : {std::pair{1, "icon_favourite"}, std::pair{2, "icon_friend"},
                                        std::pair{3, "icon_enemy"}}) {
        GameObject& button = grid.AddChild("Avatar " + std::to_string(index));
        // A widget without a picture carries the size and the tap area; the icon and the selection
        // frame are children with sprites of their own.
        WidgetOn<engine::widgets::Widget>(button, 100, 100, 4);
        button.AddComponent<engine::widgets::BoxCollider>();
        auto* avatar = button.AddComponent<UIBookmarkAvatar>();
        avatar->index = index;
        avatar->avatarSprite = &WidgetOn<Sprite>(button.AddChild("Avatar"), 90, 90, 5);
        avatar->avatarSprite->SetSpriteName(sprite);
        avatar->selectedSprite = &WidgetOn<Sprite>(button.AddChild("Selected"), 100, 100, 6);
        avatar->selectedSprite->SetSpriteName("avatar_selected");
    }
    modal->grid = &grid;
    Input& name = InputAt(o, "Name Input", 0, -30);
    // The limit is taken from the modal's class, so the input and the modal share one number.
    name.SetCharacterLimit(UIBookmarksModal::kNameLimit);
    name.SetDefaultText(ScriptLocalization::BookmarkModalInputPlaceholder());
    name.onChange.Add([self] {
        if (self) self->OnValueChanged();
    });
    modal->nameInput = &name;
    modal->charsLeftLabel = &LabelAt(o, "Chars Left", 0, -80);
    modal->statusIcon = &WidgetOn<Sprite>(At(o.AddChild("Status"), 150, -30), 40, 40, 5);
    modal->confirmButton = &ButtonAt(o, "Confirm", 0, -170, [self] {
        if (self) self->SaveBookmark();
    });
    modals.bookmarksModal = modal;
}

// One row of the bookmarks window.
GameObject* BookmarkRow(GameObject& parent) {
    // Builds a row with its labels still empty; the texts depend on the bookmark and are set later
    // through the `UIBookmarkListItem`. The row belongs to `parent`, and the returned pointer is
    // just a handle to it.
    GameObject& row = parent.AddChild("Bookmark");
    WidgetOn<engine::widgets::Widget>(row, 1000, 110, 3);
    auto* item = row.AddComponent<UIBookmarkListItem>();
    const Ref<UIBookmarkListItem> self(item);
    item->borderSprite = &WidgetOn<Sprite>(At(row.AddChild("Border"), -440, 0), 100, 100, 4);
    item->avatarSprite = &WidgetOn<Sprite>(At(row.AddChild("Avatar"), -440, 0), 90, 90, 5);
    item->nameLabel = &LabelAt(row, "Name", -200, 20);
    item->coordinatesLabel = &LabelAt(row, "Coordinates", -200, -20);
    // The outer lambda refers to locals and runs only during this call. The click handler it
    // creates copies `self` and `action`, so it keeps working after the function has returned.
    const auto button = [&](std::string name, float x, void (UIBookmarkListItem::*action)()) {
        ButtonAt(row, std::move(name), x, 0, [self, action] {
            if (self) (self.get()->*action)();
        });
    };
    button("See On Map", 100, &UIBookmarkListItem::SeeOnMap);
    button("Copy", 220, &UIBookmarkListItem::CopyCoordinates);
    button("Edit", 340, &UIBookmarkListItem::EditBookmark);
    button("Delete", 460, &UIBookmarkListItem::DeleteBookmark);
    return &row;
}

void AddBookmarksWindow(UIWindows& windows) {
    if (windows.uiBookmarksWindow || !windows.windowHolder) return;
    GameObject& o = windows.windowHolder->gameObject().AddChild("Bookmarks Window");
    o.SetActive(false);
    // The slot holds the window's panel, not its `UIBookmarksWindow`; code that needs the latter
    // has to get it from the panel's object.
    windows.uiBookmarksWindow = o.AddComponent<Panel>();
    WidgetOn<Sprite>(o.AddChild("Background"), 1280, 720, 0).SetSpriteName("window_bg");
    auto* window = o.AddComponent<UIBookmarksWindow>();
    const Ref<UIBookmarksWindow> self(window);
    GameObject& tabs = At(o.AddChild("Tabs"), -450, 280);
    // `name` is used three times, as the object's name, in the comparison that picks the first
    // tab, and as the caption, so it is copied into `AddChild` and not moved.
    const auto tab = [&](std::string name, float x) -> engine::widgets::Toggle* {
        GameObject& t = At(tabs.AddChild(name), x, 0);
        WidgetOn<Sprite>(t, 200, 60, 4).SetSpriteName("tab_bg");
        t.AddComponent<engine::widgets::BoxCollider>();
        auto* toggle = t.AddComponent<engine::widgets::Toggle>();
        toggle->SetGroup(kBookmarkTabsGroup);
        // The "all" tab starts selected. The state is set before the listener is added, so
        // `RefreshView` is not called by this line while the grid and the list are still missing.
        toggle->Set(name == UIBookmarksWindow::kAll, false);
        toggle->onChange.Add([self] {
            if (self) self->RefreshView();
        });
        LabelAt(t, "Label", 0, 0, 180).SetText(name);
        return toggle;
    };
    window->allToggle = tab(std::string(UIBookmarksWindow::kAll), 0);
    window->favouriteToggle = tab("Favourite", 220);
    window->friendToggle = tab("Friend", 440);
    window->enemyToggle = tab("Enemy", 660);
    // The lookup goes by the child name that the `tab` lambda gives its caption; change both
    // together, because the result is used without a null check.
    window->allTabTitle = window->allToggle->gameObject().Find("Label")->GetComponent<Label>();
    GameObject& scroll = At(o.AddChild("Scroll View"), 0, -20);
    auto* panel = scroll.AddComponent<Panel>();
    panel->SetDepth(2);
    window->listPanel = panel;
    window->scrollView = scroll.AddComponent<engine::widgets::ScrollView>();
    GameObject& grid = scroll.AddChild("Grid");
    window->grid = grid.AddComponent<engine::widgets::Grid>();
    window->grid->SetCellHeight(120);
    // A function takes the place of a prefab: the window calls it with a parent to get a new row.
    window->bookmarkPrefab = &BookmarkRow;
    GameObject& empty = At(o.AddChild("Empty State"), 0, 0);
    window->emptyStateLabel = &LabelAt(empty, "Label", 0, 0, 800);
    empty.SetActive(false);
    window->emptyState = &empty;
    window->addBookmarkButton = &ButtonAt(o, "Add Bookmark", 0, -300, [] {}).gameObject();
    LabelAt(*window->addBookmarkButton, "Label", 0, 0, 150)
        .SetText(ScriptLocalization::Translate("BookmarkAdd"));
    GameObject& back = ButtonAt(o, "Back", 560, 300, [] { UIWindow::GoBack(); }).gameObject();
    LabelAt(back, "Label", 0, 0, 150).SetText(ScriptLocalization::Translate("Back"));
}

}  // namespace

// Null until `Build` has made the modal, which needs both the modal holder and `uiModals`, so
// callers must check the result.
UIModalGoToCoordinates* MapToolsScene::GoToCoordinatesModal() {
    return GoToModal().get();
}

void MapToolsScene::Build(GameManager& hub) {
    UIComponents* c = hub.uiComponents;
    if (!c) return;
    AddCameraAndTouch(hub, *c);
    // Stays empty when there is no map view; the modals are built all the same.
    Ref<UICoordinatesNotification> notice;
    if (GameObject* view = c->kingdomView.get()) notice = AddNotification(*view);
    GameObject* holder = c->uiModalHolder.get();
    if (holder && hub.uiModals) {
        AddGoToModal(*holder, notice);
        AddOptionsModal(*holder, *hub.uiModals);
        AddBookmarksModal(*holder, *hub.uiModals);
        // An empty panel without content, made so that the slot is filled, and inactive from the
        // start.
        if (!hub.uiModals->marchDetails) {
            GameObject& details = holder->AddChild("March Details");
            hub.uiModals->marchDetails = details.AddComponent<Panel>();
            details.SetActive(false);
        }
    }
    // Depends on `uiWindows` alone, so the bookmarks window is built even when the modal holder is
    // missing.
    if (hub.uiWindows) AddBookmarksWindow(*hub.uiWindows);
}

}  // namespace zolt
