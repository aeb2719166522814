// What the refresh pushes of the two hero upgrades share. Main thread, like the handlers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}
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

}  // namespace heroes
}  // namespace zolt
