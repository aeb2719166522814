/*
 * Plays the game's music and effects through two audio sources and keeps their on/off switches in
 * the preferences. `Instance` makes the player on first use, from `Template` if one is set and
 * otherwise with `BuildDefault`, and `Awake` registers it. `Start` applies the stored switches and
 * begins the loading music; `PlayInGameMusic` later fades over to the other track. The switches
 * act on the sources' enabled state, so the play methods themselves don't ask for them.
 */
#include "services/SoundManager.h"

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zolt {

namespace {

// Searches the active scene for the object the player should hang under; the root itself may be
// the match. Inactive roots and matches are passed over. Null means the player is made without a
// parent.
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

// The role's sound from data/sounds; a missing or unreadable file gives a silent clip of that
// name (logged), so the role still plays.
engine::AudioClip Clip(std::string name) {
    const auto file = engine::Device::StreamingDataPath() / "sounds" / (name + ".wav");
    // The path is built before `name` is moved from, and the move happens only on returning, so
    // the warning below can still print the name.
    if (auto clip = engine::AudioClip::LoadWav(file)) return {std::move(name), clip->length};
    engine::Log::Warning("SoundManager: no sound for {} at '{}'; it plays silence", name,
                         file.string());
    return engine::AudioClip{std::move(name), 0};
}

// Three cases read as on: no stored value, the word "true" and, with a warning, a text that is
// neither word. Only "false" in whatever case reads as off.
bool ReadSwitch(std::string_view key) {
    if (!engine::Preferences::HasKey(key)) return true;
    std::string text = engine::Preferences::GetString(key);
    // Case must not matter, because `Start` stores "true" while `WriteSwitch` stores "True". The
    // `unsigned char` parameter is needed since `std::tolower` is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    engine::Log::Warning("SoundManager: preference {} holds no switch; it reads as on", key);
    return true;
}

void WriteSwitch(std::string_view key, bool on) {
    engine::Preferences::SetString(key, on ? "True" : "False");
    // Saved at once, so a switch doesn't wait for some later save to be kept.
    engine::Preferences::Save();
}

// The built-in player: music and effects sources, and one clip per role named after it.
engine::GameObject* BuildDefault(engine::GameObject* parent) {
    engine::GameObject& object =
        engine::GameObject::Create(std::string(SoundManager::kTemplateName), parent);
    auto* music = object.AddChild("Music").AddComponent<engine::AudioSource>();
    // Music repeats until it is stopped or replaced; the effects source gets no loop.
    music->SetLoop(true);
    auto* effects = object.AddChild("SFX").AddComponent<engine::AudioSource>();
    // Sources and clips are filled in after the component is added, so `Awake` must not rely on
    // them; `Start`, which does, has to run after this function.
    SoundManager* player = object.AddComponent<SoundManager>();
    if (!player) return &object;
    player->audioSourceMusic = music;
    player->audioSourceSFX = effects;
    player->loadingGameMusic = Clip("loadingGameMusic");
    player->inGameMusic = Clip("inGameMusic");
    player->tapSound = Clip("tapSound");
    player->attackMarchSound = Clip("attackMarchSound");
    player->gatherMarchSound = Clip("gatherMarchSound");
    player->ongoingAttackSound = Clip("ongoingAttackSound");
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
    // With no application running nothing can be made. Callers must be ready for null here and
    // when the template yields no player.
    if (!engine::App::TryCurrent()) return nullptr;
    engine::GameObject* parent = FindParent();
    engine::GameObject* made = Template ? Template(parent) : BuildDefault(parent);
    // Normally `Awake` has set `m_Instance` during the making, and this is skipped.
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
    // The player that woke last is the registered one.
    m_Instance = this;
}

void SoundManager::OnDestroy() {
    // The comparison keeps an earlier player's end from removing a later one's registration.
    if (m_Instance == this) m_Instance = nullptr;
}

void SoundManager::Start() {
    // Kept over scene loads when it stands alone; under the hub's object it lives as the hub does.
    if (!gameObject().parent()) engine::Object::DontDestroyOnLoad(&gameObject());
    // Fills in just the keys that are absent, so a player's stored choice survives each start.
    for (std::string_view key : {kMusicKey, kSFXKey})
        if (!engine::Preferences::HasKey(key)) engine::Preferences::SetString(key, "true");
    engine::Preferences::Save();
    // The switches are applied before the loading music, because `PlayLoadingMusic` doesn't look
    // at them and depends on the source being enabled or disabled already.
    SetGameMusicState(IsGameMusicOn());
    SetGameSFXState(IsGameSFXOn());
    PlayLoadingMusic();
}

bool SoundManager::IsGameMusicOn() const {
    return ReadSwitch(kMusicKey);
}

void SoundManager::SetIsGameMusicOn(bool on) {
    WriteSwitch(kMusicKey, on);
    // Storing alone changes nothing audible; this applies the choice to the source now.
    SetGameMusicState(on);
}

bool SoundManager::IsGameSFXOn() const {
    return ReadSwitch(kSFXKey);
}

void SoundManager::SetIsGameSFXOn(bool on) {
    WriteSwitch(kSFXKey, on);
    SetGameSFXState(on);
}

// Enables before playing and stops before disabling, so `Play` and `Stop` both meet an enabled
// source. Switching on plays whichever clip was set last.
void SoundManager::SetGameMusicState(bool enabled) {
    engine::AudioSource* music = audioSourceMusic.get();
    if (!music) return;
    if (enabled) {
        music->SetEnabled(true);
        music->Play();
    } else {
        music->Stop();
        music->SetEnabled(false);
    }
}

void SoundManager::SetGameSFXState(bool enabled) {
    engine::AudioSource* effects = audioSourceSFX.get();
    if (!effects) return;
    // Nothing is started again when effects come back on, since each effect is played singly on
    // request.
    if (!enabled) effects->Stop();
    effects->SetEnabled(enabled);
}

void SoundManager::PlayLoadingMusic() {
    engine::AudioSource* music = audioSourceMusic.get();
    if (!music) return;
    music->SetClip(loadingGameMusic);
    music->Play();
}

void SoundManager::PlayInGameMusic() {
    if (audioSourceMusic) StartRoutine(FadeToInGameMusic());
}

// Lowers the volume step by step to zero, swaps the clip while it is silent, then climbs back to
// the volume found at the start. If `kFadeStep` were 0.25, a volume of 0.5 would go 0.25, 0, then
// 0.25, 0.5. A starting volume of 0 skips both loops: the clip changes at once and stays at 0.
engine::Routine SoundManager::FadeToInGameMusic() {
    const float earlier = audioSourceMusic ? audioSourceMusic->volume() : 0.0f;
    // The source is tested again on each pass because it can disappear during the wait.
    while (audioSourceMusic && audioSourceMusic->volume() > 0) {
        audioSourceMusic->SetVolume(audioSourceMusic->volume() - kFadeStep);
        co_await engine::Seconds(kFadeWait);
    }
    if (!audioSourceMusic) co_return;
    audioSourceMusic->SetClip(inGameMusic);
    audioSourceMusic->Play();
    while (audioSourceMusic && audioSourceMusic->volume() < earlier) {
        // The cap stops the last step from overshooting: from 0.4 with a step of 0.2 and an
        // earlier volume of 0.5, it sets 0.5, not 0.6. Reaching `earlier` exactly also ends the
        // loop.
        audioSourceMusic->SetVolume(std::min(audioSourceMusic->volume() + kFadeStep, earlier));
        co_await engine::Seconds(kFadeWait);
    }
}

// The named effect methods below all come through here, so a missing effects source makes them do
// nothing.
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
