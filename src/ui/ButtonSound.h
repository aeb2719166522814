// `ButtonSound`: a click on its object plays one of the game's sounds through the sound player
// (SoundManager); `None` plays nothing, and the building placement and the building start share the
// start-building sound. Main thread only.
#pragma once

#include "data/AutoClicker.h"
#include "engine/Component.h"
#include "engine/widgets/Events.h"

namespace zolt {

class ButtonSound : public engine::Component,
                    public engine::widgets::EventReceiver,
                    public OnClickHandler {
public:
    enum class Type {
        None = 0,
        Tap = 1,
        AttackMarch = 2,
        BuildingPlacement = 3,
        CompleteAction = 4,
        Notification = 5,
        Reward = 6,
        TaskCompletion = 7,
        Scouting = 8,
        SkillPoint = 9,
        Speedup = 10,
        StartBuilding = 11,
        StoreAccess = 12,
        TroopTraining = 13,
        Mail = 14,
        GatherMarch = 15,
        OngoingAttack = 16
    };

    Type soundType = Type::None;

    // Plays the sound of `type` (nothing for None or an unknown value).
    static void Play(Type type);
    void OnClick(const engine::widgets::PointerEvent&) override { Play(soundType); }
};

}  // namespace zolt
