/*
 * Hands the timer object to QueueTimer, then sets the translated bar text.
 */
#include "quests/DailyQuestTimer.h"

#include "ui/ScriptLocalization.h"

namespace zolt {

DailyQuestTimer::DailyQuestTimer(const engine::Json& node) : QueueTimer(node) {
    SetDescription(ScriptLocalization::DailyQuest());
}

}  // namespace zolt
