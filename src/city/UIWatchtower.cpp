/*
 * Keeps the list of incoming marches in step with the hub. Each update event, and each enabling,
 * restarts a routine that works over three frame ends: it removes the old rows, builds the new
 * ones, then switches the "no marches" notice.
 */
#include "city/UIWatchtower.h"

#include "city/CityHooks.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Widget.h"
#include "marches/IncomingMarch.h"

#include <cstddef>
#include <vector>

namespace zolt {

namespace w = engine::widgets;

void UIWatchtower::Awake() {
    // `scrollview` is replaced only when the grid's parent carries one; otherwise it keeps the
    // value it had.
    if (grid && grid->gameObject().parent())
        if (auto* view = grid->gameObject().parent()->GetComponent<w::ScrollView>()) scrollview = view;
}

void UIWatchtower::OnEnable() {
    GameManager::UpdateIncomingMarches.Add(this, &UIWatchtower::UpdateView);
    // Draws at once, since updates raised while the component was disabled did not reach it.
    UpdateView();
}

void UIWatchtower::OnDisable() {
    GameManager::UpdateIncomingMarches.Remove(this, &UIWatchtower::UpdateView);
}

void UIWatchtower::UpdateView() {
    if (!gameObject().activeInHierarchy()) return;
    // A run still in progress is stopped first. Two runs started in the same frame would both
    // clear the old rows and then both build, listing each march twice.
    if (IsRoutineRunning(list_)) StopRoutine(list_);
    list_ = StartRoutine(IShowMarches());
}

engine::Routine UIWatchtower::IShowMarches() {
    co_await engine::EndOfFrame();
    if (grid) {
        // The children are gathered before any is destroyed, so the walk by index does not depend
        // on when a destroyed row leaves the grid.
        std::vector<engine::GameObject*> rows;
        for (std::size_t i = 0; i < grid->gameObject().childCount(); ++i)
            rows.push_back(grid->gameObject().GetChild(i));
        for (engine::GameObject* row : rows) engine::Object::Destroy(row);
    }

    // Leaves a frame between removal and building, so the old rows can go before the new ones are
    // laid out.
    co_await engine::EndOfFrame();
    std::size_t shown = 0;
    const GameManager* hub = GameManager::Instance();
    if (grid && rowTemplate && hub) {
        engine::GameObject* edges = grid->gameObject().parent();
        for (const auto& march : hub->PlayerIncomingMarches()) {
            if (!march) continue;
            engine::GameObject* row = rowTemplate(grid->gameObject());
            if (!row) continue;
            Utils::StretchWidget(row->GetComponent<w::Widget>(), edges, 0, 0);
            if (CityHooks::SetIncomingMarch) CityHooks::SetIncomingMarch(*row, march);
            ++shown;
        }
        if (scrollview) scrollview->ResetPosition();
        grid->Reposition();
    }

    co_await engine::EndOfFrame();
    // `shown` counts rows really built, so the notice also appears when the grid, the template or
    // the hub is missing.
    if (noMarches) noMarches->SetActive(shown == 0);
}

}  // namespace zolt
