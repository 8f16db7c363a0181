#pragma once
// The world's sound: owns the mixer, and at the end of every frame mixes as many samples as the frame's
// (unscaled) game time holds and hands them to the outputs the application attached (the sound card, a
// WAV file). Driven by game time, never the wall clock, so a run's sound is the same on every machine
// and a headless run's file is as long as the run. With no output attached nothing is mixed: the
// sounds only move on. Pauses with the application.
//
//   auto& audio = world.System<Engine::AudioSystem>();
//   audio.Mixer().PlayEffect(clip, priority, volume, pitch);
#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class IAudioOutput;

class AudioSystem final : public WorldSystem {
public:
    static constexpr int kSampleRate = 44100;

    explicit AudioSystem(World& world);

    // The system of the current world, created on first use; null when no world is alive.
    static AudioSystem* Current();

    AudioMixer& Mixer() { return _mixer; }
    const AudioMixer& Mixer() const { return _mixer; }

    // Outputs stay the caller's; remove one before it is destroyed.
    void AddOutput(IAudioOutput& output);
    void RemoveOutput(IAudioOutput& output);
    // Someone listens: a device or a file is attached. Without, a sound service can leave out what only
    // its listeners would need (the music's clip).
    bool HasOutputs() const { return !_outputs.empty(); }

    // Samples handed to the outputs (or skipped without any) since the world started.
    std::int64_t SamplesDone() const { return _samplesDone; }

    void OnInputEvent(const InputEvent& event) override;
    void OnEndOfFrame() override;

private:
    void SetPaused(bool paused);

    AudioMixer _mixer;
    std::vector<IAudioOutput*> _outputs;
    std::vector<float> _mixed;
    std::vector<std::int16_t> _pcm;
    std::int64_t _samplesDone = 0;
};

} // namespace Engine
