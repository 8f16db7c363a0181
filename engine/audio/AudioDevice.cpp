/*
 * Opens an SDL playback device and feeds it by queueing. Open sets the format and the queue limit,
 * Write adds samples while the queue is within that limit, and a pause empties it. A device id of
 * 0 means closed, and Write, SetPaused and Close test for it before calling SDL.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

namespace Engine {

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(int sampleRate, std::string& error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    // No callback: samples are queued from the frame loop. SDL converts to what the card takes.
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    // A quarter second in bytes, two per sample: 44100 Hz gives 11025 samples, so 22050 bytes.
    _mostQueuedBytes = static_cast<std::uint32_t>(sampleRate / 4) * 2;
    _paused = false;
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioDevice::Close() {
    // Keeps SDL_QuitSubSystem paired with one successful init, so a repeated Close does nothing.
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = 0;
}

void AudioDevice::Write(std::span<const std::int16_t> samples) {
    if (_device == 0 || _paused || samples.empty()) return;
    // Tested before adding, so one write may carry the queue past the limit.
    if (SDL_GetQueuedAudioSize(_device) > _mostQueuedBytes) return;
    SDL_QueueAudio(_device, samples.data(), static_cast<std::uint32_t>(samples.size_bytes()));
}

void AudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (_device == 0) return;
    SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    if (paused) SDL_ClearQueuedAudio(_device);
}

} // namespace Engine
