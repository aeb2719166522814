/*
 * Awake creates the collider and looks up the rectangle once; OnEnable relies on both, so an
 * object without a rectangle keeps the collider's initial size.
 */
#include "ui/BlockCollider.h"

#include "engine/GameObject.h"
#include "engine/canvas/RectTransform.h"
#include "engine/widgets/BoxCollider.h"

namespace zolt {

void BlockCollider::Awake() {
    colliderPanel = gameObject().AddComponent<engine::widgets::BoxCollider>();
    rectTransformPanel = GetComponent<engine::canvas::RectTransform>();
}

void BlockCollider::OnEnable() {
    if (!colliderPanel || !rectTransformPanel) return;
    const engine::Vector2 s = rectTransformPanel->size();
    colliderPanel->SetSize({s.x, s.y, 1});
}

}  // namespace zolt
