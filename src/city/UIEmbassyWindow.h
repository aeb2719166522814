// `UIEmbassyWindow`: the embassy's panel of the building details window. It shows one of three
// views under `viewHolder`: the invitation to an alliance (the player is in none), the notice that
// nothing is stationed, or the list of received troops, one row per tier and type, largest count
// first. Above them the capacity label (received against the capacity) and the send-home button,
// which asks for confirmation and then sends every received troop home without blocking the UI.
//
// The record shown is `Game.EmbassyDetails` as stored at the moment of each redraw: on enable and
// on every `GameManager.UpdateReinforcements` while enabled, so each embassy push redraws it.
// Fields are set where the scene is built. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <memory>
#include <string>

namespace zolt {

class EmbassyBuildingDetails;

class UIEmbassyWindow : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> troopCapacity;
    engine::Ref<engine::widgets::Button> sendReinforcementsHome;
    engine::Ref<engine::widgets::Button> moreInformation;
    engine::Ref<engine::GameObject> viewHolder;  // exactly one of its views is active
    engine::Ref<engine::GameObject> activeReinforcementsView;
    engine::Ref<engine::GameObject> noReinforecementsView;
    engine::Ref<engine::GameObject> noAllianceView;
    // One row carrying a `UITroopReinforcementListing`, made as the last child of the grid.
    engine::ObjectTemplate rowTemplate;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    std::shared_ptr<EmbassyBuildingDetails> embassyDetails;

    // The view for the player's alliance and the stored record, and the capacity label.
    void SetActiveView();
    // One row per received (tier, type), in the record's order; the grid puts the largest first.
    void GetBuildingStatus();
    void ShowView(engine::GameObject* view);
    void ClearList();
    // The confirmation of the send-home; its OK starts `ISendReinforcementsHome`.
    void SendReinforcementsHome();
    engine::Routine ISendReinforcementsHome();

    // The window's shown parts, one line each: the capacity, the active view, then, while the
    // list is the view, each row as "name: amount".
    std::string Text() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
