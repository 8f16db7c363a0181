/*
 * Drains SDL's event queue and appends the game's own input events. Mouse buttons are merged into
 * one pointer, while fingers are kept in a fixed set of slots whose index gives the pointer id.
 * That held state lets a pause release whatever is still pressed, and makes late lifts harmless.
 * Positions leave here in drawable pixels with the lowest row at 0.
 */
#include "engine/platform/PlatformEvents.h"

#include <SDL.h>

#include "engine/platform/Window.h"

namespace Engine {

namespace {

InputEvent PointerEvent(InputEventType type, int pointerId, Vector2 position) {
    InputEvent event;
    event.type = type;
    event.pointerId = pointerId;
    event.position = position;
    return event;
}

InputEvent KeyEvent(InputEventType type, std::int32_t key) {
    InputEvent event;
    event.type = type;
    event.key = key;
    return event;
}

InputEvent PlainEvent(InputEventType type) {
    InputEvent event;
    event.type = type;
    return event;
}

} // namespace

// Adds to the list without clearing it, so events already in it stay in front.
void PlatformEvents::Poll(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, events);
}

void PlatformEvents::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: TranslateMouseButton(event, true, events); break;
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(event, false, events); break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id; the finger events already
            // cover them, so they would count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _mousePosition = MouseToPixels(event.motion.x, event.motion.y);
            // The position is remembered in any case, since a release during a pause needs it, but
            // a move without a button is sent only when hover moves are wanted.
            if (_mouseButtons != 0 || _hoverMoves) {
                events.push_back(PointerEvent(InputEventType::PointerMove, kMousePointer, _mousePosition));
            }
            break;
        case SDL_FINGERDOWN: TranslateFinger(event, InputEventType::PointerDown, events); break;
        case SDL_FINGERMOTION: TranslateFinger(event, InputEventType::PointerMove, events); break;
        case SDL_FINGERUP: TranslateFinger(event, InputEventType::PointerUp, events); break;
        case SDL_KEYDOWN:
            // Held keys repeat in the window system; the game wants one press.
            if (event.key.repeat == 0) events.push_back(KeyEvent(InputEventType::KeyDown, event.key.keysym.sym));
            break;
        case SDL_KEYUP: events.push_back(KeyEvent(InputEventType::KeyUp, event.key.keysym.sym)); break;
        case SDL_WINDOWEVENT:
            // Losing focus and going to the background can both be reported for the same
            // departure; the paused flag turns them into one event.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Pause(events);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Resume(events);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: Pause(events); break;
        case SDL_APP_DIDENTERFOREGROUND: Resume(events); break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: events.push_back(PlainEvent(InputEventType::Quit)); break;
        default: break;
    }
}

void PlatformEvents::TranslateMouseButton(const SDL_Event& event, bool down, std::vector<InputEvent>& events) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    _mousePosition = MouseToPixels(event.button.x, event.button.y);
    // Any button drives the one mouse pointer: down with the first, up when the last lifts.
    const std::uint32_t mask = SDL_BUTTON(event.button.button);
    const std::uint32_t before = _mouseButtons;
    _mouseButtons = down ? (_mouseButtons | mask) : (_mouseButtons & ~mask);
    // Only the changes between no button and some button matter. Left down makes the mask 1 and
    // sends a press; right down makes it 5, and lifting left leaves 4, both silently; lifting
    // right makes it 0 and sends the release.
    if (before == 0 && _mouseButtons != 0) {
        events.push_back(PointerEvent(InputEventType::PointerDown, kMousePointer, _mousePosition));
    } else if (before != 0 && _mouseButtons == 0) {
        events.push_back(PointerEvent(InputEventType::PointerUp, kMousePointer, _mousePosition));
    }
}

void PlatformEvents::TranslateFinger(const SDL_Event& event, InputEventType type, std::vector<InputEvent>& events) {
    const Vector2 position = TouchToPixels(event.tfinger.x, event.tfinger.y);
    int slot = FindFinger(event.tfinger.fingerId);
    if (type == InputEventType::PointerDown) {
        // A finger already held keeps its slot, so a repeated press does not take a second one.
        if (slot < 0) slot = FindFreeFinger();
        // With every slot taken the touch is dropped, and its later moves and lift find no slot
        // and are dropped as well.
        if (slot < 0) return;
        _fingers[slot] = Finger{event.tfinger.fingerId, true, position};
    } else {
        // A move or lift of a finger whose touch began before a pause was already released.
        if (slot < 0) return;
        _fingers[slot].position = position;
        if (type == InputEventType::PointerUp) _fingers[slot].down = false;
    }
    events.push_back(PointerEvent(type, slot + 1, position));
}

void PlatformEvents::Pause(std::vector<InputEvent>& events) {
    if (_paused) return;
    _paused = true;
    // Pointers held while the game leaves the screen never see their lift; release them now so a
    // joystick does not stay pushed after the return.
    if (_mouseButtons != 0) {
        // With the mask cleared, a button lift arriving after the pause goes from 0 to 0 and sends
        // no second release.
        _mouseButtons = 0;
        events.push_back(PointerEvent(InputEventType::PointerUp, kMousePointer, _mousePosition));
    }
    for (int slot = 0; slot < kMaxFingers; ++slot) {
        if (!_fingers[slot].down) continue;
        _fingers[slot].down = false;
        events.push_back(PointerEvent(InputEventType::PointerUp, slot + 1, _fingers[slot].position));
    }
    // Sent after the releases, so the game sees its pointers lifted before it is told to pause.
    events.push_back(PlainEvent(InputEventType::Pause));
}

void PlatformEvents::Resume(std::vector<InputEvent>& events) {
    if (!_paused) return;
    _paused = false;
    events.push_back(PlainEvent(InputEventType::Resume));
}

// SDL gives mouse positions in window units, which differ from pixels on high-density screens.
// With a 400x300 window and an 800x600 drawable, (10, 0) becomes (20, 599) and row 299 becomes 1.
// A window of zero size uses a scale of 1 rather than dividing by zero.
Vector2 PlatformEvents::MouseToPixels(int x, int y) const {
    const Vector2 size(_window.Size());
    const Vector2 pixels(_window.DrawableSize());
    const Vector2 scale = size.x > 0 && size.y > 0 ? pixels / size : Vector2(1.0f);
    // Row 0 at the top becomes the highest row, so a pixel keeps its index in the flipped frame.
    return {static_cast<float>(x) * scale.x, pixels.y - 1.0f - static_cast<float>(y) * scale.y};
}

// Touches arrive as fractions from 0 to 1 with y pointing down. Scaling by the size less one keeps
// both ends on real pixels: in an 800x600 drawable, (1, 0) becomes (799, 599) and (0, 1) becomes
// (0, 0).
Vector2 PlatformEvents::TouchToPixels(float x, float y) const {
    const Vector2 pixels(_window.DrawableSize());
    return {x * (pixels.x - 1.0f), (1.0f - y) * (pixels.y - 1.0f)};
}

int PlatformEvents::FindFinger(std::int64_t id) const {
    for (int slot = 0; slot < kMaxFingers; ++slot) {
        // The down check matters because a lifted finger leaves its old id in the slot.
        if (_fingers[slot].down && _fingers[slot].id == id) return slot;
    }
    return -1;
}

int PlatformEvents::FindFreeFinger() const {
    for (int slot = 0; slot < kMaxFingers; ++slot) {
        if (!_fingers[slot].down) return slot;
    }
    return -1;
}

} // namespace Engine
