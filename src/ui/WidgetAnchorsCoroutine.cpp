/*
 * Start only picks the host and hands over the widget's parent; the work is done by a free routine
 * that holds its own weak reference, so it does not need this object to live until the end of the
 * frame.
 */
#include "ui/WidgetAnchorsCoroutine.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UICustomGridList.h"

namespace zolt {

using engine::GameObject;

namespace {
engine::Routine Restack(engine::Ref<GameObject> list) {
    co_await engine::EndOfFrame();
    // Resolved only after the wait, because the list may have been destroyed in the meantime.
    GameObject* parent = list.get();
    if (!parent) co_return;
    // The grid is laid out first, so that the scroll view goes to the start of the new layout.
    if (UICustomGridList* grid = parent->GetComponent<UICustomGridList>()) grid->Reposition();
    if (GameObject* holder = parent->parent())
        if (auto* view = holder->GetComponent<engine::widgets::ScrollView>())
            view->SetDragAmount(0, 0, false);
}
}  // namespace

WidgetAnchorsCoroutine::WidgetAnchorsCoroutine()
    : runner(engine::Component::FindObjectOfType<engine::Component>()) {}

void WidgetAnchorsCoroutine::Start(engine::widgets::Widget& restacked) {
    widget = &restacked;
    engine::Component* host = runner.get();
    if (!host) {
        engine::Log::Warning("WidgetAnchorsCoroutine: no live component to run on");
        return;
    }
    host->StartRoutine(Restack(engine::Ref<GameObject>(restacked.gameObject().parent())));
}

}  // namespace zolt
