// What the scene builders in code (the interface's `MainScene`, the city's `CityScene`) share in
// place of the scene editor: a widget of a given kind, size and depth added to an object. Main
// thread only.
#pragma once

#include "engine/GameObject.h"

namespace zolt {

template <typename W>
W& WidgetOn(engine::GameObject& o, int width, int height, int depth) {
    W* widget = o.AddComponent<W>();
    widget->SetDimensions(width, height);
    widget->SetDepth(depth);
    return *widget;
}

}  // namespace zolt
