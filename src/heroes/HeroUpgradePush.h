// What the two hero item families' hub operations share: the refresh push of a running upgrade
// and the reading of a chest's pieces. Main thread, like the handlers.
#pragma once

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

class GameManager;
class QueueTimer;

namespace heroes {

// A running hero upgrade's refresh {"time_left", "real_time", "helps_requested",
// "helps_received"}: the player's help entry of `type` merged (its redraw queued in the hub's
// help-requests refresh slot) and the held timer moved at once, each time 1 when absent; a timer
// that has run out queues the return to the first window. Without a held timer (`timer` null)
// only the help entry changes (logged).
void RefreshHeroTimer(GameManager& hub, std::string_view type, QueueTimer* timer,
                      std::optional<std::int32_t> level, const engine::Json& message);

// A chest's array {"id", "amount"}: each element whose "id" names a row of `catalogue` (the
// first with that `Id`), as (row, amount) in the array's order; other elements are skipped, an
// unknown id or a negative amount logged under `what`.
template <class Definition, class Catalogue>
std::vector<std::pair<std::shared_ptr<const Definition>, std::int32_t>> ChestPieces(
    const engine::Json& data, const Catalogue& catalogue, std::int32_t Definition::*Id,
    std::string_view what) {
    std::vector<std::pair<std::shared_ptr<const Definition>, std::int32_t>> pieces;
    for (const engine::Json& element : data.Elements()) {
        if (!element.IsObject()) continue;
        const auto id = GetField<std::int32_t>(element, "id");
        std::shared_ptr<const Definition> row;
        for (const auto& candidate : catalogue)
            if (candidate && (*candidate).*Id == id) {
                row = candidate;
                break;
            }
        if (!row) {
            engine::Log::Warning("{} chest: {} is not in the catalogue; skipped", what, id);
            continue;
        }
        const auto amount = GetField<std::int32_t>(element, "amount");
        if (amount < 0) {
            engine::Log::Warning("{} chest: {} comes with {} copies; skipped", what, id, amount);
            continue;
        }
        pieces.emplace_back(std::move(row), amount);
    }
    return pieces;
}

}  // namespace heroes
}  // namespace zolt
