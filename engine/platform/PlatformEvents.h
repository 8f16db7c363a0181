#pragma once
// Turns the window system's events into the engine's InputEvents: the mouse is pointer 0, each
// finger a small stable id from 1, positions in pixels with the origin at the bottom-left.
// The frame loop polls it once per frame; tests push SDL events and poll the same way.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"

union SDL_Event;

namespace Engine {

class Window;

class PlatformEvents {
public:
    static constexpr int kMousePointer = 0;
    // Fingers beyond these are ignored until one lifts; with the mouse they fill Input's pointers.
    static constexpr int kMaxFingers = Input::kMaxPointers - 1;

    explicit PlatformEvents(const Window& window) : _window(window) {}

    // Appends the events for everything waiting in the window system's queue.
    void Poll(std::vector<InputEvent>& events);
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

    // Mouse moves with no button held come as moves of a pointer that is not down (Input knows
    // which); a recording of touch play can leave them out.
    void SetHoverMoves(bool enabled) { _hoverMoves = enabled; }
    bool IsPaused() const { return _paused; }

private:
    struct Finger {
        std::int64_t id = 0;
        bool down = false;
        Vector2 position{0.0f, 0.0f};
    };

    void TranslateMouseButton(const SDL_Event& event, bool down, std::vector<InputEvent>& events);
    void TranslateFinger(const SDL_Event& event, InputEventType type, std::vector<InputEvent>& events);
    void Pause(std::vector<InputEvent>& events);
    void Resume(std::vector<InputEvent>& events);
    Vector2 MouseToPixels(int x, int y) const;
    Vector2 TouchToPixels(float x, float y) const;
    int FindFinger(std::int64_t id) const;
    int FindFreeFinger() const;

    const Window& _window;
    bool _hoverMoves = true;
    bool _paused = false;
    std::uint32_t _mouseButtons = 0;
    Vector2 _mousePosition{0.0f, 0.0f};
    std::array<Finger, kMaxFingers> _fingers{};
};

} // namespace Engine
