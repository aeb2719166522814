/*
 * Keeps the counters on the two rally tabs in step with the game's rally lists and switches
 * between the tabs' contents. While the window is enabled, the `UpdateRally` event leads to
 * `CheckTabNotifiers`, which rereads both lists from `Game`, so no count is stored here. Tab
 * switching is separate from the counters.
 */
#include "marches/UIHallOfWarWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "marches/UIRallyListView.h"

#include <string>

namespace zolt {

namespace {

void ShowCounter(engine::GameObject* holder, engine::widgets::Label* label, std::size_t count,
                 bool shown) {
    // The text is written only when the holder is shown: with 0 rallies, or outside an alliance,
    // the holder is hidden and the label keeps its last number.
    if (holder) holder->SetActive(shown && count > 0);
    if (label && shown && count > 0) label->SetText(std::to_string(count));
}

engine::GameObject* ParentOf(const engine::Ref<engine::widgets::Label>& label) {
    if (!label) return nullptr;
    return label->gameObject().parent();
}

}  // namespace

void UIHallOfWarWindow::OnEnable() {
    // Counts once by hand, since updates raised while the window was disabled did not reach it.
    CheckTabNotifiers();
    GameManager::UpdateRally.Add(this, &UIHallOfWarWindow::CheckTabNotifiers);
}

void UIHallOfWarWindow::OnDisable() {
    GameManager::UpdateRally.Remove(this, &UIHallOfWarWindow::CheckTabNotifiers);
}

void UIHallOfWarWindow::CheckTabNotifiers() {
    if (!warRallyTabNotificationHolder)
        warRallyTabNotificationHolder = ParentOf(warRallyTabNotification);
    if (!defenseRallyTabNotificationHolder)
        defenseRallyTabNotificationHolder = ParentOf(defenseRallyTabNotification);
    const Game& game = Game::Instance();
    const bool inAlliance = game.User && game.User->AllianceId() != 0;
    ShowCounter(warRallyTabNotificationHolder.get(), warRallyTabNotification.get(),
                game.Rallies.size(), inAlliance);
    ShowCounter(defenseRallyTabNotificationHolder.get(), defenseRallyTabNotification.get(),
                game.DefensiveRallies.size(), inAlliance);
}

void UIHallOfWarWindow::SelectTab(bool war) {
    if (warRallyTab) warRallyTab->Set(war, false);
    if (defenseRallyTab) defenseRallyTab->Set(!war, false);
    if (offensiveRallyView) offensiveRallyView->gameObject().SetActive(war);
    if (defensiveRallyView) defensiveRallyView->gameObject().SetActive(!war);
}

}  // namespace zolt
