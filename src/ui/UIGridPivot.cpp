/*
 * Places children in cells around a pivot, at once or when the frame step runs. Before the start a
 * request only sets the pending flag, and Start serves it with its own layout. Later requests
 * through SetRepositionNow are served by Update, which then disables the component again.
 */
#include "ui/UIGridPivot.h"

#include "engine/GameObject.h"
#include "engine/widgets/ChildSorting.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpringPosition.h"

#include <vector>

namespace zolt {

using engine::GameObject;

int UIGridPivot::SortByName(const GameObject& a, const GameObject& b) {
    return engine::widgets::CompareNames(a, b);
}

void UIGridPivot::Reposition() {
    if (!mStarted) {
        mReposition = true;
        return;
    }
    mReposition = false;
    std::vector<GameObject*> children = engine::widgets::LayoutChildren(gameObject(), hideInactive);
    if (sorted)
        engine::widgets::SortChildren(children, engine::widgets::Sorting::Custom, &SortByName);

    const int n = static_cast<int>(children.size());
    const int P = maxPerLine;
    // With 3 children on one line and cells 100 wide this is 2, so the right pivots put them at x
    // = -300, -200 and -100.
    const int lastColumn = (P < 1 || n <= P) ? n - 1 : P;
    // Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 rows.
    const int rows = P < 1 ? 1 : (n + P - 1) / P;
    const float half = static_cast<float>(rows) * 0.5f;
    // The pivots run row by row: top, middle, bottom, each left, centre, right.
    const int vertical = static_cast<int>(pivot) / 3, horizontal = static_cast<int>(pivot) % 3;

    int b = 0, r = 0;
    for (GameObject* child : children) {
        const float fr = static_cast<float>(r), fb = static_cast<float>(b);
        const float last = static_cast<float>(lastColumn);
        const float y = vertical == 0   ? -cellHeight * fr
                        : vertical == 1 ? -cellHeight * (fr + 0.5f - half)
                                        : -cellHeight * (fr + 1 - static_cast<float>(rows));
        const float x = horizontal == 0   ? cellWidth * fb
                        : horizontal == 1 ? cellWidth * (fb - last * 0.5f)
                                          : cellWidth * (fb - last - 1);
        engine::Transform& t = child->transform();
        const engine::Vector3 target{x, y, t.localPosition().z};
        if (animateSmoothly)
            engine::widgets::SpringPosition::Begin(*child, target, kSpringStrength);
        else
            t.SetLocalPosition(target);
        // Without a line limit r stays 0 and b runs on through all children.
        if (P >= 1 && b + 1 >= P) {
            b = 0;
            ++r;
        } else {
            ++b;
        }
    }
    engine::widgets::NotifyScrollViewOfLayout(gameObject());
}

void UIGridPivot::SetRepositionNow(bool now) {
    if (!now) return;
    // Both steps are needed: the flag makes Update lay out, and enabling brings back the frame
    // step that switched itself off.
    mReposition = true;
    SetEnabled(true);
}

void UIGridPivot::Start() {
    // Must come before Reposition, which would otherwise only record the request and return.
    mStarted = true;
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UIGridPivot::Update() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

}  // namespace zolt
