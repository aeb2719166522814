// `UIUpgradeSuppliesOverlay`: the upgrade overlay of a supplies stack
// (`uiScripts.uiUpgradeSuppliesOverlay`), opened from the rows of the supplies windows: the
// bonuses of its level with the next level's increases, the next level's price (time, silver,
// pieces) with what is missing, the upgrade, the speed-up of a running upgrade, and the shortcut
// that covers missing silver with items.
//
// Silver counts as enough only above the price (equal is short). One hero upgrade runs at a
// time: while an equipment or supplies upgrade runs, the upgrade offers to speed that one up and
// sends nothing. While enabled it checks again every 0.2 s. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace engine::widgets

class SuppliesItemState;

class UIUpgradeSuppliesOverlay : public engine::Component {
public:
    engine::Ref<engine::widgets::Panel> thisPanel;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::widgets::Label> ownedLabel;
    engine::Ref<engine::widgets::ProgressBar> ownedBar;
    engine::Ref<engine::widgets::Label> timeLabel;
    engine::Ref<engine::GameObject> silverRequirement;
    engine::Ref<engine::widgets::Label> silverCostLabel;
    engine::Ref<engine::GameObject> silverOk;
    engine::Ref<engine::GameObject> silverNotOk;
    engine::Ref<engine::GameObject> piecesRequirement;
    engine::Ref<engine::widgets::Label> piecesLabel;
    engine::Ref<engine::GameObject> piecesOk;
    engine::Ref<engine::GameObject> piecesNotOk;
    engine::Ref<engine::widgets::Button> upgradeButton;
    engine::Ref<engine::widgets::Button> speedUpButton;
    engine::Ref<engine::widgets::Grid> detailsGrid;
    engine::ObjectTemplate detailTemplate;

    std::shared_ptr<SuppliesItemState> currentItem;
    bool upgradable = false;
    // The click target on the silver requirement, made the first time silver is short.
    engine::Ref<engine::widgets::Button> silverRequirementButton;

    // The scene's overlay; null without one.
    static UIUpgradeSuppliesOverlay* Instance();

    void ShowUpgradeOverlay(std::shared_ptr<SuppliesItemState> itemState);
    void OnUpgradeClick();
    void OnSpeedUpClick();
    void ShowResourcesWindowForNotEnoughResources(std::int32_t resourceType,
                                                  std::int64_t neededQuantity);
    // One check (the 0.2 s routine runs it).
    void CheckSuppliesState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpLayout();
    void SetUpDetails();
    engine::Routine ICheck();
    engine::RoutineHandle check_;
};

}  // namespace zolt
