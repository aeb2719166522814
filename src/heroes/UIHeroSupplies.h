// `UIHeroSupplies` and `UIHeroSupply`: the hero's two supply slots beside the paper doll of the
// hero window. Each time the view is enabled the slot views under its slot parent (inactive ones
// included, in hierarchy order; slots 1 and 2) are drawn: locked until the slot's research, else
// the supply on it with its level and a countdown, or the placeholder. A piece that runs out
// while the view is open turns its slot to the placeholder by itself, without asking the server.
// A locked slot offers the research trees; another opens the slot's choice window. Main thread
// only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Button;
class Label;
class Sprite;
}  // namespace engine::widgets

class SuppliesItemDefinition;
class SuppliesItemState;

class UIHeroSupply : public engine::Component {
public:
    std::int32_t slotIndex = 1;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::GameObject> availableMarker;
    engine::Ref<engine::widgets::Sprite> lockedIcon;
    engine::Ref<engine::widgets::Sprite> background;
    engine::Ref<engine::widgets::Label> levelLabel;
    engine::Ref<engine::widgets::Label> timerLabel;
    engine::Ref<engine::widgets::Button> button;

    engine::Color defaultTint{1, 1, 1, 1};
    engine::Color lockedTint{0.5f, 0.5f, 0.5f, 1};
    engine::Color upgradeTint{0.6f, 1, 0.4f, 1};

    bool isAvailableForUnlock = false;
    float remainingTime = 0;

    void SetSupplyItem(const std::shared_ptr<SuppliesItemState>& equippedItem);
    void SetEmptyItem();
    void SetItemAvailableForUnlock();
    void OnOpenEquipClick();
    void OnUnavailableItemClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopCountdown();
    engine::Routine ICountdown();
    engine::RoutineHandle countdown_;
};

class UIHeroSupplies : public engine::Component {
public:
    // The slot views' parent; the view itself without one.
    engine::Ref<engine::GameObject> slotParent;

    static void SetupItemsPlaceholders(engine::GameObject* parent);

    static std::string GetIconSupplySprite(std::int32_t supplyId);
    // `cannotBeDefault` is not used.
    static std::string GetIconBackgroundSprite(const SuppliesItemDefinition* definition,
                                               bool cannotBeDefault);

protected:
    void OnEnable() override;
};

}  // namespace zolt
