// `QuestSlots`: fills the hub's slots (core/SocialHooks.h) that the quests answer, when the game
// starts: the quests button's tick. Main thread only.
#pragma once

namespace zolt {

class QuestSlots {
public:
    static void Install();
};

}  // namespace zolt
