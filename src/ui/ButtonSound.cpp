/*
 * Turns a sound type into a pointer to a SoundManager member function first and asks for the
 * player only afterwards, so a type without a sound never reaches the player.
 */
#include "ui/ButtonSound.h"

#include "services/SoundManager.h"

namespace zolt {

void ButtonSound::Play(Type type) {
    using Sound = void (SoundManager::*)();
    // Stays null for None and also for a value outside the enum, because the switch has no
    // default; both then end at the null check after it.
    Sound sound = nullptr;
    switch (type) {
        case Type::None:
            break;
        case Type::Tap:
            sound = &SoundManager::PlayTapSound;
            break;
        case Type::AttackMarch:
            sound = &SoundManager::PlayAttackMarchSound;
            break;
        case Type::BuildingPlacement:
        case Type::StartBuilding:
            sound = &SoundManager::PlayStartBuildingSound;
            break;
        case Type::CompleteAction:
            sound = &SoundManager::PlayCompleteActionSound;
            break;
        case Type::Notification:
            sound = &SoundManager::PlayNotificationSound;
            break;
        case Type::Reward:
            sound = &SoundManager::PlayRewardSound;
            break;
        case Type::TaskCompletion:
            sound = &SoundManager::PlayTaskCompletionSound;
            break;
        case Type::Scouting:
            sound = &SoundManager::PlayScoutingSound;
            break;
        case Type::SkillPoint:
            sound = &SoundManager::PlaySkillPointSound;
            break;
        case Type::Speedup:
            sound = &SoundManager::PlaySpeedupSound;
            break;
        case Type::StoreAccess:
            sound = &SoundManager::PlayStoreAccessSound;
            break;
        case Type::TroopTraining:
            sound = &SoundManager::PlayTroopsTrainingSound;
            break;
        case Type::Mail:
            sound = &SoundManager::PlayMailSound;
            break;
        case Type::GatherMarch:
            sound = &SoundManager::PlayGatherMarchSound;
            break;
        case Type::OngoingAttack:
            sound = &SoundManager::PlayOngoingAttackSound;
            break;
    }
    if (!sound) return;
    // Without a player the click is silent. The parentheses around player->*sound are required,
    // because a function call binds more tightly than ->* does.
    if (SoundManager* player = SoundManager::Instance()) (player->*sound)();
}

}  // namespace zolt
