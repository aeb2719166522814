// `HealTroopsTimer`: the running healing of wounded troops in the hospital (`Game.HealTimer`),
// which the model's reset keeps across logins. This is the timer as the model holds it, a
// `QueueTimer` of the healing push's seconds left; the city subsystem adds its help counts,
// description and type words in this class.
#pragma once

#include "core/QueueTimer.h"

namespace zolt {

class HealTroopsTimer : public QueueTimer {
public:
    using QueueTimer::QueueTimer;
};

}  // namespace zolt
