/*
 * Builds one row per injured kind and treats the `selectedAmount` held in each row as the record
 * of the selection; costs, heal time, gold price and the request sent are derived from the rows.
 * ResetView recreates the rows with nothing selected, while QueueAll and UpdateTroop write amounts
 * into them and then call UpdateCosts. UpdateCosts sums the rows, passes the stock on to
 * UpdateInfoHeader for drawing, and starts the delayed routine that leads back to UpdateCosts or
 * QueueAll. Heal and InstantHeal both end in Send, which reads the rows once more and checks the
 * total against the beds stored on enable.
 */
#include "city/UIHospital.h"

#include "city/HealSelection.h"
#include "city/Troop.h"
#include "city/TroopTypes.h"
#include "city/UIHealTroopsTypeMenu.h"
#include "city/UIInjuredTroopButton.h"
#include "core/BuildingCapacities.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/Resource.h"
#include "data/ActionExtensions.h"
#include "data/InstantBuildCosts.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/widgets/DragScrollView.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolt {

namespace {

namespace w = engine::widgets;

constexpr double kRefreshDelay = 0.5;
// QueueAll starts from this limit, so a kind that costs nothing is held back only by its injured
// count and the beds.
constexpr std::uint64_t kNoResourceLimit = 999'999'999;

// Saturating sum: a total that would pass the 64-bit maximum stays at the maximum instead of
// wrapping to a small cost that looks affordable.
std::uint64_t Add(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                             : a + b;
}

// The injured count of (tier, type); 0 when either member is missing or the count does not read
// as an unsigned number.
std::uint32_t InjuredOf(const engine::Json* injured, const Troop& troop) {
    if (!injured || !injured->IsObject()) return 0;
    // Both levels are keyed by the number written as text, so tier 2, type 5 is looked up under
    // "2" and then "5".
    const engine::Json* tier = injured->Find(std::to_string(troop.Tier()));
    if (!tier || !tier->IsObject()) return 0;
    const engine::Json* count = tier->Find(std::to_string(troop.Type()));
    if (!count) return 0;
    return GetValue<std::uint32_t>(count, "injured troops");
}

}  // namespace

std::shared_ptr<Troop> UIHospital::TroopOf(const engine::GameObject* row) {
    for (const Entry& entry : troopMenuEntries)
        if (entry.row == row) return entry.troop;
    return nullptr;
}

std::uint32_t UIHospital::HospitalBeds() {
    const auto& capacities = Game::Instance().BuildingCapacities;
    const std::int32_t beds = capacities ? capacities->GetHospitalBeds() : 0;
    // The test comes before the cast because -1 cast to unsigned would give 4294967295 beds.
    return beds > 0 ? static_cast<std::uint32_t>(beds) : 0;
}

UIHospital::Amounts UIHospital::HeldResources() {
    Amounts held{};
    const Game& game = Game::Instance();
    // A resource the game does not return keeps the 0 from the initialiser, so any cost in it
    // counts as a shortage.
    for (std::size_t i = 0; i < kResourceIds.size(); ++i)
        if (const auto resource = game.getResource(kResourceIds[i])) held[i] = resource->Amount();
    return held;
}

UIHospital::Amounts UIHospital::GetCostToHealPerTroop(const Troop& troop) {
    Amounts cost{};
    // Without a cost object the kind is free in all five resources, and QueueAll then takes as
    // many as the beds allow. Costs are read as 32-bit numbers, which keeps a later product with a
    // 32-bit troop count inside 64 bits.
    const engine::JsonPtr& node = troop.ResourcesNeededToHeal();
    if (!node || !node->IsObject()) return cost;
    for (std::size_t i = 0; i < kResourceKeys.size(); ++i)
        if (const engine::Json* value = node->Find(kResourceKeys[i]))
            cost[i] = GetValue<std::uint32_t>(value, kResourceKeys[i]);
    return cost;
}

void UIHospital::OnEnable() {
    if (healTroopsMenu && healTroopsMenu->gameObject().activeSelf())
        healTroopsMenu->gameObject().SetActive(false);
    // `maxAllowedTroops` is read here and kept while the panel stays enabled; QueueAll and Send
    // measure against it, whereas the header asks for the beds afresh on each redraw.
    maxAllowedTroops = bedsLeftInHospital = HospitalBeds();
    ResetView();
    GameManager::UpdateInjuredTroops.Add(this, &UIHospital::ResetView);
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

void UIHospital::OnDisable() {
    ClearRows();
    GameManager::UpdateInjuredTroops.Remove(this, &UIHospital::ResetView);
    // The exchange empties the handle as the routine is stopped, so a later enable does not find a
    // stale one.
    if (m_Delayed) StopRoutine(std::exchange(m_Delayed, {}));
}

void UIHospital::ClearRows() {
    // The entries go first, even during shutdown or without a grid, so that TroopOf and Rows
    // cannot reach a row that is about to be destroyed.
    troopMenuEntries.clear();
    if (GameManager::isShuttingDown || !grid) return;
    engine::GameObject& holder = grid->gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i)
        if (engine::GameObject* child = holder.GetChild(i)) engine::Object::Destroy(child);
}

std::vector<UIInjuredTroopButton*> UIHospital::Rows() const {
    std::vector<UIInjuredTroopButton*> rows;
    for (const Entry& entry : troopMenuEntries)
        if (entry.row)
            if (auto* view = entry.row->GetComponent<UIInjuredTroopButton>()) rows.push_back(view);
    return rows;
}

// Also the listener for changes in the injured troops, so it has to bring the panel to a complete
// state alone: totals back to zero, rows rebuilt, header redrawn, then the notices chosen.
void UIHospital::ResetView() {
    ClearRows();
    if (healButtonTimeLabel) healButtonTimeLabel->SetText(Utils::FormatTime(0));
    if (instantHealButtonGoldCostLabel) instantHealButtonGoldCostLabel->SetText("0");
    healTime = 0;
    goldCosts = 0;
    selectedNoTroops = 0;
    totalTroops = 0;
    costs = {};

    troopList = GameManager::troops;
    const engine::JsonPtr& injured = Game::Instance().UserInjuredTroops;
    if (grid && rowTemplate) {
        for (const std::shared_ptr<Troop>& troop : troopList) {
            if (!troop) continue;
            const std::uint32_t count = InjuredOf(injured.get(), *troop);
            if (count == 0) continue;
            engine::GameObject* row = rowTemplate(grid->gameObject());
            auto* view = row ? row->GetComponent<UIInjuredTroopButton>() : nullptr;
            if (!view) {
                engine::Log::Warning("UIHospital: the row template made no injured troop row");
                if (row) engine::Object::Destroy(row);
                // The other kinds would use the same template, so one failure ends the build with
                // a single warning. Rows already made stay listed.
                break;
            }
            view->Set(count, 0, troop->Tier(), troop->Type(), troop->Name(),
                      TroopTypes::IconSprite(troop->Tier(), troop->Type()));
            row->SetName(fmt::format("Tier: {} Type: {}", troop->Tier(), troop->Type()));
            if (auto* relay = row->GetComponent<w::DragScrollView>())
                relay->SetScrollView(scrollView.get());
            if (auto* button = row->GetComponent<w::Button>()) {
                // The button keeps its own copy of the reference and tests it at the tap, not when
                // the row is built.
                engine::Ref<UIHealTroopsTypeMenu> menu(healTroopsMenu.get());
                button->onClick.Add([menu] {
                    if (menu) menu->ShowHealTroopTypeMenu();
                });
            }
            troopMenuEntries.push_back({row, troop});
            totalTroops += count;
        }
        grid->Reposition();
    } else {
        engine::Log::Warning("UIHospital: no grid or row template; no injured troops listed");
    }

    UpdateInfoHeader(HeldResources());

    // The information button is shown first and then hidden again in two cases: while a heal is
    // running, and when nothing is injured. The notice for an empty hospital appears only if no
    // heal is running.
    if (defaultMoreInformationButton) defaultMoreInformationButton->SetActive(true);
    if (GameManager::isHealingTroopsInProgress) {
        if (grid) grid->Reposition();
        if (healingNotice) healingNotice->SetActive(true);
        if (defaultMoreInformationButton) defaultMoreInformationButton->SetActive(false);
    } else if (healingNotice) {
        healingNotice->SetActive(false);
    }
    const bool anyInjured = injured && injured->IsObject() && injured->Size() > 0;
    if (anyInjured) {
        if (noTroopsToHealContainer) noTroopsToHealContainer->SetActive(false);
    } else if (!GameManager::isHealingTroopsInProgress) {
        if (noTroopsToHealContainer) noTroopsToHealContainer->SetActive(true);
        if (defaultMoreInformationButton) defaultMoreInformationButton->SetActive(false);
    }
}

void UIHospital::UpdateInfoHeader(const Amounts& held) {
    if (selectedHealLabel) selectedHealLabel->SetText(Utils::FormatNumber(selectedNoTroops));
    const std::uint32_t beds = HospitalBeds();
    if (progressBarLabel)
        progressBarLabel->SetText(Utils::FormatNumber(totalTroops) + "/" + Utils::FormatNumber(beds));
    if (progressBarCapacity) {
        // No beds: full while anything is injured.
        const float share = beds != 0 ? static_cast<float>(totalTroops) / static_cast<float>(beds)
                            : totalTroops != 0 ? 1.0f
                                               : 0.0f;
        progressBarCapacity->SetValue(share);
    }
    const engine::Ref<w::Label>* labels[5] = {&foodCostLabel, &woodCostLabel, &ironCostLabel,
                                              &stoneCostLabel, &silverCostLabel};
    bool enough = true;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        // A cost equal to the stock is affordable: 500 needed with 500 held is not short.
        const bool shortOf = held[i] < costs[i];
        enough = enough && !shortOf;
        if (const auto& label = *labels[i])
            label->SetText(std::string("[") + (shortOf ? "D8004CFF" : "FFFFFF") + "]" +
                           Utils::FormatNumberKilo(costs[i]));
    }
    // Gold plays no part here, so the instant button can be enabled without enough of it;
    // InstantHeal tests the gold when pressed.
    const bool canHeal = enough && selectedNoTroops != 0;
    if (healButton) healButton->SetIsEnabled(canHeal);
    if (instantHealButton) instantHealButton->SetIsEnabled(canHeal);
    if (healButtonTimeLabel) healButtonTimeLabel->SetText(Utils::FormatTime(healTime));
    if (instantHealButtonGoldCostLabel)
        instantHealButtonGoldCostLabel->SetText(std::to_string(goldCosts));
}

// Recomputes everything from the rows instead of adjusting the old totals, so it can be called
// after any change to them. `queueAll` decides only what the next delayed round does.
void UIHospital::UpdateCosts(const Amounts& held, bool queueAll) {
    costs = {};
    selectedNoTroops = 0;
    healTime = 0;
    goldCosts = 0;
    for (const Entry& entry : troopMenuEntries) {
        const auto* view = entry.row ? entry.row->GetComponent<UIInjuredTroopButton>() : nullptr;
        if (!view || !entry.troop) continue;
        const std::uint32_t selected = view->selectedAmount;
        selectedNoTroops += selected;
        healTime += static_cast<float>(selected) * static_cast<float>(entry.troop->TimeNeededToHeal());
        const Amounts each = GetCostToHealPerTroop(*entry.troop);
        // The product of two 32-bit values always fits in 64 bits; only the running sum can
        // overflow, and Add caps that.
        for (std::size_t i = 0; i < costs.size(); ++i)
            costs[i] = Add(costs[i], each[i] * selected);
    }
    // Fractions are dropped before pricing, so a total below one whole unit of time becomes 0 and
    // costs no gold.
    healTime = std::trunc(healTime);
    if (healTime > 0) {
        const auto& prices = Game::Instance().InstantBuildCosts;
        goldCosts = prices ? prices->getGoldNeeded(static_cast<std::int64_t>(healTime)) : 0;
    }
    UpdateInfoHeader(held);
    // This keeps the refresh going: each round ends here and starts the next. An empty selection
    // starts none.
    if (selectedNoTroops != 0) StartDelayed(queueAll);
}

// Replaces a waiting round, so at most one is pending and the delay counts from the latest change.
void UIHospital::StartDelayed(bool queueAll) {
    if (m_Delayed) StopRoutine(std::exchange(m_Delayed, {}));
    m_Delayed = StartRoutine(Delayed(queueAll));
}

engine::Routine UIHospital::Delayed(bool queueAll) {
    co_await engine::Seconds(kRefreshDelay);
    // Cleared before anything else because the calls below reach StartDelayed, which would
    // otherwise stop the very routine that is running.
    m_Delayed = {};
    if (!queueAll) {
        UpdateCosts(HeldResources(), false);
    } else if (healTroopsMenu && healTroopsMenu->gameObject().activeSelf()) {
        // With the heal menu open, the next round only recomputes costs. The flag stays false from
        // then on, so the player's own amounts are not overwritten by another QueueAll.
        StartDelayed(false);
    } else {
        QueueAll();
    }
}

void UIHospital::QueueAll() {
    const Amounts held = HeldResources();
    // `budget` shrinks as rows are filled, while `held` stays whole for the cost comparison at the
    // end. Comparing against what is left would charge the selection twice.
    Amounts budget = held;
    const std::vector<UIInjuredTroopButton*> rows = Rows();
    for (UIInjuredTroopButton* row : rows) row->UpdateAmounts(0);
    std::uint64_t taken = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        UIInjuredTroopButton& row = *rows[r];
        const std::shared_ptr<Troop> troop = TroopOf(&row.gameObject());
        const Amounts each = troop ? GetCostToHealPerTroop(*troop) : Amounts{};
        // With 100 beds and rows of 60, 70 and 20 injured, the first takes 60, the second the
        // remaining 40, and the third finds 0 beds, gets 0 and ends the loop.
        bedsLeftInHospital =
            taken < maxAllowedTroops ? static_cast<std::uint32_t>(maxAllowedTroops - taken) : 0;
        const std::uint64_t beds = bedsLeftInHospital;
        std::uint64_t limit = kNoResourceLimit;
        for (std::size_t i = 0; i < each.size(); ++i)
            if (each[i] != 0) limit = std::min(limit, budget[i] / each[i]);
        const std::uint64_t injured = row.totalAmount;
        // If the stock cannot cover the whole row, the row takes what it can and the loop ends;
        // later rows keep the 0 set above, even if they are cheaper.
        if (limit < injured) {
            row.UpdateAmounts(static_cast<std::uint32_t>(std::min(limit, beds)));
            break;
        }
        const std::uint64_t take = injured < beds ? injured : beds;
        row.UpdateAmounts(static_cast<std::uint32_t>(take));
        // Cannot go below zero: here `take` is at most the injured count, which is at most
        // `limit`, so each product fits in the budget.
        for (std::size_t i = 0; i < each.size(); ++i) budget[i] -= take * each[i];
        taken += take;
        if (beds == 0) break;
    }
    UpdateCosts(held, true);
}

void UIHospital::UpdateTroop(std::uint32_t tier, std::uint32_t type, std::uint32_t selected) {
    for (UIInjuredTroopButton* row : Rows())
        if (row->Tier() == tier && row->Type() == type) row->UpdateAmounts(selected);
    // Passing false also replaces a pending queue-all round when something is selected, so the
    // amount just set survives the next refresh.
    UpdateCosts(HeldResources(), false);
}

std::pair<engine::Json, std::uint64_t> UIHospital::GenerateJsonWithCurrentSelectedTroops() const {
    engine::Json selection = engine::Json::Object();
    std::uint64_t total = 0;
    std::uint32_t highest = 0;
    for (const Entry& entry : troopMenuEntries)
        if (entry.troop) highest = std::max(highest, entry.troop->Tier());
    const std::vector<UIInjuredTroopButton*> rows = Rows();
    // Walking the tiers upward groups the rows whatever their order in the list. Thirty selected
    // of tier 1, type 2 become {"1": {"2": "30"}} with a total of 30; tiers with nothing selected
    // are left out.
    for (std::uint32_t tier = 1; tier <= highest; ++tier) {
        engine::Json ofTier = engine::Json::Object();
        for (const UIInjuredTroopButton* row : rows) {
            if (row->Tier() != tier || row->selectedAmount == 0) continue;
            ofTier.Set(std::to_string(row->Type()),
                       engine::Json::String(std::to_string(row->selectedAmount)));
            total += row->selectedAmount;
        }
        if (ofTier.Size() > 0) selection.Set(std::to_string(tier), std::move(ofTier));
    }
    // The text is made before the return moves the object away.
    engine::Log::Info("final --- {}", HealSelectionText(selection));
    return {std::move(selection), total};
}

void UIHospital::Heal() { Send(false); }

void UIHospital::InstantHeal() {
    // `goldCosts` is the price from the latest UpdateCosts, so the check uses the same figure as
    // the label.
    if (!GameManager::CheckIfEnoughGoldAvailable(goldCosts)) return;
    Send(true);
}

void UIHospital::Send(bool instant) {
    auto [selection, total] = GenerateJsonWithCurrentSelectedTroops();
    GameManager* hub = GameManager::Instance();
    // Rows can be set one by one through UpdateTroop, which does not check the beds, so the sum is
    // tested here. A total equal to the beds is accepted; a refusal leaves the selection as it is.
    if (total == 0 || total > maxAllowedTroops || !hub) {
        ActionExtensions::Fire(HubHooks::ShowNotification, ScriptLocalization::ActionNotCompleted(),
                               ScriptLocalization::PleaseTryAgainLater(), std::string("error_icon"));
        return;
    }
    hub->StartHeal(selection, instant);
    UIWindow::ShowClean(nullptr, true);
}

std::string UIHospital::Text() const {
    std::string text;
    for (const UIInjuredTroopButton* row : Rows())
        text += fmt::format("{} | {} | {}\n", row->troopName ? row->troopName->text() : "",
                            row->troopSelectedAmount ? row->troopSelectedAmount->text() : "",
                            row->troopRemainingAmount ? row->troopRemainingAmount->text() : "");
    return text;
}

}  // namespace zolt
