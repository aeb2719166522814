// The parts of the tree windows (the research trees, a hero's skills): a tile and a branch line
// between two tiles. Main thread only.
#pragma once

#include "engine/widgets/ProgressBar.h"
#include "ui/SceneParts.h"

#include <string>
#include <utility>

namespace zolt::sceneparts {

// The parts of a tree window's tile (a research, a hero skill): a widget `width` wide and 110 to
// 130 high with a collider and a button, an icon with its lock (hidden) over it, a name, and a
// level bar with its label. The tile's view is the caller's to add and fill from the parts.
struct TreeTileParts {
    engine::GameObject* tile = nullptr;
    engine::widgets::Sprite* icon = nullptr;
    engine::GameObject* lock = nullptr;
    engine::widgets::Label* name = nullptr;
    engine::widgets::ProgressBar* bar = nullptr;
    engine::widgets::Label* level = nullptr;
};

inline TreeTileParts TreeTile(std::string name, engine::GameObject& parent, int width,
                              int height) {
    namespace w = engine::widgets;
    TreeTileParts parts;
    engine::GameObject& tile = Child(std::move(name), parent);
    WidgetOn<w::Widget>(tile, width, height, 2);
    tile.AddComponent<w::BoxCollider>();
    tile.AddComponent<w::Button>();
    parts.tile = &tile;
    parts.icon = &SpriteOn(Child("Icon", tile, 0, 15), "", 80, 80, 3);
    engine::GameObject& lock = Child("Lock", tile, 0, 15);
    SpriteOn(lock, "lock_icon", 40, 40, 5);
    lock.SetActive(false);
    parts.lock = &lock;
    parts.name = &LabelAt("Name", tile, 0, -35, width - 10);
    engine::GameObject& barObject = Child("Level Bar", tile, 0, -55);
    parts.bar = barObject.AddComponent<w::ProgressBar>();
    auto& fill = SpriteOn(Child("Fill", barObject), "progress_bar_fill", width - 20, 10, 4);
    fill.SetType(w::SpriteType::Filled);
    fill.SetFillDirection(w::FillDirection::Horizontal);
    parts.bar->SetForegroundWidget(&fill);
    parts.level = &LabelAt("Level", tile, 0, -55, width - 20);
    return parts;
}

// A branch line of a tree window: the view `Branch` with its enabled and disabled drawings.
template <typename Branch>
engine::GameObject* TreeBranch(engine::GameObject& parent) {
    engine::GameObject& line = Child("Branch", parent);
    auto* branch = line.AddComponent<Branch>();
    engine::GameObject& on = Child("Enabled", line);
    SpriteOn(on, "branch_on", 40, 6, 1);
    engine::GameObject& off = Child("Disabled", line);
    SpriteOn(off, "branch_off", 40, 6, 1);
    branch->enabledBranch = &on;
    branch->disabledBranch = &off;
    return &line;
}

}  // namespace zolt::sceneparts
