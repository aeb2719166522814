/*
 * Builds the list of scoring actions from the picked event each time the window is enabled and
 * empties it when disabled. `PickEvent` only stores the event, so it must come before the window
 * is shown or be followed by `DisplayPrizes`.
 */
#include "quests/UIGameEventHowItWorks.h"

#include "data/Utils.h"
#include "engine/widgets/Widget.h"
#include "quests/UIGameEventPointListing.h"

#include <utility>

namespace zolt {

namespace w = engine::widgets;

void UIGameEventHowItWorks::OnEnable() {
    // The rows are built first, so that the scroll view is reset with the new content in place.
    DisplayPrizes();
    if (scrollView) {
        scrollView->ResetPosition();
        scrollView->SetDragEffect(w::DragEffect::MomentumAndSpring);
    }
}

void UIGameEventHowItWorks::OnDisable() {
    if (table) Utils::ClearChildren(&table->gameObject());
}

void UIGameEventHowItWorks::PickEvent(std::shared_ptr<const GameEvent> gameEvent) {
    // A null event keeps the one picked before, and its actions are then listed again.
    if (gameEvent) activeEvent = std::move(gameEvent);
}

engine::GameObject* UIGameEventHowItWorks::AddRow() {
    if (!table || !rowTemplate) return nullptr;
    engine::GameObject* row = rowTemplate(table->gameObject());
    auto* widget = row ? row->GetComponent<w::Widget>() : nullptr;
    if (widget) {
        widget->SetUpdateAnchors(w::AnchorUpdate::OnUpdate);
        Utils::StretchWidget(widget, scrollView ? &scrollView->gameObject() : nullptr, kRowInset,
                             -kRowInset);
    }
    return row;
}

void UIGameEventHowItWorks::DisplayPrizes() {
    if (!table) return;
    // Old rows go first, as a call while the window is open would otherwise list each action
    // twice.
    Utils::ClearChildren(&table->gameObject());
    if (activeEvent) {
        const bool kvkKills = activeEvent->GameEventType == GameEvent::EventType::KVKEvent &&
                              activeEvent->IsKillEvent();
        for (const auto& [action, points] : activeEvent->Requirements) {
            engine::GameObject* row = AddRow();
            if (auto* listing = row ? row->GetComponent<UIGameEventPointListing>() : nullptr)
                listing->Set(action, points, kvkKills, activeEvent->SpecialEventType);
        }
    }
    // Runs without an event too, when the table has just been emptied.
    table->Reposition();
}

}  // namespace zolt
