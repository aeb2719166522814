// `UIVipQuests`: the VIP quests window (see TimedQuestWindow.h); `UIWindows.vipQuests` is its
// page of the quests window.
#pragma once

#include "quests/TimedQuestWindow.h"
#include "quests/UIVipQuestItem.h"

namespace zolt {

class UIVipQuests final : public UITimedQuests<quests::VipQuestKind, UIVipQuestItem> {
public:
    void UpdateVipQuests() { UpdateQuests(); }
};

}  // namespace zolt
