#include "engine/widgets/Widget.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine::widgets {

namespace {
float NonZero(float s) {
    return s == 0 ? 1.0f : s;
}
}  // namespace

void Widget::SetWidth(int width) {
    width = std::max(width, 0);
    if (width == width_) return;
    width_ = width;
    gameObject().MarkContentChanged();
    OnDimensionsChanged();
}

void Widget::SetHeight(int height) {
    height = std::max(height, 0);
    if (height == height_) return;
    height_ = height;
    gameObject().MarkContentChanged();
    OnDimensionsChanged();
}

void Widget::SetDimensions(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    gameObject().MarkContentChanged();
    OnDimensionsChanged();
}

void Widget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    const Vector3 before = worldCorners()[0];
    pivot_ = pivot;
    gameObject().MarkContentChanged();
    const Vector3 after = worldCorners()[0];
    Transform& t = gameObject().transform();
    t.SetPosition(t.position() + (before - after));
}

void Widget::SetRawPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    gameObject().MarkContentChanged();
}

Rect Widget::localRect() const {
    const Vector2 po = pivotOffset();
    const float x = -po.x * static_cast<float>(width_);
    const float y = -po.y * static_cast<float>(height_);
    return {x, y, x + static_cast<float>(width_), y + static_cast<float>(height_)};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    const Rect r = localRect();
    const Transform& t = gameObject().transform();
    return {t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMin, r.yMax, 0}),
            t.TransformPoint({r.xMax, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMin, 0})};
}

Vector3 Widget::worldCenter() const {
    const Rect r = localRect();
    return gameObject().transform().TransformPoint(
        {(r.xMin + r.xMax) * 0.5f, (r.yMin + r.yMax) * 0.5f, 0});
}

Panel* Widget::panel() const {
    return Panel::Find(gameObject());
}

bool Widget::isVisible() const {
    if (!isActiveAndEnabled() || finalAlpha() <= 0.001f) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        const Panel* p = o->GetComponent<Panel>();
        if (p && !p->IsVisible(*this)) return false;
    }
    return true;
}

void Widget::OnAnchor() {
    GameObject* parent = gameObject().parent();
    const Transform* space = parent ? &parent->transform() : nullptr;
    Transform& t = gameObject().transform();
    const Vector3 pos = t.localPosition();
    const Vector3 scale = t.localScale();
    const float sx = NonZero(scale.x), sy = NonZero(scale.y);
    const Vector2 po = pivotOffset();

    float left = pos.x - po.x * static_cast<float>(width_) * sx;
    float right = left + static_cast<float>(width_) * sx;
    float bottom = pos.y - po.y * static_cast<float>(height_) * sy;
    float top = bottom + static_cast<float>(height_) * sy;

    Rect sides;
    if (GameObject* g = leftAnchor.target.get(); g && TargetSides(*g, space, sides))
        left = Lerp(sides.xMin, sides.xMax, leftAnchor.relative) + leftAnchor.absolute;
    if (GameObject* g = rightAnchor.target.get(); g && TargetSides(*g, space, sides))
        right = Lerp(sides.xMin, sides.xMax, rightAnchor.relative) + rightAnchor.absolute;
    if (GameObject* g = bottomAnchor.target.get(); g && TargetSides(*g, space, sides))
        bottom = Lerp(sides.yMin, sides.yMax, bottomAnchor.relative) + bottomAnchor.absolute;
    if (GameObject* g = topAnchor.target.get(); g && TargetSides(*g, space, sides))
        top = Lerp(sides.yMin, sides.yMax, topAnchor.relative) + topAnchor.absolute;

    t.SetLocalPosition({Lerp(left, right, po.x), Lerp(bottom, top, po.y), pos.z});
    SetDimensions(static_cast<int>(std::lround((right - left) / sx)),
                  static_cast<int>(std::lround((top - bottom) / sy)));
}

void Widget::Describe(std::string& line) const {
    line += " [";
    line += DumpKind();
    DescribeContent(line);
    if (alpha() != 1.0f) line += " alpha=" + DumpNumber(alpha());
    if (!enabled()) line += " off";
    line += ']';
}

Bounds CalculateRelativeBounds(const GameObject& relativeTo, const GameObject& content,
                               Content which) {
    Bounds b;
    const auto widgets = content.GetComponentsInChildren<Widget>(
        which == Content::IncludeInactive ? Inactive::Include : Inactive::Exclude);
    const Transform& space = relativeTo.transform();
    for (const Widget* w : widgets) {
        if (!w->enabled()) continue;
        for (const Vector3& c : w->worldCorners()) {
            const Vector3 l = space.InverseTransformPoint(c);
            b.Encapsulate(Vector2{l.x, l.y});
        }
    }
    return b;
}

}  // namespace zolt::engine::widgets
