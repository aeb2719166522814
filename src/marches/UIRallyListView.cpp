/*
 * Shows one of three views in a rally tab and builds the rows when that view is the list. The base
 * class handles subscription, row building and view switching; each tab's SetActiveView only picks
 * the table and the view. It runs on enabling and again on every rally update, and a rebuild
 * destroys all rows and makes new ones, so nothing should hold on to a row between updates.
 */
#include "marches/UIRallyListView.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/BuildingsTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "marches/Rally.h"
#include "marches/UIRallyListing.h"
#include "ui/QueueHooks.h"

#include <string>

namespace zolt {

void UIRallyListView::OnEnable() {
    if (scrollView) scrollView->ResetPosition();
    SetActiveView();
    // The pointer names the pure virtual base method, so the call reaches the tab's own override.
    // OnDisable must remove the same pair.
    GameManager::UpdateRally.Add(this, &UIRallyListView::SetActiveView);
}

void UIRallyListView::OnDisable() {
    GameManager::UpdateRally.Remove(this, &UIRallyListView::SetActiveView);
}

bool UIRallyListView::InAlliance() {
    const auto& user = Game::Instance().User;
    return user && user->AllianceId() != 0;
}

// A null view hides every child and shows nothing in their place.
void UIRallyListView::ShowView(engine::GameObject* view) {
    if (viewHolder)
        for (std::size_t i = 0; i < viewHolder->childCount(); ++i)
            if (engine::GameObject* child = viewHolder->GetChild(i)) child->SetActive(false);
    if (view) view->SetActive(true);
}

void UIRallyListView::BuildList(const std::map<std::uint32_t, std::shared_ptr<Rally>>& table) {
    if (grid) {
        for (engine::GameObject* row : grid->GetChildList()) engine::Object::Destroy(row);
    }
    if (scrollView) scrollView->ResetPosition();
    if (grid && rallyItemPrefab) {
        for (const auto& entry : table) {
            const std::shared_ptr<Rally>& rally = entry.second;
            if (!rally) continue;
            engine::GameObject* row = rallyItemPrefab(grid->gameObject());
            if (!row) continue;
            row->SetName(std::to_string(rally->ID));
            if (auto* listing = row->GetComponent<UIRallyListing>()) listing->Set(rally);
            if (auto* button = row->GetComponent<engine::widgets::Button>()) {
                const std::uint32_t rallyId = rally->ID;
                // The handler shares ownership of the rally, so a tap still has it to pass on even
                // if the table has dropped it since.
                button->onClick.Add([rallyId, rally] {
                    if (QueueHooks::OpenRallyDetailsByID)
                        QueueHooks::OpenRallyDetailsByID(rallyId, rally);
                });
            }
            auto* widget = row->GetComponent<engine::widgets::Widget>();
            if (widget && activeRallyView) {
                widget->leftAnchor.Set(activeRallyView.get(), 0, 0);
                widget->rightAnchor.Set(activeRallyView.get(), 1, 0);
                widget->UpdateAnchors();
            }
        }
        // Laid out once, after all rows are in, and before the list is made visible.
        grid->Reposition();
    }
    ShowView(activeRallyView.get());
}

void UIOffensiveRallyView::SetActiveView() {
    const bool inAlliance = InAlliance();
    if (moreInformationButton) moreInformationButton->SetActive(inAlliance);
    const auto& rallies = Game::Instance().Rallies;
    if (inAlliance && !rallies.empty())
        BuildList(rallies);
    else
        ShowView(inAlliance ? noRallyView.get() : noAllianceView.get());
}

void UIDefensiveRallyView::SetActiveView() {
    const bool inAlliance = InAlliance();
    if (moreInformationButton) moreInformationButton->SetActive(inAlliance);
    const Game& game = Game::Instance();
    // Outside an alliance, castle level 14 gives "no alliance", while 15 goes on to the check of
    // the table. Members of an alliance pass at any level.
    if (!inAlliance && game.GetBuildingLevel(static_cast<std::int32_t>(BuildingsTypes::CASTLE)) <
                           kCastleLevelWithoutAlliance) {
        ShowView(noAllianceView.get());
        return;
    }
    if (game.DefensiveRallies.empty())
        ShowView(noRallyView.get());
    else
        BuildList(game.DefensiveRallies);
}

}  // namespace zolt
