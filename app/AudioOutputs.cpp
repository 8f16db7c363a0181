/*
 * Connects the world's AudioSystem to up to two outputs, a WAV file when one was asked for and the
 * sound device unless the run is headless, and takes both off again at the end. Start and Finish
 * bracket the run of one world. Trouble with the file reaches their return values, while a device
 * that does not open is only logged.
 */
#include "app/AudioOutputs.h"

#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace App {

namespace {

bool OffscreenVideo() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // getenv gives null for an unset variable, and a string_view must not be built from null.
    return driver && std::string_view(driver) == "offscreen";
}

} // namespace

bool AudioOutputs::Start(Engine::World& world, const LaunchOptions& options, bool headless) {
    auto& audio = world.System<Engine::AudioSystem>();
    if (options.audioOut) {
        std::string error;
        if (!_file.Open(*options.audioOut, Engine::AudioSystem::kSampleRate, error)) {
            Engine::Log::Error("[Audio] Cannot write the sound file " + options.audioOut->string() + ": " + error);
            return false;
        }
        audio.AddOutput(_file);
    }
    if (headless) return true;
    // Nobody listens to an offscreen window: a device that plays nothing, and never a missing card's warning.
    if (OffscreenVideo()) setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    if (!_device.Open(Engine::AudioSystem::kSampleRate, error)) {
        Engine::Log::Info("[Audio] No sound device: the game plays silent (" + error + ")");
        return true;
    }
    audio.AddOutput(_device);
    return true;
}

bool AudioOutputs::Finish(Engine::World& world) {
    if (auto* audio = world.FindSystem<Engine::AudioSystem>()) {
        // Both come off before the closes below, so the audio system no longer holds an output
        // that is closed.
        audio->RemoveOutput(_file);
        audio->RemoveOutput(_device);
    }
    _device.Close();
    std::string error;
    if (_file.Close(error)) return true;
    Engine::Log::Error("[Audio] The sound file " + _file.Path().string() + " was not written completely: " + error);
    return false;
}

} // namespace App
