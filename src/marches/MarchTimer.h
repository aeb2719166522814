// `MarchTimer`: one of the player's own marches in the city's timer queue (`Game.MarchTimers`),
// at most one per march id: a later report of the march copies its time into the listed timer
// (`GameManager.SetMarchTimer`). Its bar text is made once, when it is built: "Rally advancing"
// for the rally's march, otherwise the term for the kind of march (ReturningTo, SendingResourceTo,
// Reinforcing or MarchingTo), a blank and the target's kingdom-local coordinates. Main thread.
#pragma once

#include "core/QueueTimer.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class MarchTimer : public QueueTimer {
public:
    // A march object: "time_left", "real_time", "id", "xFinish", "yFinish" ((0, 0) when
    // missing), "type" (0 when missing).
    explicit MarchTimer(const engine::Json& node);

    std::uint64_t MarchID() const { return m_MarchID; }
    std::int32_t MarchType() const { return m_MarchType; }
    engine::Vector2 DestinationCoord() const { return m_DestinationCoord; }

private:
    std::uint64_t m_MarchID = 0;
    engine::Vector2 m_DestinationCoord;
    std::int32_t m_MarchType = 0;
};

}  // namespace zolt
