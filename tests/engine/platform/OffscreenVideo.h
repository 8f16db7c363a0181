#pragma once
// Points SDL at its offscreen video driver before a test opens a window, so tests run by hand
// behave as they do under the suite's script: no display, no Wayland probe.
#include <cstdlib>
#include <string>

namespace Engine::Testing {

inline void UseOffscreenVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        static std::string folder = "/tmp/leashbound-runtime-XXXXXX";
        if (mkdtemp(folder.data()) != nullptr) setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
    }
}

} // namespace Engine::Testing
