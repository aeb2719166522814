// The sound player: made once under the hub's object, one clip per role on the effects source,
// the music and effects switches in the preferences, the loading music and the fade to the
// in-game music.
#include "services/SoundManager.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/support/TempFolder.h"
#include "services/support/ServicesFixture.h"

#include <fstream>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using engine::Audio;

using engine::Preferences;

// The player comes into being at the first Instance() call, and its first frame reads the switches
// and starts the loading music. Tests that need only the effects therefore skip that frame, while
// those about music or stored switches go through Started(). What was played is read from the
// static record in Audio, which also keeps plays nobody could hear; Heard() leaves those out and
// CountPlayed() does not.
class SoundManagerTest : public ServicesTest {
protected:
    // The template is static, and the one set below captures a local variable by reference, so it
    // must not outlive its test.
    ~SoundManagerTest() override { SoundManager::Template = nullptr; }

    // The player made and started (its first frame run).
    SoundManager& Started() {
        SoundManager* player = SoundManager::Instance();
        EXPECT_NE(player, nullptr);
        Step();
        return *player;
    }
    // Plays of the clip that could be heard.
    static int Heard(std::string_view clip) {
        int heard = 0;
        for (const auto& play : Audio::Played())
            if (play.clip == clip && play.audible) ++heard;
        return heard;
    }
};

TEST_F(SoundManagerTest, IsMadeOnceUnderTheHubObjectOrAtTheRoot) {
    {
        // The hub object has to stand in the scene before Instance() is first called, since the
        // parent is looked up by this name when the player is made.
        engine::GameObject& hub = MakeObject(std::string(SoundManager::kParentName));
        SoundManager* player = SoundManager::Instance();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->gameObject().name(), "_SoundManager");
        EXPECT_EQ(player->gameObject().parent(), &hub);
        EXPECT_EQ(SoundManager::Instance(), player);
        // The second call gave back the same player and added no second child.
        EXPECT_EQ(hub.childCount(), 1u);
        // This destroys the player as well. The next Instance() call must notice that and make a
        // new one instead of returning the dead pointer.
        engine::Object::DestroyImmediate(&hub);
    }
    // Gone with its parent; without a hub object the next one stands at the scene's root.
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().parent(), nullptr);
}

TEST_F(SoundManagerTest, EachRolePlaysItsOwnClipOnceOnTheEffectsSource) {
    // Pairs a method with the clip it must play. The names do not always match:
    // PlayTroopsTrainingSound plays "troopTrainingSound".
    const std::vector<std::pair<void (SoundManager::*)(), std::string>> roles = {
        {&SoundManager::PlayTapSound, "tapSound"},
        {&SoundManager::PlayAttackMarchSound, "attackMarchSound"},
        {&SoundManager::PlayStartBuildingSound, "startBuildingSound"},
        {&SoundManager::PlayCompleteActionSound, "completeActionSound"},
        {&SoundManager::PlayNotificationSound, "notificationSound"},
        {&SoundManager::PlayRewardSound, "rewardSound"},
        {&SoundManager::PlayTaskCompletionSound, "taskCompletionSound"},
        {&SoundManager::PlayScoutingSound, "scoutingSound"},
        {&SoundManager::PlaySkillPointSound, "skillPointSound"},
        {&SoundManager::PlaySpeedupSound, "speedupSound"},
        {&SoundManager::PlayStoreAccessSound, "storeAccessSound"},
        {&SoundManager::PlayTroopsTrainingSound, "troopTrainingSound"},
        {&SoundManager::PlayMailSound, "mailSound"},
        {&SoundManager::PlayGatherMarchSound, "gatherMarchSound"},
        {&SoundManager::PlayOngoingAttackSound, "ongoingAttackSound"},
    };
    // No frame is run here, so the roles must work on a player that has not started yet, and no
    // loading music enters the record.
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    for (const auto& [play, clip] : roles) {
        SCOPED_TRACE(clip);
        Audio::ClearPlayed();
        (player->*play)();
        ASSERT_EQ(Audio::Played().size(), 1u);
        EXPECT_EQ(Audio::Played()[0].clip, clip);
        // A one-shot play does not take the place of the sound before it, which is what lets the
        // two taps below both count.
        EXPECT_EQ(Audio::Played()[0].kind, engine::AudioPlayKind::OneShot);
        EXPECT_EQ(Audio::Played()[0].source, "SFX");
    }
    // Two in one frame both sound.
    Audio::ClearPlayed();
    player->PlayTapSound();
    player->PlayTapSound();
    EXPECT_EQ(Audio::CountPlayed("tapSound"), 2);
}

TEST_F(SoundManagerTest, NoOrASwitchedOffEffectsSourceMakesNoSound) {
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    // Two separate cases: first the source is there but disabled, then it is gone altogether. In
    // the second, the call must return without touching the destroyed source.
    player->audioSourceSFX->SetEnabled(false);
    player->PlayMailSound();
    EXPECT_EQ(Audio::CountPlayed("mailSound"), 0);
    engine::Object::DestroyImmediate(player->audioSourceSFX.get());
    player->PlayMailSound();
    EXPECT_EQ(Audio::CountPlayed("mailSound"), 0);
}

TEST_F(SoundManagerTest, TheScenesTemplateIsUsed) {
    // Collects the parent passed at each call of the template. One null entry at the end shows
    // that it ran once for two Instance() calls, and that it got no parent because there is no hub
    // object.
    std::vector<engine::GameObject*> parents;
    SoundManager::Template = [&](engine::GameObject* parent) {
        parents.push_back(parent);
        engine::GameObject& object = engine::GameObject::Create("Sounds", parent);
        auto* player = object.AddComponent<SoundManager>();
        // Only an effects source and one clip are set, which is enough because this test runs no
        // frame and so never reaches the music.
        player->audioSourceSFX = object.AddComponent<engine::AudioSource>();
        player->mailSound = {"ding", 0.5};
        return &object;
    };
    SoundManager* player = SoundManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(SoundManager::Instance(), player);
    EXPECT_EQ(parents, std::vector<engine::GameObject*>{nullptr});
    player->PlayMailSound();
    EXPECT_EQ(Audio::CountPlayed("ding"), 1);
}

TEST_F(SoundManagerTest, TheFirstStartCreatesBothSwitchesOnAndPlaysTheLoadingMusic) {
    SoundManager& player = Started();
    // The first start writes lower-case "true", while the setter further down writes "True". Both
    // read as on, because letter case does not matter.
    EXPECT_EQ(Preferences::GetString("isGameMusicOn"), "true");
    EXPECT_EQ(Preferences::GetString("isGameSFXOn"), "true");
    EXPECT_TRUE(player.IsGameMusicOn());
    EXPECT_TRUE(player.IsGameSFXOn());
    EXPECT_EQ(Heard("loadingGameMusic"), 1);
    EXPECT_EQ(player.audioSourceMusic->clip().name, "loadingGameMusic");
    player.PlayRewardSound();
    EXPECT_EQ(Heard("rewardSound"), 1);
    // Kept over scene loads.
    EXPECT_EQ(&player.gameObject().scene(), &app.scenes().dontDestroyOnLoad());
}

TEST_F(SoundManagerTest, TheSwitchesAreReadAsBooleanTextsAndAMissingOrBadOneIsOn) {
    struct Case {
        const char* stored;
        bool on;
    };
    // The same player answers differently as the stored text changes, so the switch is read from
    // the preferences at the call and not remembered. "FALSE" turns it off; "yes" is no boolean
    // text and counts as on.
    for (const Case& c :
         {Case{"True", true}, Case{"false", false}, Case{"FALSE", false}, Case{"yes", true}}) {
        SCOPED_TRACE(c.stored);
        Preferences::SetString("isGameSFXOn", c.stored);
        EXPECT_EQ(SoundManager::Instance()->IsGameSFXOn(), c.on);
    }
    Preferences::DeleteKey("isGameSFXOn");
    EXPECT_TRUE(SoundManager::Instance()->IsGameSFXOn());

    // Switches already on the device are kept; the setter writes the boolean text.
    Preferences::SetString("isGameMusicOn", "False");
    // The player was already made by the calls above, but its first frame runs only here, after
    // the music switch was stored. Stepping earlier would have created that switch as on.
    SoundManager& player = Started();
    EXPECT_EQ(Preferences::GetString("isGameMusicOn"), "False");
    EXPECT_EQ(Heard("loadingGameMusic"), 0);
    EXPECT_FALSE(player.audioSourceMusic->enabled());
    // Besides storing the text, the setter must start the clip itself; no further frame is run
    // before the check.
    player.SetIsGameMusicOn(true);
    EXPECT_EQ(Preferences::GetString("isGameMusicOn"), "True");
    EXPECT_EQ(Heard("loadingGameMusic"), 1);
}

TEST_F(SoundManagerTest, EffectsSwitchedOffAreCutAndStaySilentUntilSwitchedOn) {
    SoundManager& player = Started();
    player.PlayOngoingAttackSound();  // a long one
    ASSERT_TRUE(player.audioSourceSFX->isPlaying());
    player.SetIsGameSFXOn(false);
    EXPECT_FALSE(player.audioSourceSFX->isPlaying());
    // The attack sound is the latest play, so back() is its record; a stop time there means it was
    // cut short.
    EXPECT_TRUE(Audio::Played().back().stoppedAt.has_value());
    player.PlayTapSound();
    // CountPlayed also counts silent plays, so zero means the tap was not started at all.
    EXPECT_EQ(Audio::CountPlayed("tapSound"), 0);
    player.SetIsGameSFXOn(true);
    player.PlayTapSound();
    EXPECT_EQ(Heard("tapSound"), 1);
}

TEST_F(SoundManagerTest, TheFadeTakesTheMusicDownAndBackToItsVolumeOnTheInGameClip) {
    SoundManager& player = Started();
    engine::AudioSource& music = *player.audioSourceMusic;
    // The checks fall at about 1.2, 2.2 and 4.2 seconds into the fade: quieter but still on the
    // old clip, then on the new clip, then back at full volume.
    player.PlayInGameMusic();
    RunFor(1.2);
    EXPECT_LT(music.volume(), 1.0f);
    EXPECT_EQ(music.clip().name, "loadingGameMusic");
    RunFor(1.0);
    // Started at volume 0, so heard as it rises.
    EXPECT_EQ(music.clip().name, "inGameMusic");
    EXPECT_EQ(Audio::CountPlayed("inGameMusic"), 1);
    RunFor(2.0);
    EXPECT_EQ(music.volume(), 1.0f);
    // Finished: nothing moves the volume any more.
    music.SetVolume(0.5f);
    // A fade still running would pull the volume away from 0.5 during this second.
    RunFor(1.0);
    EXPECT_EQ(music.volume(), 0.5f);
}

TEST_F(SoundManagerTest, WithTheMusicOffTheFadeIsSilentAndSwitchingOnPlaysTheInGameClip) {
    SoundManager& player = Started();
    player.SetIsGameMusicOn(false);
    // Drops the loading music that Started() played, so that the empty record below speaks for the
    // fade alone.
    Audio::ClearPlayed();
    player.PlayInGameMusic();
    // Long enough for the clip to change, as the fade above does so within 2.2 seconds. The change
    // must happen even in silence, or switching on would bring back the loading music.
    RunFor(4);
    EXPECT_TRUE(Audio::Played().empty());
    EXPECT_EQ(player.audioSourceMusic->clip().name, "inGameMusic");
    player.SetIsGameMusicOn(true);
    ASSERT_EQ(Audio::Played().size(), 1u);
    EXPECT_EQ(Audio::Played()[0].clip, "inGameMusic");
    EXPECT_EQ(Audio::Played()[0].kind, engine::AudioPlayKind::Play);
    // Audible means that the silent fade did not leave the volume at zero.
    EXPECT_TRUE(Audio::Played()[0].audible);
}

TEST_F(SoundManagerTest, TheBuiltInClipsAreTheShippedSounds) {
    SoundManager& player = Started();
    // A length above zero shows that the clip was really loaded.
    EXPECT_GT(player.tapSound.length, 0.0);
    EXPECT_GT(player.inGameMusic.length, player.tapSound.length);

    // A file that is no PCM WAVE file gives no clip.
    TempFolder folder;
    const auto file = folder.path() / "broken.wav";
    std::ofstream(file, std::ios::binary) << "RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd";
    EXPECT_FALSE(engine::AudioClip::LoadWav(file).has_value());
    // A missing file gives an empty result too, not an exception.
    EXPECT_FALSE(engine::AudioClip::LoadWav(folder.path() / "missing.wav").has_value());
}

}  // namespace
}  // namespace zolt::test
