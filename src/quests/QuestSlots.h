// `QuestSlots`: fills the hub's slots (core/SocialHooks.h, core/ProfileHooks.h) that the quests
// answer, when the game starts: the quests button's tick, and the VIP part of
// `GameManager.UpdateVIPInterface` (the VIP badge through `QuestHooks::UpdateVipScreenIndicator`,
// then the tick when the VIP level completes quests by itself). Main thread only.
#pragma once

namespace zolt {

class QuestSlots {
public:
    static void Install();
};

}  // namespace zolt
