// `UIHospital`: the hospital's panel of the building details window. It lists every injured
// troop kind (`Game.UserInjuredTroops`, {tier: {type: count}}) in the catalogue's order
// (`GameManager::troops`), lets the player choose how many of each to heal (through the heal
// menu of a row, or queue all, which fills the beds greedily in row order within the resources),
// shows the selection's cost per resource against the stock, its heal time and instant price and
// the bed use, and sends the heal.
//
// The rows are rebuilt on enable and on every `GameManager::UpdateInjuredTroops` while enabled,
// which drops the selection. While anything is selected a delayed routine redraws the costs and
// the buttons from the stock every 0.5 s; after queue all it recomputes the selection instead,
// until the heal menu is seen shown. Costs and their comparisons are 64-bit, so a large selection
// can never wrap below the stock. `troopMenuEntries` lists the rows of the last build in row
// order; the heal menu finds the tapped row there. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class Troop;
class UIHealTroopsTypeMenu;
class UIInjuredTroopButton;

class UIHospital : public engine::Component {
public:
    // The five resources in the hospital's order: food, wood, iron, stone, silver.
    static constexpr std::array<std::int32_t, 5> kResourceIds = {4, 2, 3, 1, 5};
    static constexpr std::array<const char*, 5> kResourceKeys = {"food", "wood", "iron", "stone",
                                                                 "silver"};
    using Amounts = std::array<std::uint64_t, 5>;

    // Makes one row (carrying a `UIInjuredTroopButton` and a button) under the grid.
    engine::ObjectTemplate rowTemplate;
    engine::Ref<UIHealTroopsTypeMenu> healTroopsMenu;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::GameObject> defaultMoreInformationButton;
    engine::Ref<engine::widgets::ProgressBar> progressBarCapacity;
    engine::Ref<engine::widgets::Label> progressBarLabel;
    engine::Ref<engine::widgets::Label> selectedHealLabel;
    engine::Ref<engine::widgets::Label> foodCostLabel;
    engine::Ref<engine::widgets::Label> woodCostLabel;
    engine::Ref<engine::widgets::Label> ironCostLabel;
    engine::Ref<engine::widgets::Label> stoneCostLabel;
    engine::Ref<engine::widgets::Label> silverCostLabel;
    engine::Ref<engine::GameObject> noTroopsToHealContainer;
    engine::Ref<engine::widgets::Button> queueAllButton;
    engine::Ref<engine::widgets::Button> healButton;
    engine::Ref<engine::widgets::Button> instantHealButton;
    engine::Ref<engine::widgets::Label> healButtonTimeLabel;
    engine::Ref<engine::widgets::Label> instantHealButtonGoldCostLabel;
    engine::Ref<engine::GameObject> healingNotice;

    std::uint32_t bedsLeftInHospital = 0;
    std::uint64_t selectedNoTroops = 0;
    std::uint64_t totalTroops = 0;
    Amounts costs{};  // of the selection, in the hospital's order
    std::vector<std::shared_ptr<Troop>> troopList;
    float healTime = 0;
    std::int32_t goldCosts = 0;
    std::uint32_t maxAllowedTroops = 0;

    struct Entry {
        const engine::GameObject* row;
        std::shared_ptr<Troop> troop;
    };
    static inline std::vector<Entry> troopMenuEntries;
    // The troop of a listed row; null for any other object.
    static std::shared_ptr<Troop> TroopOf(const engine::GameObject* row);

    // The hospital beds now; 0 without capacities or for a count below 0.
    static std::uint32_t HospitalBeds();
    // The stock of the five resources now.
    static Amounts HeldResources();
    // The per-troop heal cost of the kind in the five-resource order; 0 for a missing member.
    static Amounts GetCostToHealPerTroop(const Troop& troop);

    void ResetView();
    void QueueAll();
    void Heal();
    void InstantHeal();
    // Sets the selected amount of the row of (tier, type) and redraws the costs with the stock.
    void UpdateTroop(std::uint32_t tier, std::uint32_t type, std::uint32_t selected);
    // The selection {tier: {type: "count"}} and its total (logged with "final --- ").
    std::pair<engine::Json, std::uint64_t> GenerateJsonWithCurrentSelectedTroops() const;
    void UpdateCosts(const Amounts& held, bool queueAll);
    void UpdateInfoHeader(const Amounts& held);

    // The live rows, one line each: "name | selected | remaining".
    std::string Text() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<UIInjuredTroopButton*> Rows() const;
    void ClearRows();
    void Send(bool instant);
    void StartDelayed(bool queueAll);
    engine::Routine Delayed(bool queueAll);

    engine::RoutineHandle m_Delayed{};
};

}  // namespace zolt
