// `UIResourcesItems`: the resource items window (panel `UIWindows.resourcesItems`): one tab per
// resource listing the resource items the player owns (to use) and the store's (to buy and use),
// and the player's five resource amounts, refreshed once a second while shown. Each tab is a
// `UIResourceItemsTabContent`, whose scene object's name picks its resource; its rows are the
// shared item rows, owned ones first, smaller units first. The window's row templates are the
// ones every tab takes (and the speed-up window shares). A tap on a resource of the top bar sets
// `selectedResource` and opens the window on that tab. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "items/UIScrollableUIItemsList.h"
#include "ui/SceneTemplate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class UIResourceItemsTabContent : public UIScrollableUIItemsList {
public:
    enum class ItemType : std::int32_t { Food = 0, Iron = 1, Silver = 2, Stone = 3, Wood = 4 };

    std::string windowName;  // the scene object's name: "1. Food" ... "5. Wood"

    engine::Routine IRefreshView() override;
    // The rows of a tab object's name: owned first, then store, each by unit quantity; none
    // for a name outside the five.
    static std::vector<std::shared_ptr<Item>> EntriesFor(const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override;
};

class UIResourcesItems : public engine::Component {
public:
    // The window of the game scene; none without one.
    static inline engine::Ref<UIResourcesItems> instance;

    SceneTemplate myItemPrefab;
    SceneTemplate storeItemPrefab;
    std::array<engine::Ref<UIResourceItemsTabContent>, 5> items;  // by tab index
    std::array<engine::Ref<engine::widgets::Toggle>, 5> tabItems;
    // Food, Iron, Silver, Stone and Wood.
    std::array<engine::Ref<engine::widgets::Label>, 5> displayResources;
    std::int32_t selectedResource = -1;  // the tab pressed when the window is enabled

    void UpdateResourcesDisplay();
    // Every active tab list refreshes.
    void UpdateCurrentTab();
    // Presses the tab of that index after the end of the frame.
    void SetTab(int enabledTab);

    // Shared with the resource chooser: Food, Iron, Silver, Stone and Wood into the five labels;
    // and that refresh on `owner` every second, the first after 0.001 s, until stopped.
    static void ShowResourceLabels(
        const std::array<engine::Ref<engine::widgets::Label>, 5>& labels);
    static void RepeatResourceLabels(engine::Component& owner,
                                     const std::array<engine::Ref<engine::widgets::Label>, 5>& labels);
    static void StopResourceLabels(engine::Component& owner);
    // A tab press by code, as a tap: the toggle turns on and reports its change.
    static void PressTab(const std::array<engine::Ref<engine::widgets::Toggle>, 5>& tabs,
                         int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ISetTab(int index);
};

}  // namespace zolt
