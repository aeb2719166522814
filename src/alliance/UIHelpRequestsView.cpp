/*
 * Keeps the help window's rows and points display in step with `Game`. Enabling draws both and
 * subscribes to the hub's two events; disabling undoes the subscriptions and clears the rows. Row
 * changes go through `UpdateView`, which replaces any running rebuild with a new `IUpdateView`
 * routine, and that routine clears, waits and refills the grid. `HelpAllUsers` empties the shared
 * list first and then takes the same path.
 */
#include "alliance/UIHelpRequestsView.h"

#include "alliance/UIHelpRequest.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

using engine::GameObject;
using engine::Json;

void UIHelpRequestsView::OnEnable() {
    if (grid) grid->SetSorting(engine::widgets::Sorting::Alphabetic);
    UpdateView();
    GameManager::UpdateHelpRequestsView.Add(this, &UIHelpRequestsView::UpdateView);
    GameManager::UpdateAlliancePoints.Add(this, &UIHelpRequestsView::OnRefreshAlliancePoints);
    UpdateAlliancePoints();
    if (grid) grid->Reposition();
}

void UIHelpRequestsView::OnDisable() {
    GameManager::UpdateHelpRequestsView.Remove(this, &UIHelpRequestsView::UpdateView);
    GameManager::UpdateAlliancePoints.Remove(this, &UIHelpRequestsView::OnRefreshAlliancePoints);
    // Checked after the unsubscribing, so the handlers are removed even at shutdown; only the
    // destruction of rows is skipped then.
    if (UtilsHooks::IsShuttingDown()) return;
    ClearList();
}

void UIHelpRequestsView::UpdateView() {
    if (!gameObject().activeInHierarchy()) return;
    // Stopping the earlier routine keeps it from adding its rows after the new one has cleared the
    // grid.
    if (IsRoutineRunning(rebuild_)) StopRoutine(rebuild_);
    rebuild_ = StartRoutine(IUpdateView());
}

engine::Routine UIHelpRequestsView::IUpdateView() {
    ClearList();
    co_await engine::EndOfFrame();
    // Read after the wait, so a grid that went away in the meantime is seen as null.
    engine::widgets::Grid* list = grid.get();
    if (list && helpRequestTemplate) {
        GameObject* anchor = scrollView ? &scrollView->gameObject() : nullptr;
        const auto add = [&](const Json& entry) {
            GameObject* copy = helpRequestTemplate(list->gameObject());
            if (!copy) return;
            if (auto* rect = engine::widgets::AnchoredRect::On(*copy); rect && anchor) {
                // The row's left edge is tied to 0 and its right edge to 1 of the scroll view,
                // without offset, so it spans the full width.
                rect->leftAnchor.Set(anchor, 0, 0);
                rect->rightAnchor.Set(anchor, 1, 0);
                rect->UpdateAnchors();
            }
            if (auto* row = copy->GetComponentInChildren<UIHelpRequest>(engine::Inactive::Include))
                row->Set(entry, list);
        };
        // The lists may change under a row's fill (never today): walk copies.
        const Game& game = Game::Instance();
        const Json own = game.UserHelpRequests.Clone();
        const Json others = game.getHelpRequests().Clone();
        for (const Json& entry : own.Elements()) add(entry);
        for (const Json& entry : others.Elements()) add(entry);
    }
    if (scrollView) scrollView->SetDragAmount(0, 0, false);
    if (list) list->Reposition();
    ShowNoUsersToHelp(!Game::Instance().showHelpAll());
}

void UIHelpRequestsView::UpdateAlliancePoints() {
    const std::int32_t points = Game::Instance().HelpAlliancePoints;
    // Points equal to the limit still draw a full bar: with 10000, a value of 2500 gives 0.25 and
    // 10000 gives 1, but 10001 returns here.
    if (points > alliancePointsLimit) return;
    if (alliancePointsLabel)
        alliancePointsLabel->SetText(ScriptLocalization::DailyLoyaltyPoints() + ": " +
                                     Utils::FormatNumber(points) + "/" +
                                     Utils::FormatNumber(alliancePointsLimit));
    if (alliancePointsBar)
        alliancePointsBar->SetValue(
            alliancePointsLimit > 0 ? static_cast<float>(points) / alliancePointsLimit : 0.0f);
}

void UIHelpRequestsView::HelpAllUsers() {
    Game& game = Game::Instance();
    // The list is cloned and sent before the next line empties it; the other way round there would
    // be nobody left to send.
    if (GameManager* hub = GameManager::Instance()) hub->HelpUsers(game.getHelpRequests().Clone());
    game.setHelpsRequested(Json::Array());
    // Needed besides the rebuild, because `UpdateView` returns at once while the window is
    // inactive.
    ClearList();
    ActionExtensions::Fire(ProfileHooks::SetHelpAllButtonActive, false);
    UpdateView();
}

void UIHelpRequestsView::ClearList() {
    if (!grid) return;
    GameObject& under = grid->gameObject();
    // Walking forward by index reaches every child only as long as `Destroy` does not shrink the
    // child list during the loop.
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

void UIHelpRequestsView::ShowNoUsersToHelp(bool shown) {
    if (NoUsersToHelpContainer) NoUsersToHelpContainer->SetActive(shown);
}

}  // namespace zolt
