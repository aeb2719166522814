// `MarchPushes`: the four pushes of the player's own marches and gatherings, which the map's push
// table hands on (MapHooks): "onRefreshMarch" (a march started, changed or ended: a time left
// above 0 lists it, anything else ends it), "onStartGathering", "onFinishGathering" {"gatheringId"}
// and "onFinishAttack" {"winner", "attacker", "defender"}. Each runs on the main thread, as the
// inbox hands it over, and changes the hub's lists and the timers at once; what it hands to
// `GameManager.ScheduleTask` is window work only (a redraw, the city's red flash), so a full queue
// loses no march. A message that is not an object is dropped with one line; a missing key reads
// 0 or empty; "attacker" and "defender" that are not objects with members read as absent.
#pragma once

#include "engine/Json.h"
#include "services/MetricsManagerHandler.h"

#include <cstdint>
#include <optional>

namespace zolt {

class MarchPushes {
public:
    static void OnRefreshMarch(const engine::Json& message);
    static void OnStartGathering(const engine::Json& message);
    static void OnFinishGathering(const engine::Json& message);
    static void OnFinishAttack(const engine::Json& message);

    // The player's part in a finished attack: the side and its result, none when the player is
    // on neither side.
    struct AttackOutcome {
        enum class Side { Attacker, Defender };
        Side side;
        MetricsManagerHandler::AttackResult result;
        std::int32_t troopsLost = 0;
        std::int32_t powerLost = 0;
        bool operator==(const AttackOutcome&) const = default;
    };
    static std::optional<AttackOutcome> OutcomeFor(const engine::Json& message,
                                                   std::int64_t userId);

    // The red flash of the city's background, played 3 times (nothing without the background).
    static void FlashCityBackground();
};

}  // namespace zolt
