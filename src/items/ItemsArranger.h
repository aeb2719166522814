// `ItemsArranger`: which items cover a wanted amount (of a resource, experience, stamina,
// bookmark slots) with little overshoot and few items. The amount choosers build one over the
// owned items of a kind (searched without gold) and one over the store items of the kind
// (searched within the player's gold for what the owned ones leave uncovered).
//
// The search is a bounded depth-first enumeration of combinations ("arrangements"): at each level
// it starts from the largest item whose unit is strictly below what is still wanted (the smallest
// item when every unit is at least that), takes as many of it as fit, and goes on below; every
// leaf is a candidate, weighed by overshoot relative to the amount (x 200) plus the item count, in
// single precision over the wrapped unsigned difference, so a candidate that falls short weighs
// about 2^32 / wanted x 200 (saturating at 2147483647) and still wins when nothing covers. The
// first lightest candidate in insertion order is the answer. At most 1001 stop checks answer
// "continue" and at most 800 candidates are kept (an early end once more than 500 are kept while
// the heaviest weighs below 21), so a search costs the same whatever the amount.
//
// Search states are immutable values: a level derives new ones and keeps its own for the next
// branch. The choosers reach the search through `ItemsSearch` only, so the search can change
// without touching them. Plain computation on the main thread; nothing is sent or shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zolt {

class Item;

// What the amount choosers ask of a combination search, and the values it answers with.
class ItemsSearch {
public:
    struct Step {
        std::int32_t ItemId = 0;
        std::uint32_t AmountUsed = 0;
        bool operator==(const Step&) const = default;
    };

    // One item in a search state.
    struct ItemState {
        std::int32_t ItemId = 0;
        std::uint32_t Quanity = 0;     // what one item gives (so spelled)
        std::uint32_t GoldCost = 0;    // the unit price; 0 unless the search buys
        std::uint32_t AmountLeft = 0;  // how many may still be used
    };

    // A search state: the chain of items from the largest unit (the head) down, each link the
    // `Below` of the one before it.
    class UsableItems {
    public:
        static UsableItems FromGameItems(const std::vector<std::shared_ptr<Item>>& items,
                                         bool toBuy);
        // The index in the chain of the item a level starts from; -1 when none.
        int GetStartItem(std::uint32_t wantedQuantity, bool toBuy, std::int64_t goldLeft) const;
        // A copy with `amount` fewer of the item; an item used up leaves the chain.
        UsableItems Consume(std::int32_t itemId, std::uint32_t amount) const;
        const ItemState* Find(std::int32_t itemId) const;
        bool Empty() const { return chain.empty(); }

        std::vector<ItemState> chain;
    };

    class Arrangement {
    public:
        // A new candidate with one more step (merged into that item's step); the receiver stays.
        Arrangement AddStep(Step newStep, std::uint32_t unitPrice) const;
        // Lower is better; sets `TotalQuantity`.
        std::int32_t GetWeight(const UsableItems& initialItems, std::uint32_t wantedAmount);
        // Sum of the steps' hashes (consistent with equality).
        std::size_t Hash() const;
        bool operator==(const Arrangement& other) const { return Steps == other.Steps; }

        std::vector<Step> Steps;  // one per item id, by `ItemId` ascending
        std::uint32_t TotalQuantity = 0;
        std::uint32_t TotalPrice = 0;
        std::int32_t TotalWeight = 0;
    };

    virtual ~ItemsSearch() = default;
    // The lightest candidate for `wantedQuantity` (above 0); an empty arrangement when none. A
    // negative `maxGoldAmountToBuy` searches owned items, 0 or more buys within that gold.
    virtual Arrangement GetArrangement(std::uint32_t wantedQuantity,
                                       std::int32_t maxGoldAmountToBuy) = 0;

    // The search the choosers use, over `items` sorted by unit quantity descending with distinct
    // ids (an id that is not a number is left out, logged).
    static std::unique_ptr<ItemsSearch> Create(const std::vector<std::shared_ptr<Item>>& items,
                                               bool isBuy);
};

class ItemsArranger final : public ItemsSearch {
public:
    ItemsArranger(const std::vector<std::shared_ptr<Item>>& items, bool isBuy);

    Arrangement GetArrangement(std::uint32_t wantedQuantity,
                               std::int32_t maxGoldAmountToBuy) override;
    void Compute(std::int32_t maxGoldAmountToBuy);
    // One level; false stops the whole search.
    bool SolveAmount(std::uint32_t wantedQuantity, const UsableItems& currentItemsState,
                     const Arrangement& currentArrangement, std::int32_t maxGoldQuantity);
    // Records a candidate: its weight, or -1 when nothing was recorded (no steps, or known).
    std::int32_t AddArrangement(Arrangement newArrangement);
    bool CanContinue();

    const UsableItems& initialItemsState() const { return initialItemsState_; }
    // The current search's candidates, in insertion order.
    const std::vector<Arrangement>& arrangements() const { return arrangements_; }
    std::int32_t solveRuns() const { return solveRuns_; }
    // Levels entered by the current search (a measure for the benchmarks).
    std::int64_t nodes() const { return nodes_; }

private:
    UsableItems initialItemsState_;
    std::vector<Arrangement> arrangements_;
    std::unordered_multimap<std::size_t, std::size_t> known_;  // hash -> index
    std::uint32_t wanted_amount_ = 0;
    std::int32_t min_weight_ = 0;  // the heaviest recorded weight (read by the stop check)
    std::int32_t solveRuns_ = 0;
    std::int64_t nodes_ = 0;
};

}  // namespace zolt
