// `AnchoredRect`: what widgets and panels share: an alpha that multiplies down the tree, and four
// side anchors that tie the rectangle's edges to another object. Main thread only.
//
// An anchor point names a target object, a `relative` position along the target's side (0 its
// left or bottom edge, 1 its right or top edge, 0.5 its middle) and an `absolute` offset in UI
// units. A target that carries a widget or panel lends its rectangle (a panel without clipping
// lends the screen); any other target lends its position, a point. Sides without a target keep
// where they are. Anchors apply:
//   OnEnable  in the first frame step after the rectangle is enabled (the default);
//   OnUpdate  in every frame step;
//   OnStart   once, when the component starts;
// and at once whenever `UpdateAnchors()` is called, which is what code does after it changed an
// offset. A target that itself updates every frame is brought up to date first, so a chain of
// anchors settles in one frame; a cycle of anchors is cut (each rect is updated once per pass).
// Targets are held by `Ref`: a destroyed target leaves its side where it was.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>

namespace zolt::engine::widgets {

enum class AnchorUpdate { OnEnable, OnUpdate, OnStart };

struct AnchorPoint {
    Ref<GameObject> target;
    float relative = 0;
    int absolute = 0;

    void Set(GameObject* t, float rel, int abs) {
        target = t;
        relative = rel;
        absolute = abs;
    }
    void Set(float rel, int abs) {
        relative = rel;
        absolute = abs;
    }
    bool isSet() const { return static_cast<bool>(target); }
};

class AnchoredRect : public Component {
public:
    AnchorPoint leftAnchor{{}, 0, 0};
    AnchorPoint rightAnchor{{}, 1, 0};
    AnchorPoint bottomAnchor{{}, 0, 0};
    AnchorPoint topAnchor{{}, 1, 0};

    AnchorUpdate updateAnchors() const { return updateAnchors_; }
    void SetUpdateAnchors(AnchorUpdate mode) {
        updateAnchors_ = mode;
        if (mode == AnchorUpdate::OnUpdate) SetUpdateIdle(false);
    }
    bool isAnchored() const {
        return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() ||
               topAnchor.isSet();
    }
    // Ties all four sides to `target` (left and bottom relative 0, right and top relative 1) with
    // these offsets, and applies them at once.
    void SetAnchor(GameObject* target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    void ClearAnchors();
    // Kept for the call sites that reset before updating; targets are looked up on every update,
    // so there is nothing cached to reset.
    void ResetAnchors() {}
    void UpdateAnchors();
    void ResetAndUpdateAnchors() { UpdateAnchors(); }

    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Own alpha times that of every enclosing widget and panel.
    float finalAlpha() const;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    virtual std::array<Vector3, 4> worldCorners() const = 0;

    // The first widget or panel on the object (in component order), or null.
    static AnchoredRect* On(const GameObject& object);
    // The nearest rect on an ancestor of this one's object.
    AnchoredRect* parentRect() const;

    // The sides of an anchor target (its rectangle, or its position as a point) as seen from
    // `space` (the space of the rectangle's parent; null for world space). Always true.
    static bool TargetSides(const GameObject& target, const Transform* space, Rect& sides);

    // Reads the sides of anchor targets from one `space`; sides tied to one target (a row
    // stretched to its list) measure it once.
    class TargetReader {
    public:
        explicit TargetReader(const Transform* space) : space_(space) {}
        // The sides of the anchor's target, or null when it has no live target.
        const Rect* operator()(const AnchorPoint& anchor) {
            const GameObject* target = anchor.target.get();
            if (!target) return nullptr;
            if (target != measured_) {
                TargetSides(*target, space_, sides_);
                measured_ = target;
            }
            return &sides_;
        }

    private:
        const Transform* space_;
        const GameObject* measured_ = nullptr;
        Rect sides_;
    };

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Moves and sizes the rectangle to its anchors (each side given in the parent's space when
    // its anchor has a live target).
    virtual void OnAnchor() = 0;

private:
    AnchorUpdate updateAnchors_ = AnchorUpdate::OnEnable;
    bool anchorsPending_ = false;
    bool anchoring_ = false;
    std::int64_t anchoredFrame_ = -1;
};

}  // namespace zolt::engine::widgets
