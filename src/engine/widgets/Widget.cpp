#include "engine/widgets/Widget.h"

#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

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

    TargetReader sidesOf(space);
    if (const Rect* s = sidesOf(leftAnchor))
        left = Lerp(s->xMin, s->xMax, leftAnchor.relative) + leftAnchor.absolute;
    if (const Rect* s = sidesOf(rightAnchor))
        right = Lerp(s->xMin, s->xMax, rightAnchor.relative) + rightAnchor.absolute;
    if (const Rect* s = sidesOf(bottomAnchor))
        bottom = Lerp(s->yMin, s->yMax, bottomAnchor.relative) + bottomAnchor.absolute;
    if (const Rect* s = sidesOf(topAnchor))
        top = Lerp(s->yMin, s->yMax, topAnchor.relative) + topAnchor.absolute;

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

namespace {

bool Turned(const Transform& t) {
    const Vector3 e = t.localEulerAngles();
    return e.x != 0 || e.y != 0 || e.z != 0;
}

// One side of a box taken from an object's space to its parent's. Monotonic in `side`, so a box
// stepped up whole is the box of its parts each stepped up.
float StepUp(float side, float scale, float position) {
    return side * scale + position;
}

// Sets `box` to `w`'s rectangle in the space of `relativeTo`, when that is the widget's object or
// an ancestor of it with no turned object in between: each side goes up one parent at a time, as
// TransformPoint takes it, but stops at `relativeTo` instead of going to the world and back. The
// cost is the widget's depth below `relativeTo`, not its depth in the scene. False otherwise.
bool RectBelow(const Widget& w, const GameObject& relativeTo, Rect& box) {
    constexpr std::size_t kMaxDepth = 32;
    std::array<const Transform*, kMaxDepth> chain;
    std::size_t depth = 0;
    for (const GameObject* o = &w.gameObject(); o != &relativeTo; o = o->parent()) {
        if (!o || depth == kMaxDepth) return false;
        const Transform& t = o->transform();
        if (Turned(t)) return false;
        chain[depth++] = &t;
    }
    const Rect r = w.localRect();
    float x0 = r.xMin, x1 = r.xMax, y0 = r.yMin, y1 = r.yMax;
    for (std::size_t i = 0; i < depth; ++i) {
        const Vector3 s = chain[i]->localScale();
        const Vector3 p = chain[i]->localPosition();
        x0 = StepUp(x0, s.x, p.x);
        x1 = StepUp(x1, s.x, p.x);
        y0 = StepUp(y0, s.y, p.y);
        y1 = StepUp(y1, s.y, p.y);
    }
    box = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return true;
}

}  // namespace

Bounds CalculateRelativeBounds(const GameObject& relativeTo, const GameObject& content,
                               Content which) {
    Bounds b;
    const auto widgets = content.GetComponentsInChildren<Widget>(
        which == Content::IncludeInactive ? Inactive::Include : Inactive::Exclude);
    const Transform& space = relativeTo.transform();
    for (const Widget* w : widgets) {
        if (!w->enabled()) continue;
        if (Rect r; RectBelow(*w, relativeTo, r)) {
            b.Encapsulate(Vector2{r.xMin, r.yMin});
            b.Encapsulate(Vector2{r.xMax, r.yMax});
            continue;
        }
        for (const Vector3& c : w->worldCorners()) {
            const Vector3 l = space.InverseTransformPoint(c);
            b.Encapsulate(Vector2{l.x, l.y});
        }
    }
    return b;
}

namespace {

// A kept box is good while its object's stamp and shown state are those it was measured at.
// Stamps are never handed out twice and an object that never changed has neither widgets nor
// children, so an object made where a gone one lived cannot take that one's box for its own.
struct KeptBox {
    std::uint64_t stamp = 0;
    bool active = false;
    bool kept = false;
    Bounds box;
};

// Kept boxes of whole subtrees with their inactive objects, by object; dropped all at once when
// they grow past a bound (objects gone leave theirs behind). Tables of all cells keep a few each.
class KeptBoxes {
public:
    KeptBox& For(const GameObject& o) {
        if (kept_.size() >= kMaxKept) kept_.clear();
        return kept_[&o];
    }

private:
    static constexpr std::size_t kMaxKept = 1 << 14;
    std::unordered_map<const GameObject*, KeptBox> kept_;
};

KeptBoxes& Kept() {
    static KeptBoxes kept;
    return kept;
}

void Enclose(Bounds& b, float x0, float y0, float x1, float y1) {
    b.Encapsulate(Vector2{std::min(x0, x1), std::min(y0, y1)});
    b.Encapsulate(Vector2{std::max(x0, x1), std::max(y0, y1)});
}

// Adds the enabled widgets of `o` itself, in its own space.
void EncloseOwnWidgets(Bounds& b, const GameObject& o) {
    o.ForEachComponent<Widget>([&b](const Widget& w) {
        if (!w.enabled()) return;
        const Rect r = w.localRect();
        Enclose(b, r.xMin, r.yMin, r.xMax, r.yMax);
    });
}

// Adds a child's box, kept in the child's space, in its parent's: each side steps up by the
// child's scale and position as RectBelow steps a widget's sides, so the result is the box of the
// child's widgets each measured on its own.
void EncloseChild(Bounds& b, const GameObject::KeptContent& k, const Transform& child) {
    if (!k.valid) return;
    const Vector3 s = child.localScale();
    const Vector3 p = child.localPosition();
    Enclose(b, StepUp(k.min[0], s.x, p.x), StepUp(k.min[1], s.y, p.y), StepUp(k.max[0], s.x, p.x),
            StepUp(k.max[1], s.y, p.y));
}

// The box of the enabled widgets of `o` and its active descendants in `o`'s own space, as if `o`
// were shown; kept on `o` until its content stamp changes. Not composable when an object below
// `o` is turned: then the box leaves out the children holding one.
const GameObject::KeptContent& ShownBox(const GameObject& o) {
    GameObject::KeptContent& k = o.keptContent();
    if (k.kept && k.stamp == o.contentStamp()) return k;
    o.PrefetchComponents();
    Bounds b;
    EncloseOwnWidgets(b, o);
    bool composable = true;
    for (std::size_t i = 0, n = o.childCount(); i < n; ++i) {
        o.PrefetchChildrenAhead(i);
        const GameObject& child = *o.GetChild(i);
        if (!child.activeInHierarchy()) continue;
        const GameObject::KeptContent& c = ShownBox(child);
        if (!c.composable || Turned(child.transform())) {
            composable = false;
            continue;
        }
        EncloseChild(b, c, child.transform());
    }
    k = {o.contentStamp(), {b.min.x, b.min.y}, {b.max.x, b.max.y}, true, b.valid, composable};
    return k;
}

}  // namespace

Bounds ContentBox(const GameObject& content, Content which) {
    if (which == Content::IncludeInactive) {
        KeptBox& k = Kept().For(content);
        const bool active = content.activeInHierarchy();
        if (k.kept && k.stamp == content.contentStamp() && k.active == active) return k.box;
        k = {content.contentStamp(), active, true,
             CalculateRelativeBounds(content, content, which)};
        return k.box;
    }
    Bounds b;
    if (!content.activeInHierarchy()) return b;
    const GameObject::KeptContent& k = ShownBox(content);
    if (k.composable) {
        if (k.valid) Enclose(b, k.min[0], k.min[1], k.max[0], k.max[1]);
        return b;
    }
    // A turned object below: the children holding one are measured widget by widget, in this
    // object's space, the rest from their kept boxes.
    EncloseOwnWidgets(b, content);
    for (std::size_t i = 0, n = content.childCount(); i < n; ++i) {
        const GameObject& child = *content.GetChild(i);
        if (!child.activeInHierarchy()) continue;
        const GameObject::KeptContent& c = ShownBox(child);
        if (c.composable && !Turned(child.transform()))
            EncloseChild(b, c, child.transform());
        else
            b.Encapsulate(CalculateRelativeBounds(content, child, which));
    }
    return b;
}

}  // namespace zolt::engine::widgets
