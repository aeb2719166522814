// `UIItemsAmountChooser`: what the two amount choosers share (the resource chooser,
// `UIResourcesItemsAmount`, and the one-kind chooser, `UIResourcesItemsAmountSpecific`): for the
// amount on the slider, a proposal of owned items that covers it with little overshoot and, for
// what they leave uncovered, store items within the player's gold (two `ItemsSearch`es made at
// each set-up); preview rows of the proposal, store rows first; the total and the price on the
// slider; and, on the slider's button, one request that uses the owned items and buys and uses
// the store items, the window going back at once.
//
// Searches are debounced on the engine clock: a queued search runs once 0.3 s passed since the
// last change, or 1 s since the last search while changes keep coming, at most once a frame. A
// press of the button while a search is queued runs it first, so the request carries the total
// the slider shows. A price of 5000 gold or more, or of at least 90 % of the gold, asks first.
// The window owns its searches, lists and rows; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "items/ItemsArranger.h"
#include "items/ItemsHandler.h"
#include "ui/SceneTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

class UIMoreItemsSlider;

class UIItemsAmountChooser : public engine::Component {
public:
    using Arrangement = ItemsSearch::Arrangement;

    SceneTemplate myItemPrefab;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    engine::Ref<engine::widgets::Grid> grid;
    engine::Ref<UIMoreItemsSlider> moreItemsSlider;

    std::uint32_t selectedQuantity = 0;  // the opener's amount
    std::uint32_t seekedQuantity = 0;    // the amount of the next search
    std::string localizedResourceTitle;
    std::string resourceIconSprite;
    std::uint32_t presetQuantity = 0;  // the slider's starting amount
    ItemsHandler::ItemList myResourceItems;
    ItemsHandler::ItemList storeResourceItems;
    std::unique_ptr<ItemsSearch> myArranger;
    std::unique_ptr<ItemsSearch> storeArranger;
    Arrangement myArrangement;
    Arrangement storeArrangement;
    bool computeQueued = false;
    bool started = false;  // a search is running
    double updatedTime = 0;
    double lastComputedTime = 0;

    virtual void OnSliderChangedValue(std::uint32_t value) = 0;
    // The slider's minus, with its step: a smaller proposal.
    virtual void OnMinusSliderPressed(std::uint32_t incrementValue) = 0;
    // Runs a search for `amount` and shows its proposal.
    void ComputeList(std::uint32_t amount);
    // The slider's button: confirmation when the price asks for it, then `UseBuyClick`.
    void OnUseBuyClick(std::uint32_t amount);
    // The request for the current proposal; the window goes back without waiting.
    void UseBuyClick(std::uint32_t amount);
    // What the current proposal covers, owned and bought.
    std::uint32_t CoveredQuantity() const;

protected:
    void Update() override;
    void OnDestroy() override;

    // The searches over the owned items the player has at least one of and the store items, each
    // sorted by unit quantity descending; returns what the owned items give (taken as unsigned
    // 32-bit).
    std::uint32_t SetUpSearches();
    // The target of a minus press (covered minus the larger of the step and the unit of the
    // shrunk proposal's first item, not below 0); none when nothing is proposed, and the slider
    // has been told 0.
    std::optional<std::uint32_t> MinusTarget(std::uint32_t incrementValue);
    void QueueSearch(std::uint32_t amount);
    // Listens to the slider's changes (once).
    void ListenToSlider();
    static double Now();

private:
    void AddPreviewRow(const ItemsHandler::ItemList& items, const ItemsSearch::Step& step,
                       bool isBuy);
    bool listening_ = false;
};

}  // namespace zolt
