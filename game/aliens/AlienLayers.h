#pragma once
// The physics layers the aliens stand on. An alien's far zone only listens for pets, yet in a crowd every
// zone overlaps every alien nearby: reporting those pairs costs the square of the crowd each physics step.
// So the far zones neither test alien bodies nor each other; everything else meets them as before.
namespace Engine {
class PhysicsWorld;
}

namespace Gameplay::Characters {

struct AlienLayers {
    static constexpr int kAlien = 8;       // an alien's own body and its ragdoll
    static constexpr int kAlienZone = 9;   // an alien's far zone

    // Sets the world's collision matrix for the two layers; cheap once they are set.
    static void Apply(Engine::PhysicsWorld& physics);
};

} // namespace Gameplay::Characters
