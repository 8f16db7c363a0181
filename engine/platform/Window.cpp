#include "engine/platform/Window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "engine/base/Log.h"

namespace Engine {

namespace {

void SetContextAttributes(bool embedded) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        embedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, embedded ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The interface's masks and inverted masks draw into the stencil buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

#if defined(__SANITIZE_ADDRESS__)
// Mesa's DRI driver keeps pointers to its allocations in its own data; once the video system unloads it,
// the leak checker at exit sees those allocations as lost. Under the address sanitizer a second reference
// keeps the driver mapped until the process ends, so only the game's own leaks are reported.
void KeepGraphicsDriverMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
            }
            return 0;
        },
        nullptr);
}
#else
void KeepGraphicsDriverMapped() {}
#endif

} // namespace

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings) {
    Close();
    // Without this SDL turns every mouse click into a touch as well, and input would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[Window] Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    _videoStarted = true;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    for (bool embedded : {true, false}) {
        SetContextAttributes(embedded);
        _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.size.x, settings.size.y, flags);
        if (_window == nullptr) {
            Log::Error(std::string("[Window] Cannot create the window: ") + SDL_GetError());
            continue;
        }
        if (CreateContext(embedded)) break;
        // The window was made for the profile that just failed, so the next try needs a fresh one.
        // A null handle after the loop is how Open knows that both tries failed.
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_window == nullptr) {
        Close();
        return false;
    }
    // The interval applies to the current context, so this has to follow CreateContext. A refusal
    // matters only when vsync was asked for, and even then the window stays open.
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync) {
        Log::Warning(std::string("[Window] Vertical sync is not available: ") + SDL_GetError());
    }
    const Vector2Int pixels = DrawableSize();
    Log::Info("[Window] Opened " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " pixels with " +
              (_embedded ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " on " + SDL_GetCurrentVideoDriver());
    return true;
}

bool Window::CreateContext(bool embedded) {
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        Log::Warning(std::string("[Window] No ") + (embedded ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                     " context: " + SDL_GetError());
        return false;
    }
    _embedded = embedded;
    return true;
}

void Window::Close() {
    if (_context != nullptr) {
        KeepGraphicsDriverMapped();
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _videoStarted = false;
    }
}

Vector2Int Window::Size() const {
    Vector2Int size{0, 0};
    if (_window != nullptr) SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Vector2Int Window::DrawableSize() const {
    Vector2Int size{0, 0};
    if (_window != nullptr) SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::SwapBuffers() {
    if (_window != nullptr) SDL_GL_SwapWindow(_window);
}

} // namespace Engine
