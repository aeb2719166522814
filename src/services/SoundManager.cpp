#include "services/SoundManager.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <string>

namespace zolt {

namespace {

engine::GameObject* FindParent() {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().rootObjects()) {
        if (!root->activeInHierarchy()) continue;
        if (root->name() == SoundManager::kParentName) return root;
        if (engine::GameObject* found = root->FindDescendant(SoundManager::kParentName);
            found && found->activeInHierarchy())
            return found;
    }
    return nullptr;
}

engine::AudioClip Clip(std::string name, double length = 1) {
    return engine::AudioClip{std::move(name), length};
}

// The built-in player: music and effects sources, and one clip per role named after it.
engine::GameObject* BuildDefault(engine::GameObject* parent) {
    engine::GameObject& object =
        engine::GameObject::Create(std::string(SoundManager::kTemplateName), parent);
    auto* music = object.AddChild("Music").AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    auto* effects = object.AddChild("SFX").AddComponent<engine::AudioSource>();
    SoundManager* player = object.AddComponent<SoundManager>();
    if (!player) return &object;
    player->audioSourceMusic = music;
    player->audioSourceSFX = effects;
    player->loadingGameMusic = Clip("loadingGameMusic", 120);
    player->inGameMusic = Clip("inGameMusic", 180);
    player->tapSound = Clip("tapSound", 0.2);
    player->attackMarchSound = Clip("attackMarchSound");
    player->gatherMarchSound = Clip("gatherMarchSound");
    player->ongoingAttackSound = Clip("ongoingAttackSound", 2);
    player->scoutingSound = Clip("scoutingSound");
    player->mailSound = Clip("mailSound");
    player->completeActionSound = Clip("completeActionSound");
    player->notificationSound = Clip("notificationSound");
    player->rewardSound = Clip("rewardSound");
    player->taskCompletionSound = Clip("taskCompletionSound");
    player->skillPointSound = Clip("skillPointSound");
    player->speedupSound = Clip("speedupSound");
    player->startBuildingSound = Clip("startBuildingSound");
    player->storeAccessSound = Clip("storeAccessSound");
    player->troopTrainingSound = Clip("troopTrainingSound");
    return &object;
}

}  // namespace

SoundManager* SoundManager::Instance() {
    if (m_Instance) return m_Instance;
    if (!engine::App::TryCurrent()) return nullptr;
    engine::GameObject* parent = FindParent();
    engine::GameObject* made = Template ? Template(parent) : BuildDefault(parent);
    if (!m_Instance && made) {
        // A template object made inactive has not woken: register what it carries.
        if (SoundManager* player = made->GetComponent<SoundManager>()) m_Instance = player;
    }
    if (!m_Instance) engine::Log::Error("SoundManager: the template gave no sound player");
    return m_Instance;
}

SoundManager::~SoundManager() {
    // A player freed without its OnDestroy (a silent teardown) leaves no registration behind.
    if (m_Instance == this) m_Instance = nullptr;
}

void SoundManager::Awake() {
    m_Instance = this;
}

void SoundManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void SoundManager::PlayEffect(const engine::AudioClip& clip) {
    if (engine::AudioSource* source = audioSourceSFX.get()) source->PlayOneShot(clip);
}

void SoundManager::PlayTapSound() {
    PlayEffect(tapSound);
}
void SoundManager::PlayAttackMarchSound() {
    PlayEffect(attackMarchSound);
}
void SoundManager::PlayStartBuildingSound() {
    PlayEffect(startBuildingSound);
}
void SoundManager::PlayCompleteActionSound() {
    PlayEffect(completeActionSound);
}
void SoundManager::PlayNotificationSound() {
    PlayEffect(notificationSound);
}
void SoundManager::PlayRewardSound() {
    PlayEffect(rewardSound);
}
void SoundManager::PlayTaskCompletionSound() {
    PlayEffect(taskCompletionSound);
}
void SoundManager::PlayScoutingSound() {
    PlayEffect(scoutingSound);
}
void SoundManager::PlaySkillPointSound() {
    PlayEffect(skillPointSound);
}
void SoundManager::PlaySpeedupSound() {
    PlayEffect(speedupSound);
}
void SoundManager::PlayStoreAccessSound() {
    PlayEffect(storeAccessSound);
}
void SoundManager::PlayTroopsTrainingSound() {
    PlayEffect(troopTrainingSound);
}
void SoundManager::PlayMailSound() {
    PlayEffect(mailSound);
}
void SoundManager::PlayGatherMarchSound() {
    PlayEffect(gatherMarchSound);
}
void SoundManager::PlayOngoingAttackSound() {
    PlayEffect(ongoingAttackSound);
}

}  // namespace zolt
