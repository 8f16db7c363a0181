/*
 * Turns a stream of input events into held state and one-frame edges. BeginFrame has to run before
 * the frame's events are applied, since it wipes the edges and the event list. What is held, and
 * where pointers are, carries over between frames.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace Engine {

namespace {
// Returned by reference for ids outside 0 to 9: nothing pressed, position zero.
const Input::Pointer kNoPointer{};

bool Contains(const std::vector<std::int32_t>& keys, std::int32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
} // namespace

const Input::Pointer& Input::GetPointer(int pointerId) const {
    if (pointerId < 0 || pointerId >= kMaxPointers) return kNoPointer;
    return _pointers[static_cast<size_t>(pointerId)];
}

bool Input::AnyPointerPressedThisFrame() const {
    return std::any_of(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.pressedThisFrame; });
}

bool Input::GetKey(std::int32_t key) const { return Contains(_keysHeld, key); }
bool Input::GetKeyDown(std::int32_t key) const { return Contains(_keysPressed, key); }
bool Input::GetKeyUp(std::int32_t key) const { return Contains(_keysReleased, key); }

void Input::BeginFrame() {
    for (Pointer& pointer : _pointers) {
        pointer.pressedThisFrame = false;
        pointer.releasedThisFrame = false;
    }
    _keysPressed.clear();
    _keysReleased.clear();
    _frameEvents.clear();
}

void Input::Apply(const InputEvent& event) {
    // Recorded before any filtering, so events that change no state here, such as Pause or a
    // pointer id of 10, still reach FrameEvents.
    _frameEvents.push_back(event);
    const bool isPointer = event.type == InputEventType::PointerDown || event.type == InputEventType::PointerMove ||
                           event.type == InputEventType::PointerUp;
    if (isPointer && event.pointerId >= 0 && event.pointerId < kMaxPointers) {
        Pointer& pointer = _pointers[static_cast<size_t>(event.pointerId)];
        pointer.position = event.position;
        if (event.type == InputEventType::PointerDown) {
            // The edge flags are separate from down: a press and release within one frame end with
            // down false and both edges true.
            pointer.down = true;
            pointer.pressedThisFrame = true;
        } else if (event.type == InputEventType::PointerUp) {
            pointer.down = false;
            pointer.releasedThisFrame = true;
        }
        return;
    }
    if (event.type == InputEventType::KeyDown) {
        _keyboardSeen = true;
        // A repeated KeyDown for a held key is no new press, so GetKeyDown is true only in the
        // frame where the hold began.
        if (!Contains(_keysHeld, event.key)) {
            _keysHeld.push_back(event.key);
            _keysPressed.push_back(event.key);
        }
    } else if (event.type == InputEventType::KeyUp) {
        // Once the key has left the held list, its next KeyDown counts as a press again.
        _keysHeld.erase(std::remove(_keysHeld.begin(), _keysHeld.end(), event.key), _keysHeld.end());
        _keysReleased.push_back(event.key);
    }
}

} // namespace Engine
