// `UIAllianceQuests`: the alliance quests window (see TimedQuestWindow.h);
// `UIWindows.allianceQuests` is its page of the quests window.
#pragma once

#include "quests/TimedQuestWindow.h"
#include "quests/UIAllianceQuestItem.h"

namespace zolt {

class UIAllianceQuests final
    : public UITimedQuests<quests::AllianceQuestKind, UIAllianceQuestItem> {
public:
    void UpdateAllianceQuests() { UpdateQuests(); }
};

}  // namespace zolt
