#pragma once
// Where an alien lives: the area that spawns it hands itself over in Alien::Init, and the alien's
// behaviours ask it for the points to wander to and to flee to.
#include "engine/math/Vector.h"

namespace Gameplay::Characters {

class IAlienArea {
public:
    virtual ~IAlienArea() = default;

    // A random ground point around the area's centre: within its wander radius, or within its
    // wider panic radius when `isPanic`.
    virtual Engine::Vector3 GetRandomPoint(bool isPanic) = 0;
};

} // namespace Gameplay::Characters
