/*
 * Keeps a graphic listed by the canvas found when it was enabled until it is disabled or
 * destroyed, and finds or adds the rectangle its hit tests use.
 */
#include "engine/canvas/Graphic.h"

#include "engine/GameObject.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace zolt::engine::canvas {

Graphic::~Graphic() {
    // Freed without its OnDisable (a silent teardown): its canvas must not keep it listed.
    if (Canvas* c = canvas_.get()) c->Unregister(this);
}

RectTransform* Graphic::rectTransform() const {
    // A failed lookup is not kept, so a rectangle added later is still found.
    if (!rect_) rect_ = GetComponent<RectTransform>();
    return rect_.get();
}

bool Graphic::Raycast(Vector2 screen, const Camera* eventCamera) const {
    (void)screen;
    (void)eventCamera;
    return true;
}

void Graphic::Awake() {
    if (!rectTransform()) rect_ = gameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
    canvas_ = Canvas::Find(gameObject());
    if (Canvas* c = canvas_.get()) c->Register(this);
}

void Graphic::OnDisable() {
    // The list is left before the reset, since `canvas_` is the record of which canvas holds this
    // graphic.
    if (Canvas* c = canvas_.get()) c->Unregister(this);
    canvas_.reset();
    depth_ = -1;
}

}  // namespace zolt::engine::canvas
