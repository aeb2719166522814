// What the city's scene builders (`CityScene`, `CityWindows`) share: a named child at a place,
// a sprite widget of a given picture, size and depth, a label of a width, and a window button
// (its sprite, collider and button). Main thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/SceneBuilding.h"

#include <string>
#include <utility>

namespace zolt::cityscene {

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

inline engine::widgets::Label& LabelAt(std::string name, engine::GameObject& parent, float x,
                                       float y, int width) {
    return WidgetOn<engine::widgets::Label>(Child(std::move(name), parent, x, y), width, 30, 6);
}

inline engine::widgets::Button& ButtonAt(std::string name, engine::GameObject& parent, float x,
                                         float y, const char* sprite) {
    engine::GameObject& o = Child(std::move(name), parent, x, y);
    SpriteOn(o, sprite, 160, 56, 5);
    o.AddComponent<engine::widgets::BoxCollider>();
    return *o.AddComponent<engine::widgets::Button>();
}

}  // namespace zolt::cityscene
