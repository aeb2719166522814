/*
 * Start finds the table and hooks its relayout callback, Reposition then does the work after each
 * relayout, and OnDestroy removes the hook by the id that Start kept.
 */
#include "ui/CenterUITable.h"

#include "engine/widgets/Widget.h"

namespace zolt {

using engine::widgets::Table;

void CenterUITable::Start() {
    engine::GameObject* holder = tableObject ? tableObject.get() : &gameObject();
    table_ = holder->GetComponent<Table>();
    if (!table_) {
        Destroy(this);
        return;
    }
    // The callback captures a Ref rather than a bare this, so a call that comes after the
    // component is gone does nothing.
    hook_ = table_->onReposition.Add([self = engine::Ref<CenterUITable>(this)] {
        if (self) self->Reposition();
    });
}

void CenterUITable::OnDestroy() {
    if (Table* t = table_.get()) t->onReposition.Remove(hook_);
}

void CenterUITable::Reposition() {
    Table* t = table_.get();
    if (!t) return;
    engine::GameObject& object = t->gameObject();
    const engine::widgets::Bounds box = engine::widgets::CalculateRelativeBounds(object, object);
    const engine::Vector2 center = box.valid ? box.center() : engine::Vector2{};
    engine::Transform& transform = object.transform();
    const engine::Vector3 p = transform.localPosition();
    // A content box centred at x 120 puts the table at local x -120. An axis whose flag is off
    // keeps its present position, and z is never changed.
    transform.SetLocalPosition({centerOnX ? -center.x : p.x, centerOnY ? -center.y : p.y, p.z});
}

}  // namespace zolt
