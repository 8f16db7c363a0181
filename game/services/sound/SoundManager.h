#pragma once
// The game's sound service: plays each SoundCue's authored effect through the world's mixer, with a
// slight random pitch from the effects' random stream (sound never moves the simulation's), and loops
// the music while the player has it on and someone listens (a device or a file is attached). Registered as the GameSounds player for its whole life; one per
// game, on the kept services object. An effect's clip is made at its first play and the music's when it
// first starts, so what is switched off costs nothing.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/infrastructure/ISoundPlayer.h"
#include "game/services/sound/SoundConfig.h"

namespace Engine {
class AudioMixer;
}

namespace Zorvane::Scripts::Sound {

class SoundManager : public Engine::Component, public Infrastructure::ISoundPlayer {
public:
    // Before the creation call.
    void Setup(std::shared_ptr<const SoundConfig> config) { _config = std::move(config); }

    void Awake() override;
    void OnDestroy() override;

    void Play(Infrastructure::SoundCue cue) override;
    // Applies the stored settings: effects on or off, the music fading in or out.
    void SettingsChanged() override;

    const SoundConfig& Config() const { return *_config; }

private:
    Engine::AudioMixer& Mixer() const;
    const std::shared_ptr<const Engine::AudioClip>& ClipOf(Infrastructure::SoundCue cue);

    std::shared_ptr<const SoundConfig> _config = std::make_shared<const SoundConfig>();
    std::array<std::shared_ptr<const Engine::AudioClip>, SoundConfig::kCueCount> _clips{};
    std::array<double, SoundConfig::kCueCount> _lastPlayed{};
    std::shared_ptr<const Engine::AudioClip> _music;
    bool _effectsOn = false;   // the stored setting, read when it changes rather than at every play
    bool _registered = false;
};

} // namespace Zorvane::Scripts::Sound
