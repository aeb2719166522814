// `AllianceQuestTimer`: the running alliance quest (`Game.AllianceQuestTimer`), shown as a bar in
// the city's timer queue. A `QueueTimer` of the server's seconds left and full length; its bar text
// is the term AllianceQuest, translated when the timer is built, and "allianceQuest" is its type
// for speed-ups, help and the rewarded video. Main thread, like the model.
#pragma once

#include "core/QueueTimer.h"

#include <string>

namespace zolt {

class AllianceQuestTimer : public QueueTimer {
public:
    // A timer object {"time_left", "real_time"}.
    explicit AllianceQuestTimer(const engine::Json& node);

    std::string GetStringType() const override { return "allianceQuest"; }
    std::string GetVideAdStringType() const override { return "allianceQuest"; }
};

}  // namespace zolt
