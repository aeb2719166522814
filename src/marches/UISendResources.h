// `UISendResources`: the window that sends resources to a member of the player's alliance as a
// trade march (`uiScripts.uiSendResources` on the panel `uiWindows.sendResources`). One selector
// per resource, in the window's order (stone, wood, iron, food, silver); the marketplace's tax
// and the load against its capacity; the travel time and the member's castle. A total above what
// the marketplace can load makes the other resources give way, the changed one keeping its
// amount. The gross amounts are sent; the server takes the tax. Main thread.
#pragma once

#include "alliance/AllianceMember.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <cstdint>
#include <vector>

namespace zolt {

class UIResourceSelector;

// What one sending carries: the castle, the member's castle, the travel time and the resources.
struct ResourceSendDetails {
    engine::Vector2 startCoordinates;
    engine::Vector2 finishCoordinates;
    float marchDuration = 0;
    engine::Json resources = engine::Json::Object();
};

// The window's header of the player's five resources.
struct ResourcesDisplay {
    engine::Ref<engine::widgets::Label> stone;
    engine::Ref<engine::widgets::Label> wood;
    engine::Ref<engine::widgets::Label> food;
    engine::Ref<engine::widgets::Label> iron;
    engine::Ref<engine::widgets::Label> silver;
};

class UISendResources : public engine::Component {
public:
    ResourcesDisplay header;
    std::vector<engine::Ref<UIResourceSelector>> selectors;  // the window's order
    ResourceSendDetails details;
    engine::Ref<engine::widgets::Label> loadLabel;
    engine::Ref<engine::widgets::Label> taxRateLabel;
    engine::Ref<engine::widgets::Label> taxValueLabel;
    engine::Ref<engine::widgets::Label> durationLabel;
    engine::Ref<engine::widgets::Label> destinationLabel;
    engine::Ref<engine::widgets::Button> startButton;
    engine::Ref<engine::widgets::Panel> panel;  // the window opened for a member
    std::int32_t totalResources = 0;
    std::int32_t taxResources = 0;
    std::int32_t loadResources = 0;
    AllianceMember member;

    // Opens the window for the member: its castle, the travel time of a trade march there.
    void SetMarch(const AllianceMember& allianceMember);
    // The selector changed its amount.
    void UpdateResources(UIResourceSelector& slider);
    // The start button: the trade march with every non-zero amount, then all windows close; no
    // free march slot: the capacity modal, and nothing is sent.
    void StartMarch();

    // --- The marketplace's arithmetic on `Game.MarketplaceTax` (percent) and
    // `Game.MarketplaceCapacity`, cut to whole units.
    static std::int32_t Tax(std::int64_t total);
    static std::int32_t Load(std::int64_t total) {
        return static_cast<std::int32_t>(total - Tax(total));
    }
    // The most that may be chosen so that the load stays within the capacity: 0 for a tax of 100
    // or more, saturated to 32 bits.
    static std::int32_t GetMaxResources();
    // The overflow rule on the other selectors' amounts (in the window's order): together they
    // give up `excess`, in equal shares where they can, a remainder of 1 each from the last ones.
    static void GiveWay(std::vector<std::int32_t*>& others, std::int64_t excess);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowHeader();
    engine::Routine IUpdateHeader();
    void ShowTotals();
};

}  // namespace zolt
