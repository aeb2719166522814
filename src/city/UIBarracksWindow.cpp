/*
 * Turns the troop definitions and the player's counts into a list of rows and shows the training
 * timer above it. Enabling the window takes the definitions, hides a train menu left open and sets
 * the timer area; the rows come from SetBarracks through AddTroopListings. That method appends to
 * the grid, so the old rows must be cleared before the next build, which disabling the window
 * does. SetTroopsStats uses no window and fills tables of the game model.
 */
#include "city/UIBarracksWindow.h"

#include "city/CityDialogs.h"
#include "city/Research.h"
#include "city/TrainTroopsTimer.h"
#include "city/Troop.h"
#include "city/TroopTypes.h"
#include "city/UIResearchTrees.h"
#include "city/UITrainTroopsMenu.h"
#include "city/UITroopButton.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ResearchTypes.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

#include <fmt/format.h>

#include <string>

namespace zolt {

namespace {

namespace w = engine::widgets;

using citydialogs::CloseDialog;

// The player's count of a (tier, type): 0 while the counts have not come or lack either key.
std::uint32_t CountOf(const Troop& troop) {
    const engine::JsonPtr& counts = Game::Instance().UserTroops;
    if (!counts || !counts->IsObject() || counts->Empty()) return 0;
    const engine::Json* tier = counts->Find(std::to_string(troop.Tier()));
    if (!tier || !tier->IsObject()) return 0;
    const engine::Json* count = tier->Find(std::to_string(troop.Type()));
    return GetValue<std::uint32_t>(count, "troop count");
}

void SetShown(const engine::Ref<w::Sprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject().SetActive(shown);
}

}  // namespace

void UIBarracksWindow::SetTroopsStats() {
    Game& game = Game::Instance();
    // TypeNameOf translates at the call, unlike names(), which keeps its first translation, so
    // running this again rewrites the tables in the current language.
    const auto term = [](std::uint32_t type) { return TroopTypes::TypeNameOf(type); };
    using T = TroopTypes;
    // The two tables mirror each other and must change together: infantry is strong against
    // cavalry, so cavalry's weak row lists infantry. The separators are items of their own.
    game.TroopStrongAgainst[T::INFANTRY] = {term(T::CAVALRY), ", ", term(T::SIEGE)};
    game.TroopWeakAgainst[T::INFANTRY] = {term(T::RANGED)};
    game.TroopStrongAgainst[T::RANGED] = {term(T::INFANTRY), ", ", term(T::SIEGE)};
    game.TroopWeakAgainst[T::RANGED] = {term(T::CAVALRY)};
    game.TroopStrongAgainst[T::CAVALRY] = {term(T::RANGED), ", ", term(T::SIEGE)};
    game.TroopWeakAgainst[T::CAVALRY] = {term(T::INFANTRY)};
    game.TroopStrongAgainst[T::SIEGE] = {"-"};
    game.TroopWeakAgainst[T::SIEGE] = {term(T::INFANTRY), ", ", term(T::CAVALRY), ", ",
                                       term(T::RANGED)};
}

void UIBarracksWindow::OnEnable() {
    troopList = GameManager::troops;
    if (trainTroopsMenu && trainTroopsMenu->gameObject().activeSelf())
        trainTroopsMenu->gameObject().SetActive(false);
    CheckTrainingActive();
}

void UIBarracksWindow::OnDisable() {
    // The hidden bar would count on and play the completion sound beside the queue's bar.
    if (timerDisplay) timerDisplay->DisplayTimer(nullptr);
    ClearView();
}

void UIBarracksWindow::SetBarracks() {
    // The copy taken in OnEnable may have been empty, so the definitions are fetched again before
    // the rows are built.
    if (troopList.empty()) troopList = GameManager::troops;
    AddTroopListings();
    CheckTrainingActive();
}

void UIBarracksWindow::AddTroopListings() {
    totalTroops = 0;
    // Keys are plain row pointers, so the last build's entries are dropped before new rows are
    // made.
    troopMenuEntries.clear();
    if (!grid || !troopButtonGo) {
        engine::Log::Warning("UIBarracksWindow: no grid or row template; no troops listed");
        return;
    }
    for (const std::shared_ptr<Troop>& troop : troopList) {
        if (!troop) continue;
        const std::uint32_t count = CountOf(*troop);
        engine::GameObject* row = troopButtonGo(grid->gameObject());
        auto* view = row ? row->GetComponent<UITroopButton>() : nullptr;
        if (!view) {
            engine::Log::Warning("UIBarracksWindow: the row template made no troop row");
            if (row) engine::Object::Destroy(row);
            return;
        }
        if (view->troopAmount) view->troopAmount->SetText(Utils::FormatNumber(count));
        // The name was fixed for right-to-left languages when it was translated; fixing it again
        // would turn it back.
        if (view->troopName) view->troopName->SetText(troop->Name());
        if (view->tierSprite) view->tierSprite->SetSpriteName(TroopTypes::TierSprite(troop->Tier()));
        if (view->troopIcon)
            view->troopIcon->SetSpriteName(TroopTypes::IconSprite(troop->Tier(), troop->Type()));
        if (auto* relay = row->GetComponent<w::DragScrollView>())
            relay->SetScrollView(troopScrollView.get());
        row->SetName(fmt::format("Troop Tier: {} Type: {}", troop->Tier(), troop->Type()));
        // Tier 1 has no unlocking research: UnlockResearch gives -1 for it, which SetTroopState
        // counts as locked. Skipping the call is what leaves tier 1 rows open.
        if (troop->Tier() >= 2 && troop->Tier() <= 5)
            SetTroopState(*view, TroopTypes::UnlockResearch(troop->Tier(), troop->Type()));
        if (auto* button = row->GetComponent<w::Button>()) {
            // The handler checks that both the window and the row still exist, then reads isLocked
            // at the tap, not as it was when the handler was set.
            engine::Ref<UIBarracksWindow> self(this);
            engine::Ref<UITroopButton> held(view);
            button->onClick.Set([self, held] {
                if (!self || !held) return;
                if (held->isLocked)
                    self->ShowLockedDialog();
                else if (self->trainTroopsMenu)
                    self->trainTroopsMenu->ShowTrainMenu();
            });
        }
        // ShowTrainMenu gets no argument; the menu finds the tapped row's troop through this
        // entry.
        troopMenuEntries[row] = troop;
        totalTroops += count;
    }
    if (totalTroopsLabel)
        totalTroopsLabel->SetText(ScriptLocalization::BarracksTotalTroops() + ": " +
                                  Utils::FormatNumber(totalTroops));
    grid->Reposition();
}

void UIBarracksWindow::SetTroopState(UITroopButton& troopButton, std::int32_t researchType) {
    // The negative test comes first, so LevelOf is not asked about -1.
    const bool locked = researchType < 0 || Research::LevelOf(researchType) == 0;
    SetShown(troopButton.lockedSprite, locked);
    SetShown(troopButton.lockedBackgroundSprite, locked);
    troopButton.isLocked = locked;
}

void UIBarracksWindow::ShowLockedDialog() {
    UIGeneralModalWithConfirmation* dialog = citydialogs::Confirmation();
    if (!dialog) return;
    dialog->SetValues(
        [] {
            // The dialog closes before the research trees open. The hub is looked up at the click,
            // and without it or the trees window the dialog just closes.
            CloseDialog();
            GameManager* hub = GameManager::Instance();
            if (UIResearchTrees* trees = hub && hub->uiScripts ? hub->uiScripts->uiResearchTrees.get()
                                                                : nullptr)
                trees->SetResearchCategory(ResearchTypes::Category::Military);
        },
        &CloseDialog, ScriptLocalization::CantTrainTroops(),
        ScriptLocalization::TroopsNeedResearch());
    citydialogs::ShowDialog(*dialog);
}

// The area opens while a batch has time left; otherwise it shrinks to height 2, transparent and
// inactive. The anchor offsets are set first and applied by ResetAndUpdateAnchors at the end.
void UIBarracksWindow::CheckTrainingActive() {
    if (!timeDisplayHolder) return;
    w::Widget& area = *timeDisplayHolder;
    const auto& timer = Game::Instance().TrainTimer;
    const bool open = timer && timer->TimeLeft() > 0;
    area.topAnchor.absolute = 6;
    area.leftAnchor.absolute = 0;
    area.rightAnchor.absolute = 0;
    area.bottomAnchor.absolute = open ? -74 : 4;
    area.SetHeight(open ? 84 : 2);
    area.SetAlpha(open ? 1.0f : 0.0f);
    area.gameObject().SetActive(open);
    area.ResetAndUpdateAnchors();
    // The bar is bound once its area is active. A closed area leaves the binding alone; OnDisable
    // clears it.
    if (open && timerDisplay) timerDisplay->DisplayTimer(timer);
}

void UIBarracksWindow::ClearView() {
    if (GameManager::isShuttingDown || !grid) return;
    engine::GameObject& holder = grid->gameObject();
    // Counting up relies on Destroy leaving the child in place for now, as the IsPendingDestroy
    // test in Text suggests; if children went at once, the loop would skip some.
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (engine::GameObject* child = holder.GetChild(i)) engine::Object::Destroy(child);
}

std::string UIBarracksWindow::Text() const {
    std::string text = totalTroopsLabel ? totalTroopsLabel->text() + "\n" : std::string();
    if (!grid) return text;
    for (engine::GameObject* row : grid->GetChildList()) {
        const auto* view = row->GetComponent<UITroopButton>();
        // Rows destroyed by ClearView can still be listed under the grid, so they are left out
        // here.
        if (!view || row->IsPendingDestroy()) continue;
        text += fmt::format("{} | {} | {} | {}{}\n", row->name(),
                            view->troopName ? view->troopName->text() : "",
                            view->troopAmount ? view->troopAmount->text() : "",
                            view->troopIcon ? view->troopIcon->spriteName() : "",
                            view->isLocked ? " | locked" : "");
    }
    return text;
}

}  // namespace zolt
