/*
 * Keeps a clip rectangle in the panel's own space and answers questions about it: what is visible,
 * how far content must move to fit, and where the corners lie in the world. The base region and
 * the scroll offset are stored apart, and finalClipRegion adds them for the visibility,
 * constraint, corner and anchor code. Points from the world are brought into panel space before
 * they are compared.
 */
#include "engine/widgets/Panel.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::widgets {

// Stored as edges around the centre; a negative size counts as zero and collapses the region to
// its centre.
void Panel::SetBaseClipRegion(Vector2 center, Vector2 size) {
    const float hx = std::max(size.x, 0.0f) * 0.5f, hy = std::max(size.y, 0.0f) * 0.5f;
    baseClip_ = {center.x - hx, center.y - hy, center.x + hx, center.y + hy};
}

Rect Panel::finalClipRegion() const {
    return {baseClip_.xMin + clipOffset_.x, baseClip_.yMin + clipOffset_.y,
            baseClip_.xMax + clipOffset_.x, baseClip_.yMax + clipOffset_.y};
}

// Falls back from the clip region to the active size of the root, then to the screen in pixels.
Vector2 Panel::viewSize() const {
    if (hasClipRegion()) return {baseClip_.width(), baseClip_.height()};
    if (const Root* root = Root::Find()) return {root->activeWidth(), root->activeHeight()};
    return {static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
}

bool Panel::IsVisible(const Widget& widget) const {
    if (!clipsContent()) return true;
    const Rect clip = finalClipRegion();
    const Transform& t = gameObject().transform();
    Bounds b;
    for (const Vector3& c : widget.worldCorners()) {
        // The corners are boxed in panel space, so a rotated widget is tested by its bounding box
        // and may count as visible when only an empty corner of the box overlaps. Touching edges
        // count as visible.
        const Vector3 l = t.InverseTransformPoint(c);
        b.Encapsulate(Vector2{l.x, l.y});
    }
    return b.max.x >= clip.xMin && b.min.x <= clip.xMax && b.max.y >= clip.yMin &&
           b.min.y <= clip.yMax;
}

bool Panel::IsVisible(Vector3 worldPoint) const {
    if (!clipsContent()) return true;
    const Vector3 l = gameObject().transform().InverseTransformPoint(worldPoint);
    return finalClipRegion().Contains({l.x, l.y});
}

Vector2 Panel::CalculateConstrainOffset(const Bounds& content) const {
    // Content without valid bounds needs no move.
    if (!content.valid) return {};
    return ConstrainOffset(content.rect(), finalClipRegion());
}

bool Panel::ConstrainTargetToBounds(GameObject& target) {
    const Vector2 offset = CalculateConstrainOffset(CalculateRelativeBounds(gameObject(), target));
    // Offsets under a thousandth on both axes count as settled, so the result reports real moves
    // only.
    if (std::fabs(offset.x) < 0.001f && std::fabs(offset.y) < 0.001f) return false;
    // The offset is in the panel's space; the target moves in its parent's.
    Transform& t = target.transform();
    const Transform& space = gameObject().transform();
    // Subtracting the transformed origin removes the panel's position and leaves the offset as a
    // world-space direction, with the panel's rotation and scale applied.
    const Vector3 from = space.TransformPoint({0, 0, 0});
    const Vector3 to = space.TransformPoint({offset.x, offset.y, 0});
    t.SetPosition(t.position() + (to - from));
    return true;
}

std::array<Vector3, 4> Panel::worldCorners() const {
    if (!hasClipRegion()) return Root::ScreenWorldCorners();
    const Rect r = finalClipRegion();
    const Transform& t = gameObject().transform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

// The search starts at the object itself, so a panel on it wins over one on a parent.
Panel* Panel::Find(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Panel* p = o->GetComponent<Panel>()) return p;
    return nullptr;
}

void Panel::OnAnchor() {
    if (!hasClipRegion()) return;
    // Sides in the panel's own space, so the region can be set directly.
    const Transform* space = &gameObject().transform();
    // Starts from the present region, so a side for which the reader gives no rectangle keeps its
    // edge.
    Rect r = finalClipRegion();
    TargetReader sidesOf(space);
    if (const Rect* s = sidesOf(leftAnchor))
        r.xMin = Lerp(s->xMin, s->xMax, leftAnchor.relative) + leftAnchor.absolute;
    if (const Rect* s = sidesOf(rightAnchor))
        r.xMax = Lerp(s->xMin, s->xMax, rightAnchor.relative) + rightAnchor.absolute;
    if (const Rect* s = sidesOf(bottomAnchor))
        r.yMin = Lerp(s->yMin, s->yMax, bottomAnchor.relative) + bottomAnchor.absolute;
    if (const Rect* s = sidesOf(topAnchor))
        r.yMax = Lerp(s->yMin, s->yMax, topAnchor.relative) + topAnchor.absolute;
    // The scroll offset is taken out because finalClipRegion adds it again. For edges 100 and 300
    // with offset 50, the base centre is 150 and the width 200, so the base spans 50 to 250 and
    // the final region 100 to 300. If the anchors cross, the size is negative and becomes zero.
    SetBaseClipRegion(
        {(r.xMin + r.xMax) * 0.5f - clipOffset_.x, (r.yMin + r.yMax) * 0.5f - clipOffset_.y},
        {r.xMax - r.xMin, r.yMax - r.yMin});
}

void Panel::Describe(std::string& line) const {
    line += " [panel";
    if (alpha_ != 1.0f) line += " alpha=" + DumpNumber(alpha_);
    if (!enabled()) line += " off";
    line += ']';
}

}  // namespace zolt::engine::widgets
