/*
 * Saves one frame as a PNG and remembers how that went. AfterFrame moves the state from Waiting to
 * Written or Failed at most once, and Status turns the state into an exit status.
 */
#include "app/FrameScreenshot.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Screenshot.h"

namespace App {

void FrameScreenshot::AfterFrame(int frameCount, Engine::Vector2Int drawableSize) {
    // The count must match exactly; with frame 30 wanted, calls for 29 and 31 do nothing.
    if (frameCount != _frame || _state != State::Waiting) return;
    const bool saved = Engine::Screenshot::SavePng(Engine::Screenshot::Capture(drawableSize), _file);
    _state = saved ? State::Written : State::Failed;
}

int FrameScreenshot::Status(int lastFrame) const {
    switch (_state) {
        case State::Written: return 0;
        case State::Failed: return 1;   // SavePng said why
        case State::Waiting: break;
    }
    Engine::Log::Error("[Leashbound] The run ended at frame " + std::to_string(lastFrame) + ", before --at-frame " +
                       std::to_string(_frame) + ": no screenshot was written to " + _file.string());
    return 1;
}

} // namespace App
