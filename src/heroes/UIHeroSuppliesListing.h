// `UIHeroSuppliesListing`: one row of the supplies windows, a stack of one kind and level. In
// the choice window of a slot (`SetCategoryItem`) it offers the stack for that slot (the slot's
// own stack first, with its remove button); in the window of one kind (`SetItem`) it shows the
// stack with its equip or remove button and its upgrade, speed-up and help controls, or the piece
// a running upgrade produces. Rows show the bonuses of their own level, never an increase.
//
// A started or active piece shows a countdown row that ticks every second while the row is
// enabled; at 0 the expired stacks are dropped from the model (the list is not redrawn). While
// enabled the row also checks the supplies upgrade every 0.2 s until none runs. The bonus, time
// and countdown builders are shared with the upgrade overlay. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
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
class ProgressBar;
class Sprite;
}  // namespace engine::widgets

class SuppliesItemDefinition;
class SuppliesItemState;
class SuppliesLevel;
class UIDetailRow;

class UIHeroSuppliesListing : public engine::Component {
public:
    static constexpr engine::Color kDefaultTint{1, 1, 1, 1};
    static constexpr engine::Color kUpgradableTint{0.6f, 1, 0.4f, 1};
    static constexpr engine::Color kEquippedTint{1, 0.85f, 0.4f, 1};

    engine::Ref<engine::widgets::Sprite> background;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Label> ownedLabel;
    engine::Ref<engine::widgets::ProgressBar> ownedBar;
    engine::Ref<engine::GameObject> upgradeMarker;
    engine::Ref<engine::GameObject> runningMarker;  // a started piece of the kind waits
    engine::Ref<engine::GameObject> upgradeParent;
    engine::Ref<engine::widgets::Button> equipButton;
    engine::Ref<engine::widgets::Button> removeButton;
    engine::Ref<engine::widgets::Button> removeInChoiceButton;
    engine::Ref<engine::widgets::Button> quickEquipButton;
    engine::Ref<engine::widgets::Button> detailsButton;
    engine::Ref<engine::widgets::Button> upgradeButton;
    engine::Ref<engine::widgets::Button> speedUpButton;
    engine::Ref<engine::widgets::Button> helpButton;
    engine::Ref<engine::widgets::Grid> detailsGrid;
    engine::ObjectTemplate detailTemplate;

    engine::Color defaultTint = kDefaultTint;
    engine::Color upgradableTint = kUpgradableTint;
    engine::Color equippedTint = kEquippedTint;

    std::shared_ptr<SuppliesItemState> currentItemState;
    std::int32_t slotId = 1;
    engine::Ref<UIDetailRow> timerRow;
    std::int32_t finishAt = -1;
    std::shared_ptr<const SuppliesItemDefinition> supplyDefinition;
    float originalTime = 0;
    float realTime = 0;

    // `detailsJson` is not used.
    void SetCategoryItem(std::shared_ptr<SuppliesItemState> itemState, std::int32_t slot,
                         const void* detailsJson);
    void SetItem(std::shared_ptr<SuppliesItemState> itemState, std::int32_t slot,
                 std::int32_t finishTime, bool isUpgrading, const void* detailsJson);

    void OnUpgradeClick();
    void OnSpeedUpClick();
    void OnEquipClick();
    void OnQuickEquipClick();
    void OnRemoveClick();
    void OnRequestHelp();
    void OnShowDetailsClick();

    // The bonus rows of `currentLevel`: "{0}%", or "{0}% - {1}%" with the increase that the
    // next level's bonus at the same position brings.
    static void SetUpDetails(engine::widgets::Grid* grid, const engine::ObjectTemplate& itemPrefab,
                             const SuppliesLevel* currentLevel, const SuppliesLevel* nextLevel,
                             int leftOffset, int rightOffset);
    static void AddDetailItem(engine::widgets::Grid* grid, const engine::ObjectTemplate& itemPrefab,
                              const std::string& title, float bonus, float addedBonus,
                              int leftOffset, int rightOffset);
    static UIDetailRow* AddDuration(engine::widgets::Grid* grid,
                                    const engine::ObjectTemplate& itemPrefab,
                                    const std::string& title, float seconds);
    // The countdown row of `itemState` (of `finishTime` when above 0); `colorCode` is not used.
    static UIDetailRow* AddActiveTimer(engine::widgets::Grid* grid,
                                       const engine::ObjectTemplate& itemPrefab,
                                       const std::string& colorCode, const std::string& title,
                                       const SuppliesItemState& itemState,
                                       std::int32_t finishTime);

    // The upgrade check once (the 0.2 s routine runs it); false once no upgrade runs.
    bool CheckButtons();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prepare(std::shared_ptr<SuppliesItemState> itemState, std::int32_t slot);
    void DrawOwned();
    void DrawHeader();
    void StartCountdown();
    engine::Routine ICountdown(std::int32_t endTime);
    engine::Routine IButtons();
    engine::RoutineHandle countdown_;
    engine::RoutineHandle buttons_;
    bool isUpgrading_ = false;
};

}  // namespace zolt
