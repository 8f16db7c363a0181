/*
 * Adds one to its own scene's handle and loads that scene in its place.
 */
#include "game/shell/Loader.h"

#include "engine/core/World.h"

namespace Infrastructure {

void Loader::Awake() {
    const int next = GetSceneObject().GetSceneHandle() + 1;
    GetWorld().Scenes().LoadScene(next, Engine::LoadSceneMode::Single);
}

} // namespace Infrastructure
