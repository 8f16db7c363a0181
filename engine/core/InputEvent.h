#pragma once
// One input event as the engine sees it. The window turns its own events into these, and tests
// and scripted runs inject the same ones; nothing reads global mouse or keyboard state.
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Pause, Resume, Quit };

struct InputEvent {
    InputEventType type = InputEventType::PointerDown;
    // Pointer events: the finger id (the mouse is finger 0) and the position in screen pixels,
    // origin at the bottom-left corner, as the interface expects.
    int pointerId = 0;
    Vector2 position{0.0f, 0.0f};
    // Key events: the key code (SDL keycodes: letters are their lower-case ASCII).
    std::int32_t key = 0;
};

} // namespace Engine
