// What grids and tables share: which children a layout places and in what order. Main thread.
//   Alphabetic  by object name: case-insensitive, then exact, so "a10" < "B" < "b";
//   Horizontal  by local x, ascending;  Vertical  by local y, descending (top first);
//   Custom      by the layout's comparison (negative: a first), e.g. names read as numbers;
//   None        sibling order.
// Sorting is stable and stays in bounds whatever the comparison answers.
#pragma once

#include <functional>
#include <vector>

namespace zolt::engine {
class GameObject;
}

namespace zolt::engine::widgets {

enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

using ChildComparison = std::function<int(const GameObject& a, const GameObject& b)>;

// The children of `parent` in sibling order, without those being destroyed and, with
// `hideInactive`, without those whose own active flag is off.
std::vector<GameObject*> LayoutChildren(const GameObject& parent, bool hideInactive);

void SortChildren(std::vector<GameObject*>& children, Sorting sorting,
                  const ChildComparison& custom);

int CompareNames(const GameObject& a, const GameObject& b);

}  // namespace zolt::engine::widgets
