// `QueueType`: which free button of a queue bar a tutorial step waits for.
#pragma once

#include <cstdint>

namespace zolt {

enum class QueueType : std::int32_t { SpeedUp = 0, VideoAdd = 1 };

}  // namespace zolt
