#include "engine/Audio.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zolt::engine {

namespace {
constexpr std::size_t kMaxRecord = 1000;

float ClampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

const std::deque<AudioPlay>& Audio::Played() {
    return AudioSystem::Current().played();
}

void Audio::ClearPlayed() {
    AudioSystem::Current().Clear();
}

int Audio::CountPlayed(std::string_view clip) {
    const auto& played = Played();
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const AudioPlay& p) { return p.clip == clip; }));
}

AudioSystem& AudioSystem::Current() {
    return App::Current().System<AudioSystem>();
}

std::uint64_t AudioSystem::Record(AudioPlay play) {
    play.serial = nextSerial_++;
    if (played_.size() >= kMaxRecord) played_.pop_front();
    played_.push_back(std::move(play));
    return played_.back().serial;
}

void AudioSystem::MarkStopped(std::uint64_t serial, double at) {
    for (auto it = played_.rbegin(); it != played_.rend(); ++it)
        if (it->serial == serial) {
            if (!it->stoppedAt) it->stoppedAt = at;
            return;
        }
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
}

bool AudioSource::CanPlay() const {
    return isActiveAndEnabled();
}

bool AudioSource::Sounding(const Voice& voice, double now) const {
    return voice.loop || now < voice.start + voice.length;
}

bool AudioSource::isPlaying() const {
    const double now = App::Current().clock().unscaledTime();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return Sounding(v, now); });
}

void AudioSource::Play() {
    if (!CanPlay() || clip_.name.empty()) return;
    // The source's own clip starts over; its one-shots sound on.
    Cut(false);
    Begin(clip_, AudioPlayKind::Play, volume_, loop_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!CanPlay() || clip.name.empty()) return;
    Begin(clip, AudioPlayKind::OneShot, ClampVolume(volume_ * ClampVolume(volumeScale)), false);
}

void AudioSource::Stop() {
    Cut(true);
    Cut(false);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Begin(const AudioClip& clip, AudioPlayKind kind, float volume, bool loop) {
    const Clock& clock = App::Current().clock();
    AudioPlay play;
    play.clip = clip.name;
    play.kind = kind;
    play.time = clock.unscaledTime();
    play.frame = clock.frameCount();
    play.volume = volume;
    play.loop = loop;
    play.audible = !mute_ && volume > 0;
    play.source = gameObject().name();
    play.sourceRef = this;
    const double length = std::isfinite(clip.length) && clip.length > 0 ? clip.length : 0;
    const std::uint64_t serial = AudioSystem::Current().Record(std::move(play));
    // Voices that ended by themselves go, so a busy effects source does not pile them up.
    const double now = clock.unscaledTime();
    std::erase_if(voices_, [&](const Voice& v) { return !Sounding(v, now); });
    voices_.push_back({serial, clock.unscaledTime(), length, loop, kind == AudioPlayKind::OneShot});
}

void AudioSource::Cut(bool oneShots) {
    const double now = App::Current().clock().unscaledTime();
    AudioSystem& system = AudioSystem::Current();
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.oneShot != oneShots) return false;
        if (Sounding(v, now)) system.MarkStopped(v.serial, now);
        return true;
    });
}

}  // namespace zolt::engine
