/*
 * Rebuilds the list of marches from scratch instead of patching rows. Hub events, the window being
 * shown and the static helpers all lead to UpdateView, which keeps a single rebuild routine
 * running. That routine destroys the old rows, waits a frame, then reads the hub's caches and the
 * game's tables and lays out one filled row per entry. The rows count on by themselves afterwards,
 * so the menu acts again only when the next update arrives.
 */
#include "marches/UIMarchMenu.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widget.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "marches/UIMarchMenuItem.h"
#include "marches/MarchCacheResource.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

#include <cmath>
#include <utility>

namespace zolt {

namespace {

// The city text of every row; the player's ruling city is not told apart yet.
constexpr const char* kRullingCityAt = "Not Set Yet";

}  // namespace

// Looked up through the hub at each call, so no pointer to a destroyed menu is kept; null while
// the hub, its windows or the panel is not there.
UIMarchMenu* UIMarchMenu::Instance() {
    const GameManager* hub = GameManager::Instance();
    const engine::widgets::Panel* panel =
        hub && hub->uiWindows ? hub->uiWindows->marchMenu.get() : nullptr;
    return panel ? panel->gameObject().GetComponent<UIMarchMenu>() : nullptr;
}

void UIMarchMenu::UpdateViewWhenShown() {
    UIMarchMenu* menu = Instance();
    if (menu && menu->gameObject().activeInHierarchy()) menu->UpdateView();
}

void UIMarchMenu::MarchEnded(std::uint64_t marchId) {
    UpdateViewWhenShown();
    const GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* details = hub && hub->uiModals ? hub->uiModals->marchDetails.get() : nullptr;
    if (!details || !details->gameObject().activeInHierarchy()) return;
    const auto shown = hub->GetLastSelectedMarchCacheResource();
    // The id is compared so that a details window open on another march stays open.
    if (shown && shown->MarchID() == marchId) UIModal::Hide(&details->gameObject(), 0);
}

void UIMarchMenu::OnEnable() {
    GameManager::UpdateActiveMarchesViews.Add(this, &UIMarchMenu::UpdateView);
    UpdateView();
}

void UIMarchMenu::OnDisable() {
    GameManager::UpdateActiveMarchesViews.Remove(this, &UIMarchMenu::UpdateView);
}

void UIMarchMenu::UpdateView() {
    // An update that arrives while the menu is hidden is dropped; OnEnable rebuilds anyway, so
    // nothing is missed.
    if (!gameObject().activeInHierarchy()) return;
    // Two updates in one frame would otherwise leave two routines waiting, and both would add
    // their rows, listing each march twice.
    if (IsRoutineRunning(rebuild_)) StopRoutine(rebuild_);
    rebuild_ = StartRoutine(IUpdateView());
}

std::vector<UIMarchMenuItem*> UIMarchMenu::Rows() const {
    std::vector<UIMarchMenuItem*> rows;
    if (!grid) return rows;
    const engine::GameObject& parent = grid->gameObject();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.GetChild(i);
        // Destruction is deferred, so rows on their way out are still children of the grid for a
        // while.
        if (!child || child->IsPendingDestroy()) continue;
        if (auto* row = child->GetComponent<UIMarchMenuItem>()) rows.push_back(row);
    }
    return rows;
}

// Gives a row ready to be filled, or null with a logged error when the template or grid is missing
// or the object has no row component; callers then skip that entry and go on with the rest.
UIMarchMenuItem* UIMarchMenu::AddRow() {
    engine::GameObject* object = rowTemplate && grid ? rowTemplate(grid->gameObject()) : nullptr;
    auto* row = object ? object->GetComponent<UIMarchMenuItem>() : nullptr;
    if (!row) {
        engine::Log::Error("Marches menu: the row template gives no row");
        return nullptr;
    }
    row->scrollView = scrollView;
    auto* widget = object->GetComponent<engine::widgets::Widget>();
    const auto* frame =
        scrollView ? scrollView->gameObject().GetComponent<engine::widgets::Widget>() : nullptr;
    if (widget && frame) widget->SetWidth(frame->width());
    // Activated before the caller fills it, so that in a shown menu SetRallyMarch finds the row
    // enabled and can subscribe at once.
    object->SetActive(true);
    return row;
}

engine::Routine UIMarchMenu::IUpdateView() {
    if (grid) {
        engine::GameObject& parent = grid->gameObject();
        // Walking up by index relies on Destroy leaving the children in place until later; if they
        // went at once, every second one would be skipped.
        for (std::size_t i = 0; i < parent.childCount(); ++i)
            if (engine::GameObject* child = parent.GetChild(i)) engine::Object::Destroy(child);
    }
    // Lets the old rows go before new ones join the grid. The hub and the tables are read only
    // after the wait, so the new rows show the state of that later moment.
    co_await engine::NextFrame();

    const GameManager* hub = GameManager::Instance();
    const Game& game = Game::Instance();
    if (hub) {
        for (const auto& march : hub->PlayerMarchesInfo()) {
            if (!march) continue;
            // Times are cut to whole seconds, since the row counts down in steps of one: 59.8 left
            // is passed as 59.
            if (UIMarchMenuItem* row = AddRow())
                row->SetValuesMarch(march->MarchID(), march->MarchType(), kRullingCityAt,
                                    march->CoordFinish(),
                                    UIMarchMenuItem::CountTroops(march->Troops().get()),
                                    std::trunc(march->RealTime()),
                                    std::trunc(march->GetTimeLeftNow()), march->HasHero);
        }
        for (const auto& gathering : hub->PlayerGatheringsInfo()) {
            if (!gathering) continue;
            if (UIMarchMenuItem* row = AddRow())
                row->SetValuesGathering(gathering->gatheringId(), kRullingCityAt,
                                        gathering->MapResourceType(), gathering->GridPosition(),
                                        UIMarchMenuItem::CountTroops(gathering->Troops().get()),
                                        static_cast<float>(gathering->TotalAmount()),
                                        gathering->GetCurrentAmountNow(), gathering->Speed(),
                                        gathering->HasHero);
        }
    }
    // Rallies and reinforcements come from the game model, so they are listed even without a hub.
    for (const auto& [id, rally] : game.Rallies) {
        if (!rally) continue;
        if (UIMarchMenuItem* row = AddRow()) row->SetRallyMarch(rally);
    }
    for (const auto& [id, reinforcement] : game.ActiveReinforcements) {
        if (!reinforcement) continue;
        if (UIMarchMenuItem* row = AddRow()) row->SetReinforcementMarch(reinforcement);
    }

    // The old scroll offset belonged to the previous rows, so the view returns to its start before
    // the grid places the new ones.
    if (scrollView) scrollView->ResetPosition();
    if (grid) {
        grid->Reposition();
        grid->SetRepositionNow(true);
    }
}

}  // namespace zolt
