/*
 * Shifts a box collider from a routine that each enabling starts anew.
 */
#include "ui/OffsetBoxCollider.h"

#include "engine/Log.h"

namespace zolt {

void OffsetBoxCollider::OnEnable() {
    boxCollider = GetComponent<engine::widgets::BoxCollider>();
    StartRoutine(SetOffset());
}

engine::Routine OffsetBoxCollider::SetOffset() {
    co_await engine::EndOfFrame();
    engine::Log::Debug("Waiting one frame");
    co_await engine::EndOfFrame();
    engine::Log::Debug("Waiting another frame");
    // Read only after both waits, so a reference that is null by then is skipped.
    if (engine::widgets::BoxCollider* collider = boxCollider.get()) collider->SetCenter(kCenter);
}

}  // namespace zolt
