/*
 * QueueTimer takes the node; the constructor's body adds only the description.
 */
#include "quests/AllianceQuestTimer.h"

#include "ui/ScriptLocalization.h"

namespace zolt {

AllianceQuestTimer::AllianceQuestTimer(const engine::Json& node) : QueueTimer(node) {
    SetDescription(ScriptLocalization::AllianceQuest());
}

}  // namespace zolt
