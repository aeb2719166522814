/*
 * Works out the time left once, at construction, from the rally's minutes and the server clock,
 * and finds a timer to end early through the rally that each timer keeps.
 */
#include "marches/StartRallyTimer.h"

#include "data/Utils.h"
#include "marches/Rally.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace zolt {

StartRallyTimer::StartRallyTimer(std::shared_ptr<Rally> rally) : ActiveRally(std::move(rally)) {
    SetDescription(std::string("Rally starts in"));
    if (!ActiveRally) {
        SetTimeLeft(0);
        return;
    }
    // Widened before the multiplication, so large minutes do not overflow 32 bits. For 10 minutes
    // with 45 seconds passed, 600 - 45 = 555 are left; a rally past its start gives a negative
    // number.
    const std::int64_t length = static_cast<std::int64_t>(ActiveRally->Minutes) * 60;
    const std::int64_t passed =
        std::chrono::duration_cast<std::chrono::seconds>(Utils::ServerNow() - ActiveRally->InitTime)
            .count();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    SetTimeLeft(static_cast<std::int32_t>(std::clamp(length - passed, kMin, kMax)));
    SetRealTime(static_cast<std::int32_t>(std::min(length, kMax)));
}

bool StartRallyTimer::EndTimerOf(std::vector<std::shared_ptr<StartRallyTimer>>& timers,
                                 std::uint32_t rallyID) {
    const auto timer = std::find_if(timers.begin(), timers.end(), [rallyID](const auto& t) {
        return t && t->ActiveRally && t->ActiveRally->ID == rallyID;
    });
    if (timer == timers.end()) return false;
    // This copy keeps the timer alive: `erase` drops the list's pointer, which may be the last
    // one, and invalidates the iterator.
    const std::shared_ptr<StartRallyTimer> ended = *timer;
    timers.erase(timer);
    ended->SetTimeLeft(0);
    return true;
}

}  // namespace zolt
