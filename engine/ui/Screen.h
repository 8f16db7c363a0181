#pragma once
// The size of the current world's screen in pixels, for game code that lays out or converts
// against it. It lives in the world's RenderSystem, which the frame loop sets from the window's
// drawable size each frame; tests set it here. Headless runs keep the render system's default.
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace Engine::UI {

class Screen {
public:
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Vector2Int Size();
    static void SetSize(Vector2Int pixels);

    // The same, for a given world (what the interface's own systems use).
    static Vector2Int Size(World& world);
    static void SetSize(World& world, Vector2Int pixels);
};

} // namespace Engine::UI
