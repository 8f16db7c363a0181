/*
 * Reads and writes the screen size held by a world's RenderSystem. The forms without a world use
 * the current one; when there is none, Size gives the default and SetSize does nothing.
 */
#include "engine/ui/Screen.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Engine::UI {

Vector2Int Screen::Size() {
    World* world = World::Current();
    return world != nullptr ? Size(*world) : RenderSystem::kDefaultScreenSize;
}

void Screen::SetSize(Vector2Int pixels) {
    if (World* world = World::Current()) SetSize(*world, pixels);
}

Vector2Int Screen::Size(World& world) { return world.System<RenderSystem>().ScreenSize(); }

void Screen::SetSize(World& world, Vector2Int pixels) { world.System<RenderSystem>().SetScreenSize(pixels); }

} // namespace Engine::UI
