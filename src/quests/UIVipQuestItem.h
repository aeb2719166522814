// `UIVipQuestItem`: one row of the VIP quests window (see TimedQuestWindow.h).
#pragma once

#include "quests/TimedQuestWindow.h"

namespace zolt {

class UIVipQuestItem final : public UITimedQuestItem<quests::VipQuestKind> {
public:
    void StartVipQuest() { StartQuest(); }
    void CollectVipQuest() { CollectQuest(); }
};

}  // namespace zolt
