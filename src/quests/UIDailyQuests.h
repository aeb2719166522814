// `UIDailyQuests`: the daily quests window (see TimedQuestWindow.h); `UIWindows.dailyQuests` is
// its page of the quests window.
#pragma once

#include "quests/TimedQuestWindow.h"
#include "quests/UIDailyQuestItem.h"

namespace zolt {

class UIDailyQuests final : public UITimedQuests<quests::DailyQuestKind, UIDailyQuestItem> {
public:
    void UpdateDailyQuests() { UpdateQuests(); }
};

}  // namespace zolt
