/*
 * Stores a changed visibility before looking at the container, so a change seen while the
 * container is absent is not applied later.
 */
#include "ui/CheckWidgetStatus.h"

namespace zolt {

void CheckWidgetStatus::Update() {
    const engine::widgets::Widget* w = widget.get();
    if (!w) return;
    const bool visible = w->isVisible();
    if (visible == lastStatus) return;
    lastStatus = visible;
    if (engine::GameObject* c = container.get()) c->SetActive(visible);
}

}  // namespace zolt
