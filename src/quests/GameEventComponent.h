// `GameEventComponent`: one scoring part of a running game event (the player's, the alliance's,
// or either side of a kingdom-against-kingdom event): its points so far, the ranking prizes by
// place and the point tiers. It keeps the object it was built from, so the prize lists are read
// from it afterwards (`AddTopPrizes`, `AddRewards`), in the server's key order. The points are
// written again by the event-point pushes. A plain value; main thread, like the model.
#pragma once

#include "engine/Json.h"
#include "quests/GameEventPrize.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class GameEventComponent {
public:
    // `json` is the part's object of a shared document (aliasing it); "points" (0 when absent).
    explicit GameEventComponent(engine::JsonPtr json);

    // Each (place, prize array) pair of the object under `key`; nothing when it is absent. A
    // value that is not an array is left out (logged).
    void AddTopPrizes(std::string_view key);
    // Each value of the object under `key` as one tier, in order; nothing when it is absent.
    void AddRewards(std::string_view key);

    std::int64_t Points = 0;
    // Place (or range of places) as the server writes it, to its prize array.
    std::vector<std::pair<std::string, engine::JsonPtr>> TopPrizes;
    std::vector<GameEventPrize> Rewards;

private:
    engine::JsonPtr json_;
};

}  // namespace zolt
