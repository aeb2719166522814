// `UIAllianceQuestItem`: one row of the alliance quests window (see TimedQuestWindow.h).
#pragma once

#include "quests/TimedQuestWindow.h"

namespace zolt {

class UIAllianceQuestItem final : public UITimedQuestItem<quests::AllianceQuestKind> {
public:
    void StartAllianceQuest() { StartQuest(); }
    void CollectAllianceQuest() { CollectQuest(); }
};

}  // namespace zolt
