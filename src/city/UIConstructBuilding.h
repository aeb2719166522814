// `UIConstructBuilding`: the construct-building window (`uiWindows.constructBuildingList`), the
// list of building kinds that an empty city tile can take: the nine urban kinds on an urban tile,
// the five rural kinds on a rural one. A kind of which a city holds only one is hidden while the
// city has it (or builds it); under each kind whose level-1 requirements are not met a warning
// shows, checked again every second while the window is open. Tapping a kind opens the
// requirements window, which finds the kind in `constructBuildingMenuEntries`.
//
// The parts are set where the scene is built; a kind's menu entry is the parent object of its
// warning label (a button inside its list's grid). Main thread only.
#pragma once

#include "city/ConstructBuildingMenuEntry.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <map>
#include <string>

namespace zolt {

class UrbanBuildings {
public:
    engine::Ref<engine::GameObject> gridHolder;
    engine::Ref<engine::widgets::Label> houseWarningLabel;
    engine::Ref<engine::widgets::Label> barracksWarningLabel;
    engine::Ref<engine::widgets::Label> universityWarningLabel;
    engine::Ref<engine::widgets::Label> hospitalWarningLabel;
    engine::Ref<engine::widgets::Label> storehouseWarningLabel;
    engine::Ref<engine::widgets::Label> watchtowerWarningLabel;
    engine::Ref<engine::widgets::Label> marketplaceWarningLabel;
    engine::Ref<engine::widgets::Label> embassyWarningLabel;
    engine::Ref<engine::widgets::Label> hallOfWarWarningLabel;
};

class RuralBuildings {
public:
    engine::Ref<engine::GameObject> gridHolder;
    engine::Ref<engine::widgets::Label> farmWarningLabel;
    engine::Ref<engine::widgets::Label> lumberCampWarningLabel;
    engine::Ref<engine::widgets::Label> ironMineWarningLabel;
    engine::Ref<engine::widgets::Label> quarryWarningLabel;
    engine::Ref<engine::widgets::Label> goldMineWarningLabel;
};

class UIConstructBuilding : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> windowTip;
    UrbanBuildings urbanBuildings;
    RuralBuildings ruralBuildings;
    // The onboarding switches it off while a tutorial leads and on again when it closes.
    engine::Ref<engine::widgets::ScrollView> scrollView;
    // Menu entry object to the kind it offers; made anew when the window is created.
    static inline std::map<const engine::GameObject*, ConstructBuildingMenuEntry>
        constructBuildingMenuEntries;
    std::string requirementsWarningMessage;
    engine::Ref<engine::GameObject> universityButton;
    engine::Ref<engine::GameObject> storehouseButton;
    engine::Ref<engine::GameObject> watchtowerButton;
    engine::Ref<engine::GameObject> marketplaceButton;
    engine::Ref<engine::GameObject> goldMineButton;
    engine::Ref<engine::GameObject> embassyButton;
    engine::Ref<engine::GameObject> hallOfWarButton;

    // The empty tile's click: the window shown over the launcher and its list made for the
    // clicked tile button (the active tile's when no button is being clicked).
    void ShowMenuEntries();
    // The unique kinds shown exactly while the city has none; the repeating check (re)started.
    void CheckBuildings();
    // One pass over the 14 kinds' level-1 requirements.
    void CheckRequirements();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ListRoutine(engine::Ref<engine::GameObject> tapped);
    void RepositionGrids();
};

}  // namespace zolt
