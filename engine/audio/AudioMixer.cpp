/*
 * Keeps a fixed array of effect voices and one music track, each a shared clip with a fractional
 * read position, and sums them into the caller's buffer. PlayEffect and PlayMusic only set up this
 * state; Mix and Advance move it on, Mix with sound and Advance without. A slot whose clip is null
 * is free, so stopping or finishing a sound means resetting its slot. The two paths must agree on
 * positions and fades, because Mix hands over to Advance when nothing would be heard.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Interpolates linearly between neighbouring samples: position 2.25 gives three quarters of sample
// 2 and one quarter of sample 3. The position must be at least 0 and below the clip's size, which
// Mix checks first. Past the last sample it blends towards 0, as a one-shot does not loop.
float Sample(const AudioClip& clip, double position) {
    const auto index = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    const float first = clip.samples[index];
    const float second = index + 1 < clip.samples.size() ? clip.samples[index + 1] : 0.0f;
    return first + (second - first) * fraction;
}

} // namespace

AudioMixer::AudioMixer(int sampleRate, int voiceLimit) : _sampleRate(std::max(sampleRate, 1)), _voiceLimit(1) {
    SetVoiceLimit(voiceLimit);
}

void AudioMixer::SetVoiceLimit(int limit) {
    _voiceLimit = std::clamp(limit, 1, kMaxVoices);
    // FreeVoice and VoiceToReplace look only below the limit but Mix plays every slot, so voices
    // above it are cleared here.
    for (std::size_t index = static_cast<std::size_t>(_voiceLimit); index < _voices.size(); ++index) _voices[index] = {};
}

bool AudioMixer::PlayEffect(std::shared_ptr<const AudioClip> clip, int priority, float volume, float pitch) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0 || pitch <= 0.0f) return false;
    if (Volume(AudioBus::Effects) <= 0.0f || Volume(AudioBus::Master) <= 0.0f) return false;
    Voice* voice = FreeVoice();
    if (!voice) voice = VoiceToReplace(priority);
    if (!voice) return false;
    // A 22050 Hz clip at pitch 1 in a 44100 Hz mixer steps 0.5 samples at a time. This must come
    // before the move below, which empties `clip`.
    voice->rate = static_cast<double>(pitch) * clip->sampleRate / _sampleRate;
    voice->clip = std::move(clip);
    voice->position = 0.0;
    voice->gain = std::clamp(volume, 0.0f, 1.0f);
    voice->priority = priority;
    voice->order = _nextOrder++;
    return true;
}

AudioMixer::Voice* AudioMixer::FreeVoice() {
    for (int index = 0; index < _voiceLimit; ++index) {
        if (!_voices[static_cast<std::size_t>(index)].clip) return &_voices[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

// Runs once no voice below the limit is free. With priorities 2, 1, 1 and orders 5, 7, 6, a
// request of priority 1 takes the third voice, the older of the two lowest; a request of priority
// 0 gets null.
AudioMixer::Voice* AudioMixer::VoiceToReplace(int priority) {
    Voice* lowest = nullptr;
    for (int index = 0; index < _voiceLimit; ++index) {
        Voice& voice = _voices[static_cast<std::size_t>(index)];
        if (!lowest || voice.priority < lowest->priority ||
            (voice.priority == lowest->priority && voice.order < lowest->order)) {
            lowest = &voice;
        }
    }
    return lowest && lowest->priority <= priority ? lowest : nullptr;
}

void AudioMixer::StopEffects() {
    for (Voice& voice : _voices) voice = {};
}

int AudioMixer::ActiveVoices() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.clip != nullptr; }));
}

void AudioMixer::PlayMusic(std::shared_ptr<const AudioClip> clip, float fadeSeconds) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
    // The same clip keeps its position and fade, so a fade-out under way simply turns round.
    // Another clip replaces the old one at once, from position 0 and fade 0, with no crossfade.
    if (clip != _music.clip) _music = Music{std::move(clip)};
    _music.target = 1.0f;
    if (fadeSeconds <= 0.0f) {
        _music.fade = 1.0f;
        _music.fadeStep = 1.0f;
    } else {
        // The step is for a full 0 to 1 fade: 2 s at 44100 Hz gives 1/88200 per sample. A fade
        // that starts halfway therefore ends in half the time.
        _music.fadeStep = 1.0f / (fadeSeconds * static_cast<float>(_sampleRate));
    }
}

void AudioMixer::StopMusic(float fadeSeconds) {
    if (!_music.clip) return;
    _music.target = 0.0f;
    if (fadeSeconds <= 0.0f) {
        _music = {};
        return;
    }
    _music.fadeStep = 1.0f / (fadeSeconds * static_cast<float>(_sampleRate));
}

void AudioMixer::SetVolume(AudioBus bus, float volume) {
    _volumes[static_cast<std::size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f);
    if (Volume(AudioBus::Effects) <= 0.0f) StopEffects();
}

bool AudioMixer::IsSilent() const {
    if (Volume(AudioBus::Master) <= 0.0f) return true;
    const bool musicHeard = _music.clip && Volume(AudioBus::Music) > 0.0f;
    return !musicHeard && ActiveVoices() == 0;
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (_paused) return;
    if (IsSilent()) {
        // Sounds keep their place in time while unheard, so music turned up again is where it
        // would have been.
        Advance(out.size());
        return;
    }
    const float master = Volume(AudioBus::Master);
    const float effects = master * Volume(AudioBus::Effects);
    for (Voice& voice : _voices) {
        if (!voice.clip) continue;
        const AudioClip& clip = *voice.clip;
        const double end = static_cast<double>(clip.samples.size());
        const float gain = voice.gain * effects;
        for (float& sample : out) {
            if (voice.position >= end) break;
            sample += Sample(clip, voice.position) * gain;
            voice.position += voice.rate;
        }
        // The reset frees the slot for FreeVoice and drops this voice's share of the clip.
        if (voice.position >= end) voice = {};
    }
    if (_music.clip) {
        const AudioClip& clip = *_music.clip;
        const double end = static_cast<double>(clip.samples.size());
        const double rate = static_cast<double>(clip.sampleRate) / _sampleRate;
        const float gain = master * Volume(AudioBus::Music);
        for (float& sample : out) {
            if (_music.fade != _music.target) {
                // min and max make the fade land exactly on its target, which ends the inequality
                // test above.
                _music.fade = _music.fade < _music.target ? std::min(_music.target, _music.fade + _music.fadeStep)
                                                          : std::max(_music.target, _music.fade - _music.fadeStep);
            }
            // The loop's last sample leads back to its first.
            const auto index = static_cast<std::size_t>(_music.position);
            const float fraction = static_cast<float>(_music.position - static_cast<double>(index));
            const float first = clip.samples[index];
            const float second = clip.samples[index + 1 < clip.samples.size() ? index + 1 : 0];
            sample += (first + (second - first) * fraction) * gain * _music.fade;
            _music.position += rate;
            // Subtracting the length keeps the fraction past the end: 1000.25 in a clip of 1000
            // samples becomes 0.25.
            if (_music.position >= end) _music.position -= end;
        }
        // Left until after the loop, because it may drop the clip that `clip` refers to.
        ReleaseFinishedMusic();
    }
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::Advance(std::size_t sampleCount) {
    if (_paused) return;
    for (Voice& voice : _voices) {
        if (!voice.clip) continue;
        voice.position += voice.rate * static_cast<double>(sampleCount);
        if (voice.position >= static_cast<double>(voice.clip->samples.size())) voice = {};
    }
    if (!_music.clip) return;
    const double end = static_cast<double>(_music.clip->samples.size());
    const double rate = static_cast<double>(_music.clip->sampleRate) / _sampleRate;
    // One step may span several loops, hence fmod: from 900 in a clip of 1000, 2205 samples at
    // rate 1 lead to 3105, which becomes 105.
    _music.position = std::fmod(_music.position + rate * static_cast<double>(sampleCount), end);
    AdvanceFade(sampleCount);
    ReleaseFinishedMusic();
}

void AudioMixer::AdvanceFade(std::size_t sampleCount) {
    const float change = _music.fadeStep * static_cast<float>(sampleCount);
    _music.fade = _music.fade < _music.target ? std::min(_music.target, _music.fade + change)
                                              : std::max(_music.target, _music.fade - change);
}

void AudioMixer::ReleaseFinishedMusic() {
    // The target is tested too, because a fade-in also starts at 0 and must not be released.
    if (_music.target == 0.0f && _music.fade <= 0.0f) _music = {};
}

} // namespace Engine
