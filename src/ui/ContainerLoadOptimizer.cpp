/*
 * Works in two stages: the poll started by GenerateCachedObjects waits for a child, then
 * CheckForRows ends it and starts CollectRows, which fills rowWidgets and lets BindPlaceholders
 * pair them. The DummyListItem component both marks a child as a placeholder and holds the link to
 * its row, so a later run recognises earlier placeholders from the container's children alone.
 * collecting_ holds the routine under way so that a restart can stop it.
 */
#include "ui/ContainerLoadOptimizer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/DummyListItem.h"

#include <unordered_map>

namespace zolt {

using engine::GameObject;
using engine::widgets::Widget;

namespace {
constexpr const char* kPoll = "CheckForRows";
}

void ContainerLoadOptimizer::RegisterDummyTemplate() {
    engine::Resources::RegisterTemplate(kDummyTemplatePath, &DummyListItem::MakeCopy);
}

void ContainerLoadOptimizer::Awake() {
    if (!dummyTemplateItem) dummyTemplateItem = engine::Resources::LoadTemplate(kDummyTemplatePath);
}

void ContainerLoadOptimizer::OnEnable() {
    GenerateCachedObjects();
}

void ContainerLoadOptimizer::GenerateCachedObjects() {
    CancelInvoke(kPoll);
    // The earlier run may still be polling or may already be waiting inside CollectRows, so both
    // the timer and the routine are stopped before polling starts again.
    StopRoutine(collecting_);
    collecting_ = {};
    InvokeRepeating(
        kPoll, [this] { CheckForRows(); }, kFirstCheck, kCheckInterval);
}

void ContainerLoadOptimizer::CheckForRows() {
    // Returning here leaves the repeating poll alive, so an empty or inactive container is simply
    // checked again at the next interval.
    if (gameObject().childCount() == 0 || !gameObject().activeInHierarchy()) return;
    CancelInvoke(kPoll);
    collecting_ = StartRoutine(CollectRows());
}

engine::Routine ContainerLoadOptimizer::CollectRows() {
    co_await engine::EndOfFrame();
    const GameObject& container = gameObject();
    engine::Log::Debug("ContainerLoadOptimizer on {}: {} children", name(), container.childCount());
    rowWidgets.clear();
    for (std::size_t i = 0; i < container.childCount(); ++i) {
        GameObject* child = container.GetChild(i);
        // A placeholder made by MakeCopy carries a Widget too; without this test a second run
        // would treat it as a row and give it a placeholder of its own.
        if (child->GetComponent<DummyListItem>()) continue;
        if (Widget* widget = child->GetComponent<Widget>()) rowWidgets.emplace_back(widget);
    }
    co_await engine::EndOfFrame();
    if (dummyTemplateItem) BindPlaceholders();
    if (rowWidgets.empty())
        engine::Log::Debug("ContainerLoadOptimizer on {}: no widget rows, not optimised", name());
    else
        engine::Log::Debug("ContainerLoadOptimizer on {}: {} rows", name(), rowWidgets.size());
    collecting_ = {};
}

void ContainerLoadOptimizer::BindPlaceholders() {
    GameObject& container = gameObject();
    // Maps each row to the placeholder it already has. Placeholders whose row no longer exists are
    // left out.
    std::unordered_map<const GameObject*, DummyListItem*> bound;
    for (std::size_t i = 0; i < container.childCount(); ++i)
        if (auto* item = container.GetChild(i)->GetComponent<DummyListItem>())
            if (const GameObject* row = item->rowObject.get()) bound[row] = item;
    for (const engine::Ref<Widget>& rowWidget : rowWidgets) {
        const Widget* widget = rowWidget.get();
        // A frame has passed since the rows were collected, so a row may have been destroyed in
        // between.
        if (!widget) continue;
        GameObject& row = widget->gameObject();
        if (auto it = bound.find(&row); it != bound.end()) {
            it->second->SetRealObject(row);
            continue;
        }
        // The copy becomes a new child of the container. That is harmless to this loop, which
        // walks rowWidgets and not the children.
        GameObject* copy = dummyTemplateItem(container);
        DummyListItem* item = copy ? copy->GetComponent<DummyListItem>() : nullptr;
        if (!item) {
            engine::Log::Error(
                "ContainerLoadOptimizer on {}: the placeholder template made no "
                "DummyListItem",
                name());
            Destroy(copy);
            // One failed copy ends the whole pass; rows handled before it keep their placeholders.
            return;
        }
        item->SetRealObject(row);
    }
}

void ContainerLoadOptimizer::ClearExistingCachedObjects() {
    GameObject& container = gameObject();
    for (DummyListItem* item :
         container.GetComponentsInChildren<DummyListItem>(engine::Inactive::Include)) {
        GameObject& placeholder = item->gameObject();
        // The search can also return a component on the container itself, which must not be
        // detached or destroyed.
        if (&placeholder == &container) continue;
        // Following has to stop now: destruction waits for the end of the frame, where a routine
        // still running could switch an off-screen row off again after the loop below has
        // activated it.
        item->Release();
        placeholder.SetParent(nullptr);
        Destroy(&placeholder);
    }
    for (std::size_t i = 0; i < container.childCount(); ++i) container.GetChild(i)->SetActive(true);
}

}  // namespace zolt
