// `UIResourcesItemsAmountSpecific`: the amount chooser for one item kind that is not a resource
// (script `UIScripts.uiResourcesItemsAmountSpecific`, on a panel of its own): hero experience,
// bookmark slots, the side change, hero stamina. Each entry point names the kind, preselects the
// amount and shows the panel; the proposal, rows, confirmation and request work as in the resource
// chooser, without tabs or resource labels. Bookmark slots are bounded by the room left in the
// player's bookmark capacity (never below 0). A notice names what is missing when neither owned
// items nor gold can give anything.
//
// The slider's change notices are always taken, also while a search runs, and its starting amount
// queues the first search; minus searches at once. The entry point's amount is used once. Main
// thread only.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "items/ItemsHandler.h"
#include "items/UIItemsAmountChooser.h"

#include <cstdint>
#include <string>

namespace zolt {

class UIResourcesItemsAmountSpecific : public UIItemsAmountChooser {
public:
    using Kind = ItemsHandler::ItemCategoryTypeNames;

    engine::Ref<engine::GameObject> noItems;
    engine::Ref<engine::widgets::Label> noItemsLabel;
    bool dontUseBigUnitFormat = false;  // amounts in single units, step 1
    Kind selectedItemCategory = Kind::vipPoints;

    // --- entry points
    // Experience to the next level: its cap minus the current experience, plus 1.
    void ShowItemsAmountLordXp();
    // The smaller of 5 x the first owned bookmark-slot item's count and the capacity's room.
    void ShowItemsAmountBookmarks();
    // What the stamina lacks of its capacity.
    void ShowItemsAmountStamina();
    void ShowChangePlayerSideItems();

    std::string GetIconName() const;
    void ShowResourcesAmount();

    void OnSliderChangedValue(std::uint32_t value) override;
    void OnMinusSliderPressed(std::uint32_t incrementValue) override;

    // The bookmark capacity's room after the first owned bookmark-slot item's count x 5.
    static std::uint32_t BookmarkRoom(std::int64_t firstOwnedCount);

protected:
    void OnEnable() override;

private:
    void Open(Kind kind, bool singleUnits, std::uint32_t amount);
};

}  // namespace zolt
