// `Panel`: a group of widgets drawn together, with its own alpha, draw order and optional clip
// region. Main thread only.
//
// Draw and touch order between panels: higher `sortingOrder` first, then higher `depth`; inside a
// panel, widget depth decides. A panel's `alpha` multiplies every widget below it. With clipping,
// only what overlaps the clip region (in the panel's own space: `baseClipRegion` moved by
// `clipOffset`) is visible and touchable; a scroll view scrolls by moving the panel's object and
// shifting the clip offset back, so the region stays still on screen while the content moves.
// `ConstrainButDontClip` keeps the region for constraining and anchoring without hiding anything.
// As an anchor target a clipping panel lends its clip region, any other panel the whole screen.
// Anchors of a clipping panel move its clip region; a panel without clipping ignores its anchors.
#pragma once

#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Geometry.h"

#include <array>
#include <string>

namespace zolt::engine::widgets {

class Widget;

enum class Clipping { None, SoftClip, ConstrainButDontClip };

class Panel : public AnchoredRect, public Describable {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = Clamp01(alpha); }

    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping clipping) { clipping_ = clipping; }
    // Whether widgets outside the region are hidden (and untouchable).
    bool clipsContent() const { return clipping_ == Clipping::SoftClip; }
    bool hasClipRegion() const { return clipping_ != Clipping::None; }

    // The region before the scroll offset, in the panel's own space.
    Rect baseClipRegion() const { return baseClip_; }
    void SetBaseClipRegion(Vector2 center, Vector2 size);
    Vector2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(Vector2 offset) { clipOffset_ = offset; }
    Vector2 clipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(Vector2 softness) { clipSoftness_ = softness; }
    // The region as it is now: base moved by the offset.
    Rect finalClipRegion() const;
    // The size of what the panel shows: its clip region, or the screen in UI units without one.
    Vector2 viewSize() const;

    // Inside the clip region (always, without clipping).
    bool IsVisible(const Widget& widget) const;
    bool IsVisible(Vector3 worldPoint) const;

    // How far `content` (a box in the panel's space) must move to stay inside the clip region.
    Vector2 CalculateConstrainOffset(const Bounds& content) const;
    // Moves `target` so that its content stays inside the clip region; false when it fits already.
    bool ConstrainTargetToBounds(GameObject& target);

    std::array<Vector3, 4> worldCorners() const override;

    // The nearest panel on the object or an ancestor, or null.
    static Panel* Find(const GameObject& object);

    void Describe(std::string& line) const override;

protected:
    void OnAnchor() override;

private:
    float alpha_ = 1;
    int depth_ = 0;
    int sortingOrder_ = 0;
    Clipping clipping_ = Clipping::None;
    Rect baseClip_{-150, -150, 150, 150};
    Vector2 clipOffset_{};
    Vector2 clipSoftness_{4, 4};
};

}  // namespace zolt::engine::widgets
