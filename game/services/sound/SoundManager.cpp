/*
 * Turns sound cues into mixer calls. Awake claims the GameSounds player slot, sets the mixer's
 * limits and volumes and applies the settings; OnDestroy undoes this only for the manager that got
 * the slot. Play passes a cue through the effects switch and a per-cue interval, then plays its
 * cached clip at a varied pitch.
 */
#include "game/services/sound/SoundManager.h"

#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EffectSynth.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/saving/Settings.h"

namespace Zorvane::Scripts::Sound {

using Infrastructure::Settings;
using Infrastructure::SoundCue;

void SoundManager::Awake() {
    // Minus infinity lets each cue's first play pass the interval check, even at time zero.
    _lastPlayed.fill(-std::numeric_limits<double>::infinity());
    if (Infrastructure::GameSounds::Player()) {
        Engine::Log::Warning("[Sound] A second sound manager stays silent.");
        return;
    }
    Infrastructure::GameSounds::SetPlayer(this);
    _registered = true;
    Engine::AudioMixer& mixer = Mixer();
    mixer.SetVoiceLimit(_config->voices);
    mixer.SetVolume(Engine::AudioBus::Master, _config->masterVolume);
    mixer.SetVolume(Engine::AudioBus::Music, _config->musicVolume);
    SettingsChanged();
}

void SoundManager::OnDestroy() {
    // A manager that found the slot taken must neither clear the other's registration nor stop its
    // sound.
    if (!_registered) return;
    Infrastructure::GameSounds::SetPlayer(nullptr);
    _registered = false;
    Mixer().StopMusic(0.0f);
    Mixer().StopEffects();
}

Engine::AudioMixer& SoundManager::Mixer() const { return GetWorld().System<Engine::AudioSystem>().Mixer(); }

void SoundManager::Play(SoundCue cue) {
    const auto index = static_cast<std::size_t>(cue);
    if (index >= _clips.size()) return;
    // Drawn on every request, heard or not, so the effects' stream runs the same whatever the settings.
    const float variation = _config->pitchVariation;
    const float pitch = 1.0f + Engine::Random::Effects().Range(-variation, variation);
    if (!_effectsOn) return;
    const SoundEffectEntry& effect = _config->Effect(cue);
    const double now = GetWorld().GetTime().unscaledTime;
    // A refused repeat leaves the stored time alone: with an interval of 0.06, requests at 0, 0.04
    // and 0.08 seconds play the first and third.
    if (now - _lastPlayed[index] < effect.minInterval) return;
    _lastPlayed[index] = now;
    Mixer().PlayEffect(ClipOf(cue), effect.priority, 1.0f, pitch);
}

void SoundManager::SettingsChanged() {
    Engine::AudioMixer& mixer = Mixer();
    _effectsOn = Settings::SoundEffectsEnabled();
    mixer.SetVolume(Engine::AudioBus::Effects, _effectsOn ? _config->effectsVolume : 0.0f);
    // Nobody listens in a headless run without --audio-out: the loop is not even made.
    if (!Settings::MusicEnabled() || !GetWorld().System<Engine::AudioSystem>().HasOutputs()) {
        mixer.StopMusic(_config->musicFadeOut);
        return;
    }
    // The rendered loop is kept when music stops, so switching it on again does not render it
    // twice.
    if (!_music) {
        _music = std::make_shared<const Engine::AudioClip>(_config->music.Render(Engine::AudioSystem::kSampleRate));
    }
    mixer.PlayMusic(_music, _config->musicFadeIn);
}

// The index is not checked here; Play has already refused a cue outside the array.
const std::shared_ptr<const Engine::AudioClip>& SoundManager::ClipOf(SoundCue cue) {
    auto& clip = _clips[static_cast<std::size_t>(cue)];
    if (!clip) {
        clip = std::make_shared<const Engine::AudioClip>(
            Engine::EffectSynth::Render(_config->Effect(cue).sound, Engine::AudioSystem::kSampleRate));
    }
    return clip;
}

} // namespace Zorvane::Scripts::Sound
