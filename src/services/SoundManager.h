// `SoundManager`: the client's one sound player. It owns an effects source and a music source of
// the engine (children "SFX" and "Music" of its object) and one clip per sound role, and plays a
// role's clip once on the effects source, on top of whatever already sounds, whenever another
// part of the client asks for that role. Without an effects source every effect does nothing;
// a switched-off source (effects off) makes no sound. Music: the loading clip from start-up, then
// a cross-fade to the in-game clip each time the game scene's hub starts (`PlayInGameMusic`);
// without a music source every music operation does nothing.
//
// The two switches live in the preferences as text: "isGameMusicOn" and "isGameSFXOn", written
// "true" at the first start on a device, then "True" or "False" by the setters; read back
// case-insensitively, a missing key (or one holding no boolean text, logged) reading as on.
// Switching off stops and disables the source (cutting what it sounds); switching the music on
// restarts the music source's current clip from its beginning. The built-in player's clips are
// the sounds of data/sounds, one file per role named after it ("tapSound.wav", ...).
//
// `Instance` gives the registered player; with none it builds one from `Template` as a child of
// the scene object "_Game Manager" (at the root of the active scene when there is none), which
// registers itself at once, so the next call gives the same player. Without a running App there
// is no scene to hold it and `Instance` is null. The player registers when it wakes and clears the
// registration when it goes (with its scene).
//
// Main thread only, like every scene object.
#pragma once

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>
#include <string_view>

namespace zolt {

class SoundManager : public engine::Component {
public:
    // The scene object the player is made under.
    static constexpr std::string_view kParentName = "_Game Manager";
    // The name of the template and of the object it makes.
    static constexpr std::string_view kTemplateName = "_SoundManager";

    // The registered player, made from `Template` on first use; null without a running App.
    static SoundManager* Instance();
    // What `Instance` builds under the given parent (null: at the active scene's root): an object
    // carrying a `SoundManager` with its sources and clips (the scene's content may replace it).
    // Empty: the built-in one, whose clips are named after their roles ("tapSound", ...).
    static inline std::function<engine::GameObject*(engine::GameObject* parent)> Template;

    ~SoundManager() override;

    engine::Ref<engine::AudioSource> audioSourceMusic;
    engine::Ref<engine::AudioSource> audioSourceSFX;

    engine::AudioClip loadingGameMusic;
    engine::AudioClip inGameMusic;
    engine::AudioClip tapSound;
    engine::AudioClip attackMarchSound;
    engine::AudioClip gatherMarchSound;
    engine::AudioClip ongoingAttackSound;
    engine::AudioClip scoutingSound;
    engine::AudioClip mailSound;
    engine::AudioClip completeActionSound;
    engine::AudioClip notificationSound;
    engine::AudioClip rewardSound;
    engine::AudioClip taskCompletionSound;
    engine::AudioClip skillPointSound;
    engine::AudioClip speedupSound;
    engine::AudioClip startBuildingSound;
    engine::AudioClip storeAccessSound;
    engine::AudioClip troopTrainingSound;

    static constexpr std::string_view kMusicKey = "isGameMusicOn";
    static constexpr std::string_view kSFXKey = "isGameSFXOn";
    // The fade's step of volume and its wait between steps.
    static constexpr float kFadeStep = 0.02f;
    static constexpr double kFadeWait = 0.03;

    bool IsGameMusicOn() const;
    // Stores the switch, saves the preferences at once and applies it.
    void SetIsGameMusicOn(bool on);
    bool IsGameSFXOn() const;
    void SetIsGameSFXOn(bool on);
    void SetGameMusicState(bool enabled);
    void SetGameSFXState(bool enabled);

    void PlayLoadingMusic();
    // Starts the cross-fade to `inGameMusic` on this player's object.
    void PlayInGameMusic();

    // Each plays its role's clip once on the effects source.
    void PlayTapSound();
    void PlayAttackMarchSound();
    void PlayStartBuildingSound();
    void PlayCompleteActionSound();
    void PlayNotificationSound();
    void PlayRewardSound();
    void PlayTaskCompletionSound();
    void PlayScoutingSound();
    void PlaySkillPointSound();
    void PlaySpeedupSound();
    void PlayStoreAccessSound();
    void PlayTroopsTrainingSound();
    void PlayMailSound();
    void PlayGatherMarchSound();
    void PlayOngoingAttackSound();

protected:
    void Awake() override;
    // Once per run: kept over scene loads, the switches created and applied, the loading music.
    void Start() override;
    void OnDestroy() override;

private:
    void PlayEffect(const engine::AudioClip& clip);
    engine::Routine FadeToInGameMusic();

    static inline SoundManager* m_Instance = nullptr;
};

}  // namespace zolt
