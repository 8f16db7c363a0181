#pragma once
// Mixes the game's sound into mono samples: one-shot effects on a few voices, ranked by priority, and
// one looping music track with fades, under master, effects and music volumes. It knows no device and
// no clock: its owner asks for as many samples as time has passed (AudioSystem, in game time), so the
// same calls give the same samples. Paused, it gives silence and every sound holds its place; with
// nothing to hear (master at 0, or no voice and the music silent) it only moves positions on.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace Engine {

enum class AudioBus { Master, Effects, Music };

class AudioMixer {
public:
    static constexpr int kMaxVoices = 16;
    static constexpr int kDefaultVoiceLimit = 8;

    explicit AudioMixer(int sampleRate = 44100, int voiceLimit = kDefaultVoiceLimit);

    int SampleRate() const { return _sampleRate; }
    // 1..kMaxVoices; voices beyond a lowered limit stop.
    void SetVoiceLimit(int limit);
    int VoiceLimit() const { return _voiceLimit; }

    // Starts a one-shot effect; `pitch` scales its speed and pitch (1 as made). With every voice busy it
    // takes the voice of the lowest priority, the oldest of equals, when that priority is not above its
    // own; otherwise, or while the effects are silent, it is refused and false returned.
    bool PlayEffect(std::shared_ptr<const AudioClip> clip, int priority = 0, float volume = 1.0f, float pitch = 1.0f);
    void StopEffects();
    int ActiveVoices() const;

    // Loops `clip`, fading in from silence over `fadeSeconds` (0 starts at full volume). The clip already
    // playing fades back in from where it is instead of starting again.
    void PlayMusic(std::shared_ptr<const AudioClip> clip, float fadeSeconds);
    // Fades the music out over `fadeSeconds` and lets it go; 0 stops at once.
    void StopMusic(float fadeSeconds);
    bool IsMusicPlaying() const { return _music.clip != nullptr; }
    const AudioClip* MusicClip() const { return _music.clip.get(); }
    float MusicFade() const { return _music.fade; }   // 0..1, where the fade stands

    // 0..1 each. Effects at 0 refuse new effects and stop those playing.
    void SetVolume(AudioBus bus, float volume);
    float Volume(AudioBus bus) const { return _volumes[static_cast<size_t>(bus)]; }

    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }
    // Nothing would be heard: Mix then writes zeros and skips the per-sample work.
    bool IsSilent() const;

    // Writes the next `out.size()` samples, clipped to -1..1.
    void Mix(std::span<float> out);
    // Moves every sound on by `sampleCount` samples without making them (nobody listens).
    void Advance(std::size_t sampleCount);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;   // in the clip's samples
        double rate = 1.0;       // clip samples per mixed sample
        float gain = 1.0f;
        int priority = 0;
        std::uint64_t order = 0;   // when it started, for the oldest of equals
    };
    struct Music {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float fade = 0.0f;         // the current gain of the fade
        float target = 0.0f;       // where the fade goes: 1 playing, 0 stopping
        float fadeStep = 1.0f;     // gain change per mixed sample
    };

    Voice* FreeVoice();
    Voice* VoiceToReplace(int priority);
    void AdvanceFade(std::size_t sampleCount);
    void ReleaseFinishedMusic();

    int _sampleRate;
    int _voiceLimit;
    std::array<Voice, kMaxVoices> _voices{};
    std::uint64_t _nextOrder = 1;
    Music _music;
    std::array<float, 3> _volumes{1.0f, 1.0f, 1.0f};
    bool _paused = false;
};

} // namespace Engine
