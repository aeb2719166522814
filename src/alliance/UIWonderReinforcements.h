// `UIWonderReinforcements`: how full the garrison of the player's own kingdom's wonder is and
// which troops it holds, tier by tier and type by type, with a button that opens the
// reinforcement status of the selected map tile. Shown, it asks for the wonder's embassy (the
// wonder centre of `User.KingdomId`) under a blocked UI; a reply other than 200 leaves the window
// as drawn last. A capacity of 0 counts as full. Main thread only; the widgets are set by the
// scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/SceneTemplate.h"

#include <vector>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
}  // namespace engine::widgets

class EmbassyBuildingDetails;
class UIRowListing;

class UIWonderReinforcements : public engine::Component {
public:
    SceneTemplate rowTemplate;  // a copy carries a UIRowListing
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::widgets::Label> progressBarLabel;
    engine::Ref<engine::widgets::Button> reinforceButton;
    engine::Ref<engine::GameObject> noReinforcementsHolder;
    engine::Ref<engine::GameObject> reinforcementsHolder;
    std::vector<engine::Ref<UIRowListing>> rows;

    // Draws a garrison: the fill, the button, and the table or the empty holder.
    void UpdateView(const EmbassyBuildingDetails& embassy);
    // The button: the reinforcement status of the selected tile.
    void Reinforce();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine CheckWonderEmbassy();
    engine::Routine ShowReinforcedTroops(engine::JsonPtr troops);
};

}  // namespace zolt
