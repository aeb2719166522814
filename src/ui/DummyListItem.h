// `DummyListItem`: the placeholder of one row of a long list (see ContainerLoadOptimizer): an
// empty widget of the row's size at the row's place, which stays active and at the end of every
// frame switches its row on while the placeholder overlaps the screen and off while it does not.
// The toolkit root scales the screen to world y -1 to 1, and only the vertical position counts:
// the placeholder is on screen when a corner lies within that band or when it spans the whole
// band. The row's active flag is written only when it changes. The placeholder does not follow a
// row that something else moves. Main thread only; per frame, four corner reads.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Widget.h"

#include <array>

namespace zolt {

class DummyListItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> rowObject;
    engine::Ref<engine::widgets::Widget> selfWidget;  // the widget on its own object unless set

    // Binds the placeholder to `row`: copies the size of the row's widget and the row's local
    // position, and (re)starts following it.
    void SetRealObject(engine::GameObject& row);
    // Stops following the row (the placeholder is about to go).
    void Release();

    // World corners (bottom-left, top-left, top-right, bottom-right) on screen, as above.
    static bool OnScreen(const std::array<engine::Vector3, 4>& corners);

    // The game's placeholder template: an empty widget named "Dummy List Item" with this component,
    // as the last child of `parent`.
    static engine::GameObject* MakeCopy(engine::GameObject& parent);

private:
    engine::widgets::Widget* widget() const;
    engine::Routine FollowRow();
    void ShowRowIfOnScreen();

    engine::RoutineHandle following_;
};

}  // namespace zolt
