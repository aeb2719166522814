/*
 * Plays clips on two sources and checks the record that Audio keeps of them, since no sound can be
 * heard in a test. Each sound that starts adds an entry with its clip, source, volume and time,
 * and cutting it fills in the entry's stop time. Stepped frames move the clock, so times are
 * multiples of the frame length. The record is shared by all sources, so entries appear in the
 * order the sounds began.
 */
#include "engine/Audio.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace zolt::engine;

namespace {

class AudioTest : public zolt::test::EngineTest {
protected:
    // Puts music and effects on separate child objects, so that one can be disabled or destroyed
    // without touching the other. At 0.25 s a frame, the half-second tap lasts two frames.
    AudioTest() {
        app.SetFrameDelta(0.25);
        auto& player = MakeObject("_SoundManager");
        music = player.AddChild("Music").AddComponent<AudioSource>();
        effects = player.AddChild("SFX").AddComponent<AudioSource>();
    }

    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    const AudioClip loading{"loadingGameMusic", 60};
    const AudioClip tap{"tapSound", 0.5};
};

}  // namespace

TEST_F(AudioTest, PlaysOneShotsAndStopsAreRecorded) {
    music->SetClip(loading);
    music->SetLoop(true);
    music->Play();
    Step();
    effects->SetVolume(0.8f);
    effects->PlayOneShot(tap, 0.5f);
    effects->PlayOneShot(tap);  // two in one frame both sound
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(effects->isPlaying());

    // A reference to the live record, not a copy: the stop times and new entries checked further
    // down appear in it without asking again.
    const auto& played = Audio::Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "loadingGameMusic");
    EXPECT_EQ(played[0].kind, AudioPlayKind::Play);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(played[0].source, "Music");
    EXPECT_EQ(played[1].kind, AudioPlayKind::OneShot);
    // The volume recorded is the source's times the shot's own: 0.8 x 0.5 = 0.4. The second shot
    // gives no scale and keeps 0.8.
    EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(played[2].volume, 0.8f);
    EXPECT_DOUBLE_EQ(played[1].time, 0.25);
    EXPECT_EQ(played[2].sourceRef.get(), effects);
    EXPECT_EQ(Audio::CountPlayed("tapSound"), 2);

    Step(2);  // the taps are over by themselves, the music loops on
    EXPECT_FALSE(effects->isPlaying());
    // A shot that runs out has no stop time, because that field marks only sounds that were cut.
    EXPECT_FALSE(played[1].stoppedAt);
    Step(100);
    EXPECT_TRUE(music->isPlaying());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    ASSERT_TRUE(played[0].stoppedAt);
    // The steps so far are 1 + 2 + 100 = 103 frames, so the stop comes at 25.75 s.
    EXPECT_DOUBLE_EQ(*played[0].stoppedAt, 103 * 0.25);

    // Play starts the clip over: the running one is cut.
    music->Play();
    music->Play();
    ASSERT_EQ(played.size(), 5u);
    EXPECT_TRUE(played[3].stoppedAt);
    EXPECT_FALSE(played[4].stoppedAt);
    Audio::ClearPlayed();
    EXPECT_TRUE(Audio::Played().empty());
}

// Muted and zero-volume sounds still run and are recorded, only marked as not audible.
TEST_F(AudioTest, MutedOrSilentSourcesPlayButAreNotAudible) {
    effects->SetMute(true);
    effects->PlayOneShot(tap);
    EXPECT_TRUE(effects->isPlaying());
    effects->SetMute(false);
    effects->SetVolume(0);
    effects->PlayOneShot(tap);
    effects->SetVolume(2);
    // Volume is held to at most 1, and so is the product with the shot's scale: 1 x 3 is recorded
    // as 1.
    EXPECT_FLOAT_EQ(effects->volume(), 1);
    effects->PlayOneShot(tap, 3);
    const auto& played = Audio::Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FALSE(played[0].audible);
    EXPECT_FALSE(played[1].audible);
    EXPECT_TRUE(played[2].audible);
    EXPECT_FLOAT_EQ(played[2].volume, 1);
}

TEST_F(AudioTest, ASwitchedOffSourcePlaysNothingAndSwitchingOffCutsIt) {
    const AudioClip longEffect{"ongoingAttackSound", 10};
    effects->PlayOneShot(longEffect);
    Step();
    effects->SetEnabled(false);  // effects switched off
    EXPECT_FALSE(effects->isPlaying());
    ASSERT_EQ(Audio::Played().size(), 1u);
    EXPECT_DOUBLE_EQ(*Audio::Played()[0].stoppedAt, 0.25);
    effects->PlayOneShot(tap);
    music->SetClip(loading);
    music->SetEnabled(false);
    music->Play();
    EXPECT_EQ(Audio::Played().size(), 1u);  // nothing sounded, nothing recorded

    // Switched on again: the source's current clip plays from its start.
    music->SetEnabled(true);
    music->Play();
    EXPECT_EQ(Audio::Played().size(), 2u);
    // Switching off the game object cuts the sound just as disabling the component does.
    music->gameObject().SetActive(false);
    EXPECT_TRUE(Audio::Played().back().stoppedAt);

    effects->SetEnabled(true);
    effects->PlayOneShot(longEffect);
    Object::Destroy(&effects->gameObject());
    // The destruction is carried out by this frame. The record entry outlives the source: it gets
    // a stop time and its reference turns empty.
    Step();
    EXPECT_TRUE(Audio::Played().back().stoppedAt);
    EXPECT_FALSE(Audio::Played().back().sourceRef);
}
