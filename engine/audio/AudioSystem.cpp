/*
 * Turns the world's unscaled time into a count of samples due at each end of frame, has the mixer
 * make them, converts them to 16 bits and writes the same block to each output. `_samplesDone` is
 * the running total that ties sound to time. Pause and resume events go to both the mixer and the
 * outputs, so the two stay in step.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/IAudioOutput.h"
#include "engine/core/InputEvent.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

std::int64_t SamplesAt(double seconds) { return std::llround(seconds * AudioSystem::kSampleRate); }

} // namespace

// Counting starts at the world's present time, so a system created late does not mix the time
// already gone.
AudioSystem::AudioSystem(World& world)
    : WorldSystem(world), _mixer(kSampleRate), _samplesDone(SamplesAt(world.GetTime().unscaledTime)) {}

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    return world ? &world->System<AudioSystem>() : nullptr;
}

void AudioSystem::AddOutput(IAudioOutput& output) {
    if (std::find(_outputs.begin(), _outputs.end(), &output) == _outputs.end()) _outputs.push_back(&output);
    // An output attached during a pause must learn of it here, as no event will repeat it.
    output.SetPaused(_mixer.IsPaused());
}

void AudioSystem::RemoveOutput(IAudioOutput& output) { std::erase(_outputs, &output); }

void AudioSystem::OnInputEvent(const InputEvent& event) {
    if (event.type == InputEventType::Pause) SetPaused(true);
    if (event.type == InputEventType::Resume) SetPaused(false);
}

void AudioSystem::SetPaused(bool paused) {
    _mixer.SetPaused(paused);
    for (IAudioOutput* output : _outputs) output->SetPaused(paused);
}

void AudioSystem::OnEndOfFrame() {
    // Subtracting from a rounded total stops rounding errors adding up: frames of 1/64 s hold
    // 689.0625 samples, and sixteen give 11025, not 16 times 689.
    const std::int64_t due = SamplesAt(GetWorld().GetTime().unscaledTime) - _samplesDone;
    if (due <= 0) return;
    _samplesDone += due;
    const auto count = static_cast<std::size_t>(due);
    if (_outputs.empty()) {
        _mixer.Advance(count);
        return;
    }
    // Grows to the longest frame once, then is reused.
    if (_mixed.size() < count) {
        _mixed.resize(count);
        _pcm.resize(count);
    }
    const std::span<float> mixed(_mixed.data(), count);
    _mixer.Mix(mixed);
    for (std::size_t index = 0; index < count; ++index) {
        // Mix has clamped to -1..1, so the result stays within -32767..32767.
        _pcm[index] = static_cast<std::int16_t>(std::lround(mixed[index] * 32767.0f));
    }
    for (IAudioOutput* output : _outputs) output->Write({_pcm.data(), count});
}

} // namespace Engine
