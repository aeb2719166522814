/*
 * Passes the timer node to `QueueTimer`, then sets the bar's description.
 */
#include "quests/VipQuestTimer.h"

#include "ui/ScriptLocalization.h"

namespace zolt {

VipQuestTimer::VipQuestTimer(const engine::Json& node) : QueueTimer(node) {
    SetDescription(ScriptLocalization::VipQuest());
}

}  // namespace zolt
