// The pieces the tile windows' trees are built from in code, in place of the scene editor: a
// positioned child, a label, a button bound to an action, the window panel with its frame and
// close button, and a binder from a window's member operation to a click. Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/SceneBuilding.h"
#include "ui/UIModal.h"

#include <functional>
#include <string>
#include <utility>

namespace zolt::tilewidgets {

inline engine::GameObject& At(engine::GameObject& parent, std::string name, float x, float y) {
    engine::GameObject& o = parent.AddChild(std::move(name));
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

inline engine::widgets::Label& LabelAt(engine::GameObject& parent, std::string name, float x,
                                       float y, int width = 640) {
    return WidgetOn<engine::widgets::Label>(At(parent, std::move(name), x, y), width, 36, 6);
}

inline engine::widgets::Button& ButtonAt(engine::GameObject& parent, std::string name, float x,
                                         float y, std::function<void()> action,
                                         const char* sprite = "btn_blue") {
    engine::GameObject& o = At(parent, std::move(name), x, y);
    WidgetOn<engine::widgets::Sprite>(o, 150, 60, 5).SetSpriteName(sprite);
    o.AddComponent<engine::widgets::BoxCollider>();
    auto* button = o.AddComponent<engine::widgets::Button>();
    button->onClick.Add(std::move(action));
    return *button;
}

// A click that runs `action` on the window while it exists.
template <typename W>
std::function<void()> Bind(W* window, void (W::*action)()) {
    return [self = engine::Ref<W>(window), action] {
        if (self) (self.get()->*action)();
    };
}

// The window's panel "Window" in the middle of the modal object, `width` wide from `bottom` to
// `top`, with its frame and a close button that hides the modal.
inline engine::widgets::Panel& WindowPanel(engine::GameObject& modalObject, int width, int bottom,
                                           int top) {
    engine::GameObject& panelObject = modalObject.AddChild("Window");
    auto* panel = panelObject.AddComponent<engine::widgets::Panel>();
    panel->SetDepth(12);
    panel->leftAnchor.Set(&modalObject, 0.5f, -width / 2);
    panel->rightAnchor.Set(&modalObject, 0.5f, width / 2);
    panel->bottomAnchor.Set(&modalObject, 0.5f, bottom);
    panel->topAnchor.Set(&modalObject, 0.5f, top);
    engine::GameObject& frame = panelObject.AddChild("Frame");
    WidgetOn<engine::widgets::Sprite>(frame, width, top - bottom, 1).SetSpriteName("frame");
    frame.AddComponent<engine::widgets::BoxCollider>();
    ButtonAt(
        panelObject, "Close", static_cast<float>(width / 2 - 30), static_cast<float>(top - 30),
        [view = engine::Ref<engine::GameObject>(&modalObject)] {
            if (view) UIModal::Hide(view.get(), 0);
        },
        "btn_close");
    return *panel;
}

}  // namespace zolt::tilewidgets
