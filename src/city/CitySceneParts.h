// What the city's scene builders (`CityScene`, `CityWindows`) share: a named child at a place,
// and a sprite widget of a given picture, size and depth. Main thread only.
#pragma once

#include "engine/GameObject.h"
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

}  // namespace zolt::cityscene
