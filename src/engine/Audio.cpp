/*
 * Keeps track of what sounds are started, how long they last and when they are stopped. A clip is
 * a name and a length, which `LoadWav` works out from the file's headers without keeping the
 * samples. Each start goes through `AudioSource::Begin`, which adds a play to the `AudioSystem`
 * record and a voice to the source, tied together by a serial number. Whether a voice still sounds
 * is computed from the unscaled clock, and cutting it short writes the stop time back to its play.
 */
#include "engine/Audio.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace zolt::engine {

namespace {

constexpr std::uintmax_t kMaxWavBytes = 16u << 20;

// The caller makes sure that four bytes are there. The cast to unsigned char comes first because a
// plain char may be negative and would fill the upper bits; 44 AC 00 00 reads as 44100.
std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::uint16_t Le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The seconds of sound a PCM WAVE file holds; none when it is not one.
std::optional<double> WavSeconds(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // `at` never passes the end, so the subtraction can't wrap. Eight bytes are a chunk's id and
    // size.
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Le32(bytes, at + 4);
        at += 8;
        // A chunk that claims more than the file holds counts only for the bytes present.
        const std::size_t body = std::min<std::size_t>(size, bytes.size() - at);
        if (id == "fmt ") {
            if (body < 16 || Le16(bytes, at) != 1) return std::nullopt;  // PCM only
            byteRate = Le32(bytes, at + 8);
        } else if (id == "data") {
            // A byte rate of 0 here means that no format chunk came first or that it stated 0;
            // either would make the division meaningless.
            if (byteRate == 0) return std::nullopt;
            // 88200 bytes at 176400 bytes a second give 0.5. The first data chunk decides.
            return static_cast<double>(body) / byteRate;
        }
        // Chunks are padded to an even size.
        const std::size_t step = static_cast<std::size_t>(size) + (size & 1u);
        // A size of 5 makes a step of 6. A step beyond the end stops the search, which keeps `at`
        // within the bytes.
        if (step > bytes.size() - at) break;
        at += step;
    }
    return std::nullopt;
}
constexpr std::size_t kMaxRecord = 1000;

float ClampVolume(float v) {
    // Not-a-number passes through `std::clamp` unchanged, so it is caught first. An infinite
    // volume also becomes 0, not 1.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

std::optional<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::error_code ec;
    // The error code form reports a missing file without throwing, and the size is known before
    // anything is read into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxWavBytes) {
        Log::Warning("Audio: '{}' can't be read ({})", file.string(),
                     ec ? ec.message() : std::string("too large"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<double> seconds = WavSeconds(bytes);
    if (!seconds) {
        Log::Warning("Audio: '{}' is not a PCM WAVE file", file.string());
        return std::nullopt;
    }
    return AudioClip{file.stem().string(), *seconds};
}

const std::deque<AudioPlay>& Audio::Played() {
    return AudioSystem::Current().played();
}

void Audio::ClearPlayed() {
    AudioSystem::Current().Clear();
}

// Counts silent plays too, but only those still in the record, which drops its oldest at
// `kMaxRecord`.
int Audio::CountPlayed(std::string_view clip) {
    const auto& played = Played();
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const AudioPlay& p) { return p.clip == clip; }));
}

AudioSystem& AudioSystem::Current() {
    return App::Current().System<AudioSystem>();
}

// Any serial the caller filled in is overwritten. Voices hold this number instead of a reference,
// since their play may leave the record before they end.
std::uint64_t AudioSystem::Record(AudioPlay play) {
    play.serial = nextSerial_++;
    if (played_.size() >= kMaxRecord) played_.pop_front();
    played_.push_back(std::move(play));
    return played_.back().serial;
}

void AudioSystem::MarkStopped(std::uint64_t serial, double at) {
    // Searches from the newest play back. A play that has already left the record is not found and
    // nothing happens; one already marked keeps its first stop time.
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
    // The end itself is excluded: a voice started at 10 with length 0.5 is silent at 10.5, and one
    // of length 0 never sounds. A looping voice lasts until it is cut.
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
    // A source at 0.5 with a scale of 0.4 plays at 0.2. One-shots never loop, whatever the
    // source's own setting.
    Begin(clip, AudioPlayKind::OneShot, ClampVolume(volume_ * ClampVolume(volumeScale)), false);
}

void AudioSource::Stop() {
    Cut(true);
    Cut(false);
}

// Without this, a looping voice would count as playing for as long as the source exists.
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
    // A muted or zero-volume play is still recorded and still takes up its length; only this flag
    // differs.
    play.audible = !mute_ && volume > 0;
    play.source = gameObject().name();
    play.sourceRef = this;
    // A length that is negative, infinite or not a number becomes 0, so the voice is over at once.
    const double length = std::isfinite(clip.length) && clip.length > 0 ? clip.length : 0;
    const std::uint64_t serial = AudioSystem::Current().Record(std::move(play));
    // Voices that ended by themselves go, so a busy effects source does not pile them up.
    const double now = clock.unscaledTime();
    // These voices are not marked as stopped, so a play without a stop time was not cut short.
    std::erase_if(voices_, [&](const Voice& v) { return !Sounding(v, now); });
    voices_.push_back({serial, clock.unscaledTime(), length, loop, kind == AudioPlayKind::OneShot});
}

void AudioSource::Cut(bool oneShots) {
    const double now = App::Current().clock().unscaledTime();
    AudioSystem& system = AudioSystem::Current();
    // Removes every voice of the chosen kind, but marks only those still sounding, so a sound that
    // had already ended is not recorded as stopped.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.oneShot != oneShots) return false;
        if (Sounding(v, now)) system.MarkStopped(v.serial, now);
        return true;
    });
}

}  // namespace zolt::engine
