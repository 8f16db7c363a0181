#pragma once
// Points SDL at its offscreen video driver before a test opens a window, so tests run by hand
// behave as they do under the suite's script: no display, no Wayland probe.
#include <SDL.h>

#include <cstdlib>
#include <string>

namespace Engine::Testing {

inline void UseOffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        static std::string folder = "/tmp/leashbound-runtime-XXXXXX";
        if (mkdtemp(folder.data()) != nullptr) setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
    }
    // The game keeps one window and its GL driver for the whole run. Tests open and close many;
    // unloading Mesa's driver in between leaves its allocations unreachable, which the leak
    // checker reports as ours. Holding the video system and GL library for the process keeps the
    // driver loaded, as in the game.
    static const bool kHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kHeld;
}

} // namespace Engine::Testing
