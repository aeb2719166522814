/*
 * Fits the blockers and the arrow around the list entry by tying their edges to its edges.
 * `ShowArrow` picks the arrow's sprite at once, then starts separate routines for the blockers and
 * the arrow, which read the fields again at the end of the frame. `PlaceArrow` learns the
 * direction from the sprite's name, so the sprite must be set before it runs. In the anchor calls
 * the fraction runs from 0 (left or bottom edge) to 1 (right or top edge), followed by an offset.
 */
#include "services/TutorialPointer.h"

#include "core/GameManager.h"
#include "engine/widgets/Sprite.h"

#include <cmath>

namespace zolt {

namespace {

engine::Component* RoutineHost(engine::Fsm& machine) {
    GameManager* hub = GameManager::Instance();
    return hub && hub->gameObject().activeInHierarchy() ? static_cast<engine::Component*>(hub)
                                                        : static_cast<engine::Component*>(&machine);
}

}  // namespace

void TutorialPointer::ShowArrow(bool sideAnchors, bool showFirst) {
    if (!child) return;
    engine::Component* host = RoutineHost(fsm());
    host->StartRoutine(PlaceBlockers(Machine(), sideAnchors));
    // Without an arrow the blockers are still placed, as their routine has already been started.
    if (!arrow) return;
    // The comparison is strict: an entry at -351 gets "arrow_down", one at exactly -350 gets
    // "arrow_up".
    const bool low = child->transform().localPosition().y < kLowEntry;
    if (auto* sprite = arrow->GetComponent<engine::widgets::Sprite>())
        sprite->SetSpriteName(low ? "arrow_down" : "arrow_up");
    if (showFirst) arrow->SetActive(true);
    host->StartRoutine(PlaceArrow(Machine()));
}

engine::Routine TutorialPointer::PlaceBlockers(engine::Ref<engine::Fsm> machine, bool sideAnchors) {
    co_await engine::EndOfFrame();
    // The entry may have been destroyed during the wait, so it is tested again before its edges
    // are used.
    if (!machine || !child) co_return;
    engine::GameObject* entry = child.get();
    engine::GameObject* list = parent.get();
    if (left) left->rightAnchor.Set(entry, 0, 0);
    if (right) {
        right->leftAnchor.Set(entry, 1, 0);
        // The right blocker's outer edge gets a fraction and an offset but names no target, unlike
        // its inner edge above.
        right->rightAnchor.Set(1, 0);
    }
    if (bottom) {
        bottom->topAnchor.Set(entry, 0, 0);
        if (sideAnchors) {
            bottom->leftAnchor.Set(list, 0, 0);
            bottom->rightAnchor.Set(list, 1, 0);
        }
    }
    if (top) {
        top->bottomAnchor.Set(entry, 1, 0);
        if (sideAnchors) {
            top->leftAnchor.Set(list, 0, 0);
            top->rightAnchor.Set(list, 1, 0);
        }
    }
    // Runs after all edges are set, so no blocker is laid out from a half-changed set of anchors.
    for (engine::widgets::Widget* blocker : {left.get(), right.get(), bottom.get(), top.get()})
        if (blocker) blocker->UpdateAnchors();
}

engine::Routine TutorialPointer::PlaceArrow(engine::Ref<engine::Fsm> machine) {
    co_await engine::EndOfFrame();
    if (!machine || !child || !arrow) co_return;
    auto* widget = arrow->GetComponent<engine::widgets::Widget>();
    const auto* entry = child->GetComponent<engine::widgets::Widget>();
    if (widget) {
        const float entryWidth = entry ? static_cast<float>(entry->width()) : 0;
        // Keeps the arrow's width while centring it: an entry 200 wide and an arrow 80 wide give
        // 100 - 40 = 60, so 60 is left free on both sides. An arrow wider than the entry gives a
        // negative inset and sticks out equally: 60 and 80 give -10.
        const int inset =
            static_cast<int>(std::round(entryWidth / 2 - static_cast<float>(widget->width()) / 2));
        widget->leftAnchor.Set(child.get(), 0, inset);
        widget->rightAnchor.Set(child.get(), 1, -inset);
        const auto* sprite = arrow->GetComponent<engine::widgets::Sprite>();
        // For "arrow_down" the arrow stands on the entry's top edge and reaches 126 up. Any other
        // sprite name, or no sprite, hangs it from the bottom edge, reaching 126 down. Its height
        // is thus `kArrowReach` either way.
        if (sprite && sprite->spriteName() == "arrow_down") {
            widget->topAnchor.Set(child.get(), 1, kArrowReach);
            widget->bottomAnchor.Set(child.get(), 1, 0);
        } else {
            widget->topAnchor.Set(child.get(), 0, 0);
            widget->bottomAnchor.Set(child.get(), 0, -kArrowReach);
        }
        widget->UpdateAnchors();
    }
    // Stands outside the block above, so an arrow object without a widget is shown too, where it
    // already is.
    arrow->SetActive(true);
}

}  // namespace zolt
