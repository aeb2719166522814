// `UIGameEventAllianceParticipation`: the event window's block that invites the player to take
// part in the alliance event; it has nothing to fill and takes its widget's height. Main thread
// only.
#pragma once

#include "quests/UIGameEventBlock.h"

namespace zolt {

class UIGameEventAllianceParticipation : public UIGameEventBlock {};

}  // namespace zolt
