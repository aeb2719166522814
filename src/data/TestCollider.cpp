/*
 * The click event, whose data is ignored, and a direct call both end in the same log line.
 */
#include "data/TestCollider.h"

#include "engine/Log.h"

namespace zolt {

void TestCollider::TestClick() {
    engine::Log::Info("Hit the collider: {}", name());
}

void TestCollider::OnClick(const engine::widgets::PointerEvent&) {
    TestClick();
}

}  // namespace zolt
