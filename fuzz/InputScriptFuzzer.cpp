// The --script file as a user may write it. A script either reads, or is refused with a reason; one that
// reads replays into a bare world for a second of frames.
#include <cstdint>
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<App::InputScript> script = App::InputScript::Parse(std::string(Fuzz::AsText(data, size)), error);
    if (!script) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    Engine::World world;
    for (int frame = 0; frame < 60 && !script->Finished(); ++frame) {
        script->InjectDue(world);
        world.Step(1.0f / 60.0f);
    }
    return 0;
}
