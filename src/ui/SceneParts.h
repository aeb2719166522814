// The kit every folder's scene builder builds its windows with: a named child at a place, a
// sprite widget of a given picture, size and depth, a label of a width, an empty list's notice, a
// window button (its sprite, collider and button) and the scroll lists of rows and of blocks.
// Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "ui/SceneBuilding.h"

#include <string>
#include <utility>

namespace zolt::sceneparts {

inline engine::GameObject& Child(std::string name, engine::GameObject& parent, float x = 0,
                                 float y = 0) {
    engine::GameObject& o = engine::GameObject::Create(std::move(name), &parent);
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

inline engine::widgets::Sprite& SpriteOn(engine::GameObject& o, const char* sprite, int width,
                                         int height, int depth) {
    auto& s = WidgetOn<engine::widgets::Sprite>(o, width, height, depth);
    s.SetSpriteName(sprite);
    return s;
}

// A label `width` wide and 30 high.
inline engine::widgets::Label& LabelAt(std::string name, engine::GameObject& parent, float x,
                                       float y, int width, int depth = 6) {
    return WidgetOn<engine::widgets::Label>(Child(std::move(name), parent, x, y), width, 30, depth);
}

// The hidden notice of an empty list: an object with one centred label, 600 wide.
inline engine::GameObject& EmptyListNotice(std::string name, engine::GameObject& parent) {
    engine::GameObject& notice = Child(std::move(name), parent);
    LabelAt("Label", notice, 0, 0, 600);
    notice.SetActive(false);
    return notice;
}

// A button: its sprite, 56 high, its collider and the button.
inline engine::widgets::Button& ButtonAt(std::string name, engine::GameObject& parent, float x,
                                         float y, const char* sprite, int width = 160,
                                         int depth = 5) {
    engine::GameObject& o = Child(std::move(name), parent, x, y);
    SpriteOn(o, sprite, width, 56, depth);
    o.AddComponent<engine::widgets::BoxCollider>();
    return *o.AddComponent<engine::widgets::Button>();
}

// A vertical scroll list of rows 900 wide: the scroll view under `parent` at `y` and its grid of
// rows `cellHeight` high whose first row stands at `firstRowY`.
struct RowList {
    engine::widgets::ScrollView* view;
    engine::widgets::Grid* grid;
};
inline RowList RowListAt(std::string name, engine::GameObject& parent, float y, float firstRowY,
                         int cellHeight) {
    engine::GameObject& scroll = Child(std::move(name), parent, 0, y);
    scroll.AddComponent<engine::widgets::Panel>();
    auto* view = scroll.AddComponent<engine::widgets::ScrollView>();
    view->SetMovement(engine::widgets::Movement::Vertical);
    auto* grid = Child("Grid", scroll, 0, firstRowY).AddComponent<engine::widgets::Grid>();
    grid->SetArrangement(engine::widgets::Arrangement::Vertical);
    grid->SetCellWidth(900);
    grid->SetCellHeight(cellHeight);
    return {view, grid};
}

// A vertical scroll view under `parent` at `y` with a one-column table of blocks whose top stands
// at `firstRowY`.
struct TableList {
    engine::widgets::ScrollView* view;
    engine::widgets::Table* table;
};
inline TableList TableListAt(std::string name, engine::GameObject& parent, float y,
                             float firstRowY) {
    engine::GameObject& scroll = Child(std::move(name), parent, 0, y);
    scroll.AddComponent<engine::widgets::Panel>();
    auto* view = scroll.AddComponent<engine::widgets::ScrollView>();
    view->SetMovement(engine::widgets::Movement::Vertical);
    auto* table = Child("Table", scroll, 0, firstRowY).AddComponent<engine::widgets::Table>();
    table->SetColumns(1);
    return {view, table};
}

}  // namespace zolt::sceneparts
