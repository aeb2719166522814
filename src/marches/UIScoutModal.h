// `UIScoutModal`: the modal that confirms a scout of the selected map tile (the hub's
// `uiModals.scoutModal`), shown by the tile actions through the modal stack. Each showing reads
// the tile: the silver cost of a scout (by the watchtower of the castle, wonder or gatherer; any
// other tile keeps the cost of the last showing, 0 at first), the coordinates, the travel time
// from the player's castle and the slow-march warning when the way meets the forest. While shown
// it checks the silver every second and enables the scout button exactly when it covers the cost.
// Fields are set where the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <string>

namespace zolt {

class UIScoutModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> coordinatesLabel;
    engine::Ref<engine::widgets::Label> scoutCostValueLabel;
    engine::Ref<engine::widgets::Label> scoutDurationValueLabel;
    engine::Ref<engine::GameObject> marchSlowWorningHolder;
    engine::Ref<engine::widgets::Button> scoutButton;
    std::uint32_t scoutCost = 0;
    bool isScoutButtonEnabled = false;

    // The silver against the cost: the cost's colour and the button follow a change.
    void UpdateCostStatus();
    void StartScout();

    static constexpr std::string_view kAffordable = "[B5E121FF]";
    static constexpr std::string_view kUnaffordable = "[D8004CFF]";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void SetButtonEnabled(bool enabled);
    std::string CostText(std::string_view colour) const;
};

}  // namespace zolt
