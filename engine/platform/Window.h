#pragma once
// The game's one window and its OpenGL ES 3.0 context (desktop GL 3.3 core where ES is not
// offered); the renderer draws into it and PlatformEvents reads its events.
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title = "Leashbound";
    Vector2Int size{540, 960};   // logical points; portrait, as on a phone
    bool resizable = true;
    bool vsync = true;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current; false (with a log line) when it cannot.
    bool Open(const WindowSettings& settings = {});
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    // Logical size, in which the window system reports mouse positions.
    Vector2Int Size() const;
    // Framebuffer size in pixels: larger than Size() on high-density screens.
    Vector2Int DrawableSize() const;
    // True for an OpenGL ES context, false for the desktop core profile fallback.
    bool IsEmbeddedContext() const { return _embedded; }
    void SwapBuffers();

    SDL_Window* Handle() const { return _window; }

private:
    bool CreateContext(bool embedded);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _embedded = false;
    bool _videoStarted = false;
};

} // namespace Engine
