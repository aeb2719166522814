#include "engine/widgets/AnchoredRect.h"

#include "engine/App.h"
#include "engine/GameObject.h"

#include <algorithm>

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
    for (const AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
        GameObject* t = a->target.get();
        if (!t) continue;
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

bool AnchoredRect::TargetSides(const GameObject& target, const Transform* space, Rect& sides) {
    std::array<Vector3, 4> corners;
    if (const AnchoredRect* r = On(target)) {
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
