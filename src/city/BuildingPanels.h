// `BuildingPanels`: the building windows of the game scene that fill the details window's
// content panels (the castle, storehouse, watchtower, marketplace and embassy panels), and the
// building information overlay on a window panel of its own, with its two tables and their row
// templates; built by the city's scene. Each of these panels, and the barracks', university's and
// hall of war's, carries a more-information button bound to the overlay with its building type,
// as is the details window's own button (with the type shown). Main thread.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
}
}  // namespace engine

class GameManager;

class BuildingPanels {
public:
    static void Build(GameManager& hub);
    // A click on `button` opens the information overlay on `buildingType`.
    static void BindMoreInformation(engine::widgets::Button& button, int buildingType);
    // One row of an information table, made as the last child of `parent`: a level (or name)
    // column and `values` value columns, carrying a `UIDetailRow`.
    static engine::GameObject* MakeDetailRow(engine::GameObject& parent, int values, bool named);
    // One row of the embassy's list, carrying a `UITroopReinforcementListing`.
    static engine::GameObject* MakeReinforcementRow(engine::GameObject& parent);
    // One row of the watchtower's list, for the incoming-march row to fill.
    static engine::GameObject* MakeIncomingMarchRow(engine::GameObject& parent);
};

}  // namespace zolt
