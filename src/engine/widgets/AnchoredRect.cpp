#include "engine/widgets/AnchoredRect.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cstddef>

namespace zolt::engine::widgets {

namespace {
std::int64_t CurrentFrame() {
    App* app = App::TryCurrent();
    return app ? app->clock().frameCount() : 0;
}
}  // namespace

void AnchoredRect::SetAnchor(GameObject* target, int left, int bottom, int right, int top) {
    leftAnchor.Set(target, 0, left);
    bottomAnchor.Set(target, 0, bottom);
    rightAnchor.Set(target, 1, right);
    topAnchor.Set(target, 1, top);
    UpdateAnchors();
}

void AnchoredRect::ClearAnchors() {
    leftAnchor.target.reset();
    rightAnchor.target.reset();
    bottomAnchor.target.reset();
    topAnchor.target.reset();
}

void AnchoredRect::UpdateAnchors() {
    if (anchoring_ || !isAnchored()) return;
    anchoring_ = true;
    const std::int64_t frame = CurrentFrame();
    const GameObject* seen = nullptr;  // sides tied to one target look it up once
    for (const AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
        GameObject* t = a->target.get();
        if (!t || t == seen) continue;
        seen = t;
        AnchoredRect* r = On(*t);
        if (r && r != this && r->updateAnchors_ == AnchorUpdate::OnUpdate &&
            r->anchoredFrame_ != frame)
            r->UpdateAnchors();
    }
    OnAnchor();
    anchoredFrame_ = frame;
    anchoring_ = false;
}

float AnchoredRect::finalAlpha() const {
    const AnchoredRect* p = parentRect();
    return alpha() * (p ? p->finalAlpha() : 1.0f);
}

AnchoredRect* AnchoredRect::On(const GameObject& object) {
    return object.GetComponent<AnchoredRect>();
}

AnchoredRect* AnchoredRect::parentRect() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (AnchoredRect* r = On(*p)) return r;
    return nullptr;
}

namespace {

bool Unturned(const Transform& t) {
    const Vector3 e = t.localEulerAngles();
    return e.x == 0 && e.y == 0 && e.z == 0;
}

// `local` (a rectangle in `from`'s own space) as seen from `space` (null: the world), when no
// object on the way is turned: up from `from` to the nearest ancestor the two share, then down to
// `space`, as TransformPoint and InverseTransformPoint take each step, without the round trip
// through the world above that ancestor. False when an object on the way is turned.
bool SidesBelowCommonAncestor(const Transform& from, Rect local, const Transform* space,
                              Rect& sides) {
    constexpr std::size_t kMaxDepth = 64;
    std::array<const Transform*, kMaxDepth> up, down;
    std::size_t nUp = 0, nDown = 0;
    for (const Transform* t = &from; t; t = t->parent()) {
        if (nUp == kMaxDepth) return false;
        up[nUp++] = t;
    }
    for (const Transform* t = space; t; t = t->parent()) {
        if (nDown == kMaxDepth) return false;
        down[nDown++] = t;
    }
    // Drop the shared ancestors, from the root down.
    while (nUp > 0 && nDown > 0 && up[nUp - 1] == down[nDown - 1]) {
        --nUp;
        --nDown;
    }
    for (std::size_t i = 0; i < nUp; ++i)
        if (!Unturned(*up[i])) return false;
    for (std::size_t i = 0; i < nDown; ++i)
        if (!Unturned(*down[i])) return false;
    float x0 = local.xMin, x1 = local.xMax, y0 = local.yMin, y1 = local.yMax;
    for (std::size_t i = 0; i < nUp; ++i) {
        const Vector3 s = up[i]->localScale(), p = up[i]->localPosition();
        x0 = x0 * s.x + p.x;
        x1 = x1 * s.x + p.x;
        y0 = y0 * s.y + p.y;
        y1 = y1 * s.y + p.y;
    }
    const auto inverse = [](float s) { return s == 0 ? 0.0f : 1 / s; };
    for (std::size_t i = nDown; i-- > 0;) {
        const Vector3 s = down[i]->localScale(), p = down[i]->localPosition();
        const float ix = inverse(s.x), iy = inverse(s.y);
        x0 = (x0 - p.x) * ix;
        x1 = (x1 - p.x) * ix;
        y0 = (y0 - p.y) * iy;
        y1 = (y1 - p.y) * iy;
    }
    sides = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return true;
}

}  // namespace

bool AnchoredRect::TargetSides(const GameObject& target, const Transform* space, Rect& sides) {
    std::array<Vector3, 4> corners;
    const AnchoredRect* rect = On(target);
    if (const auto* w = dynamic_cast<const Widget*>(rect);
        w && SidesBelowCommonAncestor(target.transform(), w->localRect(), space, sides))
        return true;
    if (const AnchoredRect* r = rect) {
        corners = r->worldCorners();
    } else {
        const Vector3 p = target.transform().position();
        corners = {p, p, p, p};
    }
    bool first = true;
    for (const Vector3& c : corners) {
        const Vector3 l = space ? space->InverseTransformPoint(c) : c;
        if (first) {
            sides = {l.x, l.y, l.x, l.y};
            first = false;
            continue;
        }
        sides.xMin = std::min(sides.xMin, l.x);
        sides.yMin = std::min(sides.yMin, l.y);
        sides.xMax = std::max(sides.xMax, l.x);
        sides.yMax = std::max(sides.yMax, l.y);
    }
    return true;
}

void AnchoredRect::OnEnable() {
    if (updateAnchors_ == AnchorUpdate::OnEnable) {
        anchorsPending_ = true;
        SetUpdateIdle(false);
    }
}

void AnchoredRect::Start() {
    if (updateAnchors_ == AnchorUpdate::OnStart) UpdateAnchors();
}

void AnchoredRect::Update() {
    if (updateAnchors_ == AnchorUpdate::OnUpdate || anchorsPending_) {
        anchorsPending_ = false;
        if (anchoredFrame_ != CurrentFrame() || updateAnchors_ != AnchorUpdate::OnUpdate)
            UpdateAnchors();
    }
    // Nothing more to do until the rect is enabled again or set to follow every frame.
    if (updateAnchors_ != AnchorUpdate::OnUpdate && !anchorsPending_) SetUpdateIdle(true);
}

}  // namespace zolt::engine::widgets
