// `MarchRecallOffer`: how the march windows call one of the player's marches home. With an owned
// recall item the shared confirmation dialog asks first; without one the store's recall item is
// offered to buy and use at once, after the gold check (which shows its own dialog when the gold
// falls short). Either dialog replaces the open modals; without an item anywhere nothing happens.
// Main thread only.
#pragma once

#include <cstdint>

namespace zolt {

class MarchRecallOffer {
public:
    // Which gold check stands before the store's item: the marches menu's (the not-enough-gold
    // modal) or the march details' (the confirmation dialog with the way to the store).
    enum class GoldCheck { Modal, Dialog };

    static void Offer(std::uint64_t marchId, GoldCheck check);
};

}  // namespace zolt
