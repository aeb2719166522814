// Audio without sound: `AudioSource` components play named clips and nothing is decoded or sent
// to a device; instead every play is written to the App's record (`Audio::Played`), which tests
// read to hear what a player would have heard. A clip sounds for its `length` in seconds of
// unscaled engine time (endlessly when looped); a clip of length 0 is over as soon as it starts.
// - `Play` restarts the source's own clip; `PlayOneShot` adds a clip on top of whatever the
//   source is sounding; `Stop` cuts both. A source that is switched off or whose object is
//   inactive plays nothing (and records nothing); switching it off or destroying it cuts what it
//   sounds.
// - A muted source, or one at volume 0, still plays (and `isPlaying` says so) but is not audible:
//   its record says `audible` false.
// The record keeps the last 1000 plays, oldest first. Main thread only.
#pragma once

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

class AudioSource;

struct AudioClip {
    std::string name;
    double length = 0;  // seconds

    // A clip from a PCM WAVE file: named after the file's stem, as long as its samples last.
    // None (logged) when the file is missing, larger than 16 MiB, or not a PCM WAVE file with a
    // format chunk before its data chunk.
    static std::optional<AudioClip> LoadWav(const std::filesystem::path& file);
};

enum class AudioPlayKind { Play, OneShot };

struct AudioPlay {
    std::uint64_t serial = 0;
    std::string clip;
    AudioPlayKind kind = AudioPlayKind::Play;
    double time = 0;         // unscaled engine time at the start
    std::int64_t frame = 0;  // frame count at the start
    float volume = 1;        // the source's volume, times the one-shot's scale
    bool loop = false;
    bool audible = true;  // not muted and louder than 0
    std::string source;   // the name of the source's object
    Ref<AudioSource> sourceRef;
    std::optional<double> stoppedAt;  // unscaled time it was cut, when cut before its end
};

class Audio {
public:
    static const std::deque<AudioPlay>& Played();
    static void ClearPlayed();
    // Plays of a clip in the record.
    static int CountPlayed(std::string_view clip);
};

class AudioSystem final : public FrameSystem {
public:
    static AudioSystem& Current();

    const std::deque<AudioPlay>& played() const { return played_; }
    void Clear() { played_.clear(); }
    std::uint64_t Record(AudioPlay play);
    void MarkStopped(std::uint64_t serial, double at);

private:
    std::deque<AudioPlay> played_;
    std::uint64_t nextSerial_ = 1;
};

class AudioSource : public Component {
public:
    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; not a number counts as 0.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // The source's clip or a one-shot is sounding now.
    bool isPlaying() const;
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        std::uint64_t serial;
        double start;
        double length;
        bool loop;
        bool oneShot;
    };

    bool CanPlay() const;
    void Begin(const AudioClip& clip, AudioPlayKind kind, float volume, bool loop);
    bool Sounding(const Voice& voice, double now) const;
    void Cut(bool oneShotsOnly);

    AudioClip clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    std::vector<Voice> voices_;
};

}  // namespace zolt::engine
