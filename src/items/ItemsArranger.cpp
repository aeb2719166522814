/*
 * Picks the combination of items that best covers a wanted amount, from owned stock or by buying
 * within a gold limit. GetArrangement stores the wanted amount and has Compute clear the last run
 * and start SolveAmount, which calls itself with a smaller remainder and hands finished
 * combinations to AddArrangement. The candidates, their hash index, the heaviest weight and the
 * check counter are members shared by the whole recursion, so one arranger runs one search at a
 * time. A false from CanContinue travels up through the levels and ends the search; GetArrangement
 * then returns the lightest candidate recorded.
 */
#include "items/ItemsArranger.h"

#include "engine/Log.h"
#include "items/Item.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zolt {

using engine::Log;

namespace {

// Weight given to candidates too heavy for 32 bits; Hash also uses it as the ceiling of its sum.
constexpr std::int32_t kMaxWeight = std::numeric_limits<std::int32_t>::max();
constexpr int kMaxChecks = 1000;       // the 1002nd check stops
constexpr std::size_t kEarlyEnd = 500;  // candidates past which a light set ends the search
constexpr std::int32_t kLightWeight = 21;
constexpr std::size_t kMaxCandidates = 801;

// A float truncated toward zero into the unsigned range (NaN and below 0 give 0).
std::uint32_t ToUnsigned(float value) {
    // Written as a negated comparison because NaN fails every ordered comparison and so ends up
    // here too.
    if (!(value > 0.0f)) return 0;
    // Casting a float outside the target range is undefined, and 4294967295 itself becomes
    // 4294967296.0f as a float.
    if (value >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

std::uint32_t ClampToUnsigned(std::int64_t value) {
    if (value <= 0) return 0;
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

// --- search states

ItemsSearch::UsableItems ItemsSearch::UsableItems::FromGameItems(
    const std::vector<std::shared_ptr<Item>>& items, bool toBuy) {
    // The chain keeps the order of `items` and is not sorted here; GetStartItem relies on it
    // running from the largest unit down.
    UsableItems state;
    state.chain.reserve(items.size());
    for (const auto& item : items) {
        if (!item) continue;
        std::int32_t id = 0;
        const char* first = item->Id.data();
        const char* last = first + item->Id.size();
        const auto [end, error] = std::from_chars(first, last, id);
        // Both tests are needed: from_chars succeeds on "12a" after reading 12, and only the end
        // position shows the leftover text.
        if (error != std::errc{} || end != last) {
            Log::Warning("ItemsArranger: item id \"{}\" is not a number; left out", item->Id);
            continue;
        }
        ItemState entry;
        entry.ItemId = id;
        entry.Quanity = item->Quantity;
        // Raised to 0 before the cast, which would turn -1 into 4294967295 usable items.
        entry.AmountLeft = static_cast<std::uint32_t>(std::max(item->Amount, 0));
        entry.GoldCost = toBuy ? static_cast<std::uint32_t>(std::max(item->GoldCost, 0)) : 0;
        state.chain.push_back(entry);
    }
    return state;
}

// Scans for the first unit strictly below the wanted quantity that the gold can pay for; the last
// item is the fallback whatever its unit. With units 100, 50 and 10, wanting 60 gives index 1,
// while wanting 50 or 5 gives index 2.
int ItemsSearch::UsableItems::GetStartItem(std::uint32_t wantedQuantity, bool toBuy,
                                           std::int64_t goldLeft) const {
    if (chain.empty()) {
        Log::Warning("ItemsArranger: a start item asked of an empty state");
        return -1;
    }
    const int last = static_cast<int>(chain.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const ItemState& s = chain[static_cast<std::size_t>(i)];
        if (s.Quanity >= wantedQuantity || (toBuy && goldLeft < s.GoldCost)) continue;
        return i;
    }
    const ItemState& smallest = chain.back();
    return !toBuy || goldLeft >= smallest.GoldCost ? last : -1;
}

// Works on a copy because SolveAmount goes on trying other items against the state it holds.
ItemsSearch::UsableItems ItemsSearch::UsableItems::Consume(std::int32_t itemId,
                                                           std::uint32_t amount) const {
    UsableItems next = *this;
    const auto it = std::find_if(next.chain.begin(), next.chain.end(),
                                 [itemId](const ItemState& s) { return s.ItemId == itemId; });
    if (it == next.chain.end()) {
        Log::Warning("ItemsArranger: item {} is not in the state", itemId);
        return next;
    }
    // Erasing on equality as well drops the link once it reaches 0, and the unsigned subtraction
    // below cannot wrap.
    if (amount >= it->AmountLeft)
        next.chain.erase(it);
    else
        it->AmountLeft -= amount;
    return next;
}

const ItemsSearch::ItemState* ItemsSearch::UsableItems::Find(std::int32_t itemId) const {
    for (const ItemState& s : chain)
        if (s.ItemId == itemId) return &s;
    return nullptr;
}

// --- candidates

ItemsSearch::Arrangement ItemsSearch::Arrangement::AddStep(Step newStep,
                                                           std::uint32_t unitPrice) const {
    Arrangement next;
    next.Steps = Steps;
    const auto it = std::find_if(next.Steps.begin(), next.Steps.end(),
                                 [&](const Step& s) { return s.ItemId == newStep.ItemId; });
    if (it != next.Steps.end())
        it->AmountUsed += newStep.AmountUsed;
    else
        next.Steps.push_back(newStep);
    // The order by id makes the path irrelevant: item 7 then 3 gives the same steps as 3 then 7,
    // so AddArrangement recognises the duplicate.
    std::stable_sort(next.Steps.begin(), next.Steps.end(),
                     [](const Step& a, const Step& b) { return a.ItemId < b.ItemId; });
    next.TotalPrice = TotalPrice + unitPrice * newStep.AmountUsed;
    return next;
}

// Wanting 100 with 2 items that give 125: 25 / 100 x 200 is 50, plus 2 makes 52. An exact cover
// weighs just its item count. Units come from the initial state because Consume drops used-up
// items from later ones.
std::int32_t ItemsSearch::Arrangement::GetWeight(const UsableItems& initialItems,
                                                 std::uint32_t wantedAmount) {
    std::uint32_t total = 0;
    std::uint32_t used = 0;
    for (const Step& step : Steps) {
        const ItemState* state = initialItems.Find(step.ItemId);
        total += (state ? state->Quanity : 0) * step.AmountUsed;
        used += step.AmountUsed;
    }
    TotalQuantity = total;
    if (wantedAmount == 0) return kMaxWeight;
    // Wrapped: a candidate short by s gives 2^32 - s. Single precision, one operation per
    // statement, so nothing is fused or widened.
    const std::uint32_t diff = total - wantedAmount;
    float weight = static_cast<float>(diff);
    weight = weight / static_cast<float>(wantedAmount);
    weight = weight * 200.0f;
    weight = weight + static_cast<float>(used);
    // With 100 wanted, every candidate that falls short passes 2^31 and gets this same weight, so
    // insertion order decides among them.
    if (!(weight < 2147483648.0f)) return kMaxWeight;
    return static_cast<std::int32_t>(weight);
}

// Different arrangements may share a hash; AddArrangement compares the steps of each match, so a
// collision costs time and does not lose a candidate.
std::size_t ItemsSearch::Arrangement::Hash() const {
    std::uint64_t sum = 0;
    for (const Step& step : Steps) {
        const std::uint32_t mixed = static_cast<std::uint32_t>(step.ItemId) * 2654435761u ^
                                    step.AmountUsed * 40503u;
        sum += mixed & 0x1FFFFFFu;  // small enough that any real step count never overflows
    }
    return sum > static_cast<std::uint64_t>(kMaxWeight) ? static_cast<std::size_t>(kMaxWeight)
                                                       : static_cast<std::size_t>(sum);
}

// `isBuy` decides whether prices are kept, while the sign of the gold given to GetArrangement
// selects buying, so the two must agree: without prices the buying loop gets a limit of 0 for each
// item.
std::unique_ptr<ItemsSearch> ItemsSearch::Create(const std::vector<std::shared_ptr<Item>>& items,
                                                 bool isBuy) {
    return std::make_unique<ItemsArranger>(items, isBuy);
}

// --- the search

ItemsArranger::ItemsArranger(const std::vector<std::shared_ptr<Item>>& items, bool isBuy)
    : initialItemsState_(UsableItems::FromGameItems(items, isBuy)) {}

ItemsSearch::Arrangement ItemsArranger::GetArrangement(std::uint32_t wantedQuantity,
                                                       std::int32_t maxGoldAmountToBuy) {
    wanted_amount_ = wantedQuantity;
    if (wantedQuantity == 0) {
        // Nothing is wanted: no candidate (an old set would be weighed against 0).
        arrangements_.clear();
        known_.clear();
        return {};
    }
    Compute(maxGoldAmountToBuy);
    std::size_t best = arrangements_.size();
    std::int32_t bestWeight = 0;
    for (std::size_t i = 0; i < arrangements_.size(); ++i) {
        const std::int32_t weight = arrangements_[i].GetWeight(initialItemsState_, wantedQuantity);
        // `best` equal to the size means nothing is chosen yet; the strict comparison keeps the
        // earliest of equal weights.
        if (best == arrangements_.size() || weight < bestWeight) {
            best = i;
            bestWeight = weight;
        }
    }
    return best < arrangements_.size() ? arrangements_[best] : Arrangement{};
}

// Leaves min_weight_ alone, since AddArrangement restarts it with the first candidate of a run.
void ItemsArranger::Compute(std::int32_t maxGoldAmountToBuy) {
    if (wanted_amount_ == 0) return;
    arrangements_.clear();
    known_.clear();
    solveRuns_ = 0;
    nodes_ = 0;
    SolveAmount(wanted_amount_, initialItemsState_, Arrangement{}, maxGoldAmountToBuy);
}

bool ItemsArranger::SolveAmount(std::uint32_t wantedQuantity, const UsableItems& currentItemsState,
                                const Arrangement& currentArrangement,
                                std::int32_t maxGoldQuantity) {
    ++nodes_;
    const bool buying = maxGoldQuantity >= 0;
    if (wantedQuantity == 0 || currentItemsState.Empty()) {
        AddArrangement(currentArrangement);
        return CanContinue();
    }
    // Taken in 64 bits because the price is unsigned: in 32-bit arithmetic a shortfall would wrap
    // into a huge budget.
    const std::int64_t goldLeft =
        static_cast<std::int64_t>(maxGoldQuantity) - currentArrangement.TotalPrice;
    const int start = currentItemsState.GetStartItem(wantedQuantity, buying, goldLeft);
    // The chain is not empty here, so the gold left pays for no start item; what was bought so far
    // becomes a candidate.
    if (start < 0) {
        AddArrangement(currentArrangement);
        return CanContinue();
    }
    const std::vector<ItemState>& chain = currentItemsState.chain;
    const ItemState& startItem = chain[static_cast<std::size_t>(start)];
    std::size_t from = static_cast<std::size_t>(start);
    // GetStartItem returns an earlier item only when its unit is below the wanted quantity, so
    // this holds only for the last item of the chain.
    if (wantedQuantity <= startItem.Quanity) {
        // One of the start item covers what is left.
        AddArrangement(currentArrangement.AddStep({startItem.ItemId, 1},
                                                  buying ? startItem.GoldCost : 0));
        if (wantedQuantity == startItem.Quanity) return CanContinue();
        if (!CanContinue()) return false;
        if (from + 1 >= chain.size()) return true;
        ++from;
    }
    bool skipped = false;
    // Each turn is a separate branch that begins with another item and leaves the remainder to the
    // next level. Wanting 130 with a unit of 50, 5 in stock take 2 and leave 30; 1 in stock takes
    // 1 and leaves 80.
    for (std::size_t i = from; i < chain.size(); ++i) {
        const ItemState& item = chain[i];
        const std::uint32_t byWanted = item.Quanity != 0 ? wantedQuantity / item.Quanity : 0;
        std::int64_t limit = item.AmountLeft;
        if (buying) {
            const ItemState* initial = initialItemsState_.Find(item.ItemId);
            const std::uint32_t price = initial ? initial->GoldCost : 0;
            // The price is a divisor, so an item priced 0 gets limit 0 and is passed over.
            limit = price != 0 ? (static_cast<std::int64_t>(maxGoldQuantity) -
                                  currentArrangement.TotalPrice) /
                                     price
                               : 0;
        }
        std::uint32_t amount =
            ToUnsigned(std::min(static_cast<float>(byWanted), static_cast<float>(limit)));
        // Single precision rounds above 2^24; never past what is wanted, owned or paid for.
        amount = std::min(amount, std::min(byWanted, ClampToUnsigned(limit)));
        if (amount == 0) {
            skipped = true;
            continue;
        }
        // Cannot wrap, as `amount` is at most the whole units that fit. Both factors are at least
        // 1 here, so the remainder shrinks on each level and the recursion ends.
        const std::uint32_t rest = wantedQuantity - amount * item.Quanity;
        const Arrangement next =
            currentArrangement.AddStep({item.ItemId, amount}, buying ? item.GoldCost : 0);
        // Buying hands on the same state, since stock does not limit a purchase; the growing price
        // in `next` is what uses up the budget.
        const bool goOn =
            buying ? SolveAmount(rest, currentItemsState, next, maxGoldQuantity)
                   : SolveAmount(rest, currentItemsState.Consume(item.ItemId, amount), next, -1);
        if (!goOn) return false;
    }
    if (buying && skipped) {
        // What the gold reached so far, even when it falls short.
        AddArrangement(currentArrangement);
        if (!CanContinue()) return false;
    }
    return true;
}

std::int32_t ItemsArranger::AddArrangement(Arrangement newArrangement) {
    // Keeps a search that could use no item from recording an empty candidate.
    if (newArrangement.Steps.empty()) return -1;
    const std::size_t hash = newArrangement.Hash();
    const auto [first, last] = known_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (arrangements_[it->second] == newArrangement) return -1;
    const std::int32_t weight = newArrangement.GetWeight(initialItemsState_, wanted_amount_);
    newArrangement.TotalWeight = weight;
    // Raised to the largest weight seen, so a low value tells CanContinue that all the candidates
    // are light.
    if (arrangements_.empty() || min_weight_ < weight) min_weight_ = weight;
    // The index is the size before the push, so this has to come before push_back.
    known_.emplace(hash, arrangements_.size());
    arrangements_.push_back(std::move(newArrangement));
    return weight;
}

// Not a plain query: each call uses up one check, even after a duplicate was turned away, which
// bounds searches that keep meeting known combinations.
bool ItemsArranger::CanContinue() {
    const std::int32_t taken = solveRuns_++;
    if (taken > kMaxChecks) return false;
    if (arrangements_.size() > kEarlyEnd && min_weight_ < kLightWeight) return false;
    return arrangements_.size() < kMaxCandidates;
}

}  // namespace zolt
