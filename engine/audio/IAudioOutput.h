#pragma once
// Where the mixed sound goes: the sound card (AudioDevice) or a file (WavFileWriter). AudioSystem hands
// every output each frame's samples, 16-bit mono at the mixer's rate, in the order time made them.
#include <cstdint>
#include <span>

namespace Engine {

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void Write(std::span<const std::int16_t> samples) = 0;
    // The application paused or resumed; a device stops drawing, a file keeps the silence.
    virtual void SetPaused(bool /*paused*/) {}
};

} // namespace Engine
