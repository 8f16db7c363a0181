#pragma once
// How the built-in player follows the tutorial as a new player would: it reads the step on screen (the
// arrow's goal, the button the hand taps) and says where to walk or what to tap. Steps that ask for what
// the player does anyway (free a pet, catch aliens, bank the load, level up for a gate) ask nothing here,
// and the windows' taps are the window shopper's.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace Gameplay::Tutorials {
class Tutorial;
class TutorialElement;
} // namespace Gameplay::Tutorials

namespace App {

class TutorialGuide {
public:
    static constexpr float kArrive = 0.5f;   // world units from a goal to stand on it

    struct Ask {
        std::optional<Engine::Vector3> walkTo;   // a place in the world
        std::optional<Engine::Vector2> tapAt;    // screen pixels
    };

    // What the tutorial's current step asks for now; nothing without a tutorial.
    Ask Look(Engine::World& world);
    // As of the last look: a tutorial is under way.
    bool IsRunning() const { return _running; }

private:
    Engine::Ref<Gameplay::Tutorials::Tutorial> _tutorial;
    bool _running = false;
};

} // namespace App
