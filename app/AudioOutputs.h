#pragma once
// Where a run's sound goes: the sound card in a window (SDL's dummy driver when the video is offscreen,
// as in tests), nothing headless, and with --audio-out every mixed sample into a WAV file, headless
// too. Mixing follows game time (Engine::AudioSystem), so the file of a seeded run is the same on every
// machine. The outputs must outlive the world they were attached to.
#include <string>

#include "app/LaunchOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFileWriter.h"

namespace Engine {
class World;
}

namespace App {

class AudioOutputs {
public:
    // False, with a log line, when the --audio-out file cannot be created. A missing sound card is
    // not a failure: the game plays silent and says so once.
    bool Start(Engine::World& world, const LaunchOptions& options, bool headless);
    // Detaches the outputs and closes the file; false, with a log line, when it did not get every byte.
    bool Finish(Engine::World& world);

private:
    Engine::AudioDevice _device;
    Engine::WavFileWriter _file;
};

} // namespace App
