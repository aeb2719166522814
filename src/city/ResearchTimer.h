// `ResearchTimer`: the running research, kept in `Game.ResearchTimer` and shown by the research
// row of the queue and of the requirements window. Built from the research timer object of the
// research refresh push: the base reads "time_left" and "real_time"; "type" (the research id)
// and "level" are read as bytes (0 when absent or beyond a byte).
//
// Main thread, like the model (the base's time fields are atomics of their own).
#pragma once

#include "core/QueueTimer.h"

#include <cstdint>

namespace zolt {

class ResearchTimer : public QueueTimer {
public:
    explicit ResearchTimer(const engine::Json& node);

    std::uint8_t TypeId() const { return m_TypeId; }
    std::uint8_t Level() const { return m_Level; }

private:
    std::uint8_t m_TypeId = 0;
    std::uint8_t m_Level = 0;
};

}  // namespace zolt
