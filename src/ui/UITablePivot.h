// `UITablePivot`: a table whose content-sized cells are laid out as the toolkit table lays its
// out (columns as wide as their widest cell, rows as tall as their tallest, `padding` around each
// cell, rows going down or up), then shifted so that the content hangs from the table's origin
// by its left edge, its middle or its right edge. Main thread only.
//
// `children()` are the children to lay out: in sibling order, those that exist and, with
// `hideInactive`, are active; ordered by `sorting` (Alphabetic by name, Horizontal by ascending
// local x, Vertical by descending local y, Custom by `Sort`, None by `Sort` only when `sorted`).
// The list is built on demand and kept until the next relayout (or until one of its children is
// destroyed, which makes it build anew, so it never names a dead object). The shift: Left moves
// every child left by padding.x; Center and Right measure S, the width of the active widgets under
// the table after the cell layout, and move every child left by S / 2 + padding.x or S + padding.x.
//
// It lays out once when it starts and then only on request (`Reposition()` at once,
// `SetRepositionNow(true)` in its next late frame step); while it is active and not yet started a
// request is folded into the start. After each relayout, with `keepWithinPanel`, its content is
// kept inside the enclosing panel (whose scroll view then recomputes its bars), and
// `onReposition` runs.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/ChildSorting.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Table.h"

#include <string>
#include <vector>

namespace zolt::engine {
class GameObject;
namespace widgets {
class Panel;
}
}  // namespace zolt::engine

namespace zolt {

class UITablePivot : public engine::Component, public engine::widgets::Describable {
public:
    using Direction = engine::widgets::TableDirection;  // Down 0, Up 1
    using Sorting =
        engine::widgets::Sorting;  // None 0, Alphabetic 1, Horizontal 2, Vertical 3, Custom 4
    enum class Pivot { Left = 0, Center = 1, Right = 2 };

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::Left;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    engine::Vector2 padding{};
    engine::widgets::Callbacks<> onReposition;
    bool sorted = false;

    ~UITablePivot() override = default;

    const std::vector<engine::GameObject*>& children();
    void Reposition();
    void SetRepositionNow(bool now);
    void Init();

    bool initialized() const { return mInitDone; }
    bool repositionPending() const { return mReposition; }

    void Describe(std::string& line) const override { line += " [table pivot]"; }

protected:
    void Start() override;
    void LateUpdate() override;

    // The order of Custom (and of None with `sorted`): by name unless overridden.
    virtual void Sort(std::vector<engine::GameObject*>& list);
    void RepositionVariableSize(const std::vector<engine::GameObject*>& list);
    void RepositionPivot(const std::vector<engine::GameObject*>& list);

    engine::Ref<engine::widgets::Panel> mPanel;
    bool mInitDone = false;
    bool mReposition = false;
    std::vector<engine::GameObject*> mChildren;

private:
    std::vector<engine::Ref<engine::GameObject>> childRefs_;  // mChildren, to see deaths
};

}  // namespace zolt
