#pragma once
// Keeps the built-in player out of the level's finish zones, which win the level (and load the next)
// the moment the character's body touches them: a ring around each zone that the stick is never
// pushed deeper into, and a test for goals too close to a zone to be worth walking to. The zones are
// looked up once for each new character; they do not move.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace Gameplay::Characters {
class PetOwner;
}

namespace Gameplay::Objects {
class LevelGates;
}

namespace App {

class FinishGuard {
public:
    // World units kept between the character's centre and a zone's edge: more than its body's radius.
    static constexpr float kMargin = 1.2f;

    struct Zone {
        Engine::Vector3 centre{0.0f};
        float radius = 0.0f;   // world units, the trigger's
    };

    // Once per frame, with the character of this level (null between levels).
    void Look(const Engine::World& world, Gameplay::Characters::PetOwner* owner);

    // `direction` (a unit vector on the ground) with whatever would take `from` deeper into a zone's
    // guarded ring taken out, so the character slides round the ring; unit length or unchanged.
    Engine::Vector3 KeepClear(Engine::Vector3 from, Engine::Vector3 direction) const;
    // `point` lies within a zone's guarded ring widened by `extra` world units.
    bool IsNear(Engine::Vector3 point, float extra = 0.0f) const;

    static Engine::Vector3 KeepClearOf(const Zone& zone, Engine::Vector3 from, Engine::Vector3 direction);

    // The level has a finish zone and every gate on the way to it has opened.
    bool WayIsOpen() const;
    // The zone nearest to `from`; null without one.
    const Zone* NearestZone(Engine::Vector3 from) const;

    const std::vector<Zone>& Zones() const { return _zones; }

private:
    Engine::Ref<Gameplay::Characters::PetOwner> _owner;
    std::vector<Zone> _zones;
    std::vector<Engine::Ref<Gameplay::Objects::LevelGates>> _gates;
};

} // namespace App
