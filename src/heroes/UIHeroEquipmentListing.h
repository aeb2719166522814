// `UIHeroEquipmentListing`: one row of the equipment window, an owned piece offered for one
// paper-doll slot: its level, name, icon, the bonuses of its level, and (outside preset editing)
// its copies against the next upgrade's, the equip or remove button, the upgrade, help and
// speed-up controls. In preset editing the row edits the preset slot's unsaved equipment.
//
// While enabled the row checks the equipment timer every 0.2 s until no upgrade runs; a bonus
// list of five rows or more scrolls itself up and down. A removed piece's row keeps the slot of
// its window. The bonus list (`SetUpDetails`) is shared with the upgrade overlay: with a next
// level, each bonus shows its increase at the same position, none where the next level lists
// fewer. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Grid;
class Label;
class Panel;
class ProgressBar;
class Sprite;
}  // namespace engine::widgets

class EquipmentItemState;
class EquipmentLevel;

class UIHeroEquipmentListing : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Sprite> iconBackground;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Label> ownedLabel;
    engine::Ref<engine::widgets::ProgressBar> progressBar;
    engine::Ref<engine::GameObject> upgradeIndicator;
    engine::Ref<engine::GameObject> upgradeControls;
    engine::Ref<engine::widgets::Button> equipButton;
    engine::Ref<engine::widgets::Button> removeButton;
    engine::Ref<engine::widgets::Button> upgradeButton;
    engine::Ref<engine::widgets::Button> speedUpButton;
    engine::Ref<engine::widgets::Button> helpButton;
    engine::Ref<engine::widgets::Grid> detailsGrid;
    engine::Ref<engine::widgets::Panel> detailsPanel;
    engine::ObjectTemplate detailTemplate;

    std::shared_ptr<EquipmentItemState> currentItemState;
    std::int32_t slotId = 1;
    bool isPreset = false;
    std::int32_t presetSlot = 0;
    std::int32_t itemsNumber = 0;
    float itemHeight = 0;
    float autoscrollOffset = 0;
    bool reverseScroll = false;

    void SetItem(std::shared_ptr<EquipmentItemState> itemState, std::int32_t slot,
                 const void* detailsJson, bool preset, std::int32_t presetSlotIndex);
    void OnEquipClick();
    void OnRemoveClick();
    void OnUpgradeClick();
    void OnRequestHelp();

    // The bonus rows of `currentLevel` under `parentGrid`, each "[FFDE58]+value%" and, with a
    // next level that raises the value at the same position, " [-][B5E121]+increase%".
    static void SetUpDetails(engine::widgets::Grid* parentGrid,
                             const engine::ObjectTemplate& itemPrefab,
                             const EquipmentLevel* currentLevel, const EquipmentLevel* nextLevel,
                             int leftOffset, int rightOffset);
    static void AddDetailItem(engine::widgets::Grid* parentGrid,
                              const engine::ObjectTemplate& itemPrefab, const std::string& title,
                              float bonus, float addedBonus, int leftOffset, int rightOffset);
    // One detail row (a bonus, a time): a `UIDetailRow` with its title and one value; the
    // supplies rows and overlay use it too.
    static engine::GameObject* MakeDetailRow(engine::GameObject& parent);

    // The timer check once (tests step it through the 0.2 s routine too).
    bool CheckTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawEquipmentState();
    void DrawPresetState();
    engine::Routine ITimerCheck();
    engine::RoutineHandle timerCheck_;
};

}  // namespace zolt
