// `UICustomGridList`: stacks its children downward without gaps, each as tall as the widget on
// its own object, in name order: the first one's top edge at the given y (`Reposition()`: half the
// height of the list's own widget, else of the view of its own panel, else 0), each child's centre
// at the running cursor minus half its height; x and z stay. A child without a widget of its own
// (a scene error) is left where it is. With `executeOnEnable` it also stacks whenever it is
// enabled. Main thread only.
#pragma once

#include "engine/Component.h"

#include <vector>

namespace zolt::engine {
class GameObject;
}

namespace zolt {

class UICustomGridList : public engine::Component {
public:
    bool hideInactive = true;
    bool executeOnEnable = false;

    void Reposition();
    void Reposition(float topPositionY);
    // Every child in sibling order; with `hideInactive` only the active ones not being destroyed.
    std::vector<engine::GameObject*> GetChildren() const;

    // Comparisons (negative: a first): names as strings, ascending local x, descending local y.
    static int SortByName(const engine::GameObject& a, const engine::GameObject& b);
    static int SortHorizontal(const engine::GameObject& a, const engine::GameObject& b);
    static int SortVertical(const engine::GameObject& a, const engine::GameObject& b);

protected:
    void OnEnable() override;
};

}  // namespace zolt
