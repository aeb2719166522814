// The plain groups of widget references that the building windows are assembled from (the
// construction menu's urban and rural grids are in UIConstructBuilding.h): the building details
// window's header, detail rows and per-kind content objects, and the requirements window's
// header, requirement rows and reward rows. The scene sets every member; a group sets nothing
// and does nothing itself. Main thread, like the widgets.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

struct BuildingDetailsHeader {
    engine::Ref<engine::widgets::Button> upgradeButton;
    engine::Ref<engine::widgets::Button> demolishButton;
    engine::Ref<engine::widgets::Button> requestHelpButton;
    engine::Ref<engine::widgets::Button> freeSpeedUpButton;
    engine::Ref<engine::widgets::Button> useSpeedUpButton;
    engine::Ref<engine::widgets::Label> buildingLevel;
    engine::Ref<engine::widgets::Sprite> buildingIcon;
    engine::Ref<engine::widgets::Label> upgradeButtonLabel;
};

struct BuildingDetailsEntry {
    engine::Ref<engine::GameObject> row;  // the row template
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Label> value;
};

// One content object per kind of details.
struct BuildingDetailsTypes {
    engine::Ref<engine::GameObject> _default;
    engine::Ref<engine::GameObject> barracks;
    engine::Ref<engine::GameObject> university;
    engine::Ref<engine::GameObject> hospital;
    engine::Ref<engine::GameObject> vault;
    engine::Ref<engine::GameObject> castle;
    engine::Ref<engine::GameObject> watchtower;
    engine::Ref<engine::GameObject> marketplace;
    engine::Ref<engine::GameObject> goldMine;
    engine::Ref<engine::GameObject> embassy;
    engine::Ref<engine::GameObject> hallOfWar;
};

struct BuildingRequirementsHeader {
    engine::Ref<engine::widgets::Label> originalTime;
    engine::Ref<engine::widgets::Label> realTime;
    engine::Ref<engine::widgets::Button> buildButton;
    engine::Ref<engine::widgets::Label> buildButtonLabel;
    engine::Ref<engine::widgets::Button> instantBuildButton;
    engine::Ref<engine::widgets::Label> instantBuildButtonLabel;
    engine::Ref<engine::widgets::Label> instantBuildCostButtonLabel;
    engine::Ref<engine::widgets::Sprite> buildingIcon;
};

struct RequirementsItem {
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::GameObject> fbRow;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> fbConnectButton;
    engine::Ref<engine::widgets::Label> fbLabel;
};

struct Rewards {
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::GameObject> grid;
};

}  // namespace zolt
