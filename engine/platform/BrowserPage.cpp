#ifdef __EMSCRIPTEN__
#include "engine/platform/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace Engine::BrowserPage {

namespace {

std::function<void()> g_frame;
std::function<void(bool)> g_visibilityChanged;

void Frame() {
    if (g_frame) g_frame();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (g_visibilityChanged) g_visibilityChanged(event->hidden != 0);
    return EM_FALSE;   // others (SDL's own handler) hear it too
}

} // namespace

void RunFrames(std::function<void()> frame) {
    g_frame = std::move(frame);
    // 0 frames per second: the browser's animation frames. No simulated endless loop, so the caller's
    // stack unwinds normally; what the frames use must outlive this call.
    emscripten_set_main_loop(Frame, 0, false);
}

void OnVisibilityChange(std::function<void(bool hidden)> changed) {
    g_visibilityChanged = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
}

bool Hidden() {
    EmscriptenVisibilityChangeEvent status{};
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden != 0;
}

} // namespace Engine::BrowserPage

#endif
