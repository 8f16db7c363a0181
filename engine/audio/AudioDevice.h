#pragma once
// The sound card through SDL: the mixed samples of each frame are queued to it, so the frame loop stays
// the only thread that touches the sound. At most a quarter second waits in the queue; a frame that
// finds it fuller (the game fell behind, or the device drains slowly) is dropped rather than heard late.
// SDL_AUDIODRIVER=dummy gives a device that plays nothing, for tests.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/IAudioOutput.h"

namespace Engine {

class AudioDevice final : public IAudioOutput {
public:
    AudioDevice() = default;
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False, with `error` naming SDL's reason, when no device opens; the game then plays silent.
    bool Open(int sampleRate, std::string& error);
    void Close();
    bool IsOpen() const { return _device != 0; }
    const std::string& DriverName() const { return _driver; }

    void Write(std::span<const std::int16_t> samples) override;
    void SetPaused(bool paused) override;

private:
    std::uint32_t _device = 0;
    std::uint32_t _mostQueuedBytes = 0;
    bool _paused = false;
    std::string _driver;
};

} // namespace Engine
