/*
 * Asks the world on Awake to spare this object at scene loads.
 */
#include "game/shell/KeepAcrossScenes.h"

#include "engine/core/World.h"

namespace Infrastructure {

void KeepAcrossScenes::Awake() { GetWorld().DontDestroyOnLoad(GetSceneObject()); }

} // namespace Infrastructure
