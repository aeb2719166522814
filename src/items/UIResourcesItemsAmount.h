// `UIResourcesItemsAmount`: the resource amount chooser (panel `UIWindows.resourcesItemsQuantity`,
// script `UIScripts.uiResourcesAmount`): gets the player a chosen amount of one of the five
// resources from owned resource items and, for the rest, store ones bought with gold. Openers that
// lack a resource (building requirements, training, healing, the hero upgrade overlays) set
// `selectedResource` and `selectedQuantity` and show the panel; resource buttons set only the
// resource (`SetResourcesItemsResourceType`). Five tabs switch the resource, keeping the opener's
// amount as the new preset; five labels show the player's resources, once a second.
//
// Each enabling sets the searches and the slider up again (its starting amount, plus for Food an
// hour's upkeep / 1200 as a margin for what the troops eat meanwhile); the first search runs
// debounced. Changes the slider raises while a search runs are ignored. Disabling clears the
// opener's amount. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/UIItemsAmountChooser.h"

#include <array>
#include <cstdint>

namespace zolt {

// The resource a tab toggle names (`UIResourceItemsTabContent::ItemType` values).
class ResourceTypeObject : public engine::Component {
public:
    std::int32_t ResourceType = 0;  // Food 0, Iron 1, Silver 2, Stone 3, Wood 4
};

class UIResourcesItemsAmount : public UIItemsAmountChooser {
public:
    // The chooser of the game scene; none without one.
    static inline engine::Ref<UIResourcesItemsAmount> instance;

    std::array<engine::Ref<engine::widgets::Toggle>, 5> tabItems;  // by tab index
    // Food, Iron, Silver, Stone and Wood.
    std::array<engine::Ref<engine::widgets::Label>, 5> displayResources;
    std::int32_t selectedResource = -1;  // 1 Stone, 2 Wood, 3 Iron, 4 Food, 5 Silver

    std::int32_t SelectedResource() const { return selectedResource; }

    // The resource's title and icon, then the set-up; nothing for an id outside 1 to 5.
    void UpdateCurrentTab();
    void ShowResourcesAmount();
    void UpdateResourcesDisplay();
    // Presses the tab of that index after the end of the frame.
    void SetTab(int enabledTab);
    // A tab toggle's change: its resource, when it is now on and differs.
    void CheckPressedTab(engine::widgets::Toggle& toggle);

    void OnSliderChangedValue(std::uint32_t value) override;
    void OnMinusSliderPressed(std::uint32_t incrementValue) override;

    // The tab index of a resource id (Food 0, Iron 1, Silver 2, Stone 3, Wood 4); -1 outside.
    static int TabOf(std::int32_t resource);
    // The resource id of a tab's `ResourceType`; -1 outside.
    static std::int32_t ResourceOfTab(std::int32_t resourceType);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ISetTab(int index);
    void WireTabs();
    bool tabsWired_ = false;
};

// A resource button: sets the chooser's resource, for when it is next enabled.
class SetResourcesItemsResourceType : public engine::Component {
public:
    enum class ResourceType : std::int32_t { None = 0, Food = 1, Iron = 2, Silver = 3, Stone = 4, Wood = 5 };
    ResourceType resourceType = ResourceType::None;
    void OnClick();
};

}  // namespace zolt
