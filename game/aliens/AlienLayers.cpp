#include "game/aliens/AlienLayers.h"

#include "engine/physics/PhysicsWorld.h"

namespace Gameplay::Characters {

void AlienLayers::Apply(Engine::PhysicsWorld& physics) {
    // Changing the matrix puts every object back into the broadphase: only when it is not yet so.
    if (!physics.GetIgnoreLayerCollision(kAlienZone, kAlien)) physics.IgnoreLayerCollision(kAlienZone, kAlien);
    if (!physics.GetIgnoreLayerCollision(kAlienZone, kAlienZone)) physics.IgnoreLayerCollision(kAlienZone, kAlienZone);
}

} // namespace Gameplay::Characters
