// `UIDailyQuestItem`: one row of the daily quests window (see TimedQuestWindow.h).
#pragma once

#include "quests/TimedQuestWindow.h"

namespace zolt {

class UIDailyQuestItem final : public UITimedQuestItem<quests::DailyQuestKind> {
public:
    void StartDailyQuest() { StartQuest(); }
    void CollectDailyQuest() { CollectQuest(); }
};

}  // namespace zolt
