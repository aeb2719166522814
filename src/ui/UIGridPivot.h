// `UIGridPivot`: lays its children out in fixed cells, rows first, around one of nine pivots.
// Main thread only.
//
// The children (in sibling order, without those being destroyed and, with `hideInactive`, without
// inactive ones; by name when `sorted`) fill rows of `maxPerLine` cells (below 1: one row) of
// `cellWidth` by `cellHeight`. With n children and P = maxPerLine, lastColumn is n - 1 when P < 1
// or n <= P and P otherwise (so a grid of more than one row centres on P + 1 columns: 5 children
// at 3 a row, centred, sit at x = -150, -50, 50 with cells 100 wide), and rows = 1 when P < 1,
// else n / P rounded up. Child (column b, row r) goes to
//   y = -h r (top pivots), -h (r + 0.5 - rows / 2) (middle), -h (r + 1 - rows) (bottom);
//   x = w b (left pivots), w (b - lastColumn / 2) (centre), w (b - lastColumn - 1) (right);
// keeping its z, at once or, with `animateSmoothly`, by the toolkit's spring move of strength 15.
// An enclosing scroll view then recomputes its scroll bars.
//
// It lays out once when it starts (never animated), and afterwards only on request: `Reposition()`
// at once, `SetRepositionNow(true)` in its next frame step; a request made before the start is
// folded into the start. The frame step switches itself off after each pass.
#pragma once

#include "engine/Component.h"
#include "engine/widgets/Dump.h"

#include <string>

namespace zolt::engine {
class GameObject;
}

namespace zolt {

class UIGridPivot : public engine::Component, public engine::widgets::Describable {
public:
    enum class Pivot {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8
    };
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    static constexpr float kSpringStrength = 15;

    Pivot pivot = Pivot::TopLeft;
    // Kept for the scene; the layout always fills rows first.
    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;
    bool sorted = false;
    bool hideInactive = true;

    void Reposition();
    void SetRepositionNow(bool now);
    // Names as strings, in the culture-aware order of the toolkit's sorting (negative: a first).
    static int SortByName(const engine::GameObject& a, const engine::GameObject& b);

    bool started() const { return mStarted; }
    bool repositionPending() const { return mReposition; }

    void Describe(std::string& line) const override { line += " [grid pivot]"; }

protected:
    void Start() override;
    void Update() override;

    bool mStarted = false;
    bool mReposition = false;
};

}  // namespace zolt
