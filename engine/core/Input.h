#pragma once
// Pointer and key state built from input events only: the window delivers them, and tests and
// scripted runs inject the same ones. "This frame" answers refer to the events of the current frame.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/InputEvent.h"

namespace Engine {

class Input {
public:
    static constexpr int kMaxPointers = 10;

    struct Pointer {
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        Vector2 position{0.0f};
    };

    // Pointer 0 is the mouse or the first finger.
    const Pointer& GetPointer(int pointerId) const;
    bool GetPointerDown(int pointerId = 0) const { return GetPointer(pointerId).pressedThisFrame; }
    bool GetPointerUp(int pointerId = 0) const { return GetPointer(pointerId).releasedThisFrame; }
    bool AnyPointerPressedThisFrame() const;
    Vector2 GetPointerPosition(int pointerId = 0) const { return GetPointer(pointerId).position; }

    bool GetKey(std::int32_t key) const;
    bool GetKeyDown(std::int32_t key) const;
    bool GetKeyUp(std::int32_t key) const;
    // True once any key event was seen: a physical keyboard is present.
    bool HasKeyboard() const { return _keyboardSeen; }

    // The frame's events in arrival order.
    const std::vector<InputEvent>& FrameEvents() const { return _frameEvents; }

    void BeginFrame();
    void Apply(const InputEvent& event);

private:
    std::array<Pointer, kMaxPointers> _pointers{};
    std::vector<std::int32_t> _keysHeld;
    std::vector<std::int32_t> _keysPressed;
    std::vector<std::int32_t> _keysReleased;
    std::vector<InputEvent> _frameEvents;
    bool _keyboardSeen = false;
};

} // namespace Engine
