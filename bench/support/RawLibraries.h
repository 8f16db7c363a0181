#pragma once
// What the libraries alone cost for a scene: a copy of a world's physics in a plain btDiscreteDynamicsWorld
// (the same shapes, poses, masses, groups and masks, triggers as no-response objects) and its navigation
// agents in a dtCrowd on the same Detour mesh. The copy then runs without the game: moving bodies and
// triggers walk small circles, agents are sent between two points and their targets re-set every frame,
// as the game re-sets its pets' and aliens' destinations. A benchmark steps it beside the game's own frame
// and reports the ratio.
#include <memory>

namespace Engine {
class World;
}

namespace Bench {

class RawLibraries {
public:
    // Copies what `world` holds now. The shapes stay the world's: it must stay alive and not step while this runs.
    explicit RawLibraries(Engine::World& world);
    ~RawLibraries();
    RawLibraries(const RawLibraries&) = delete;
    RawLibraries& operator=(const RawLibraries&) = delete;

    // One frame: moves the movers, re-sets the agents' targets, steps Bullet (fixed 0.02 s steps) and the crowd.
    void Frame(float deltaTime);

    int BodyCount() const;
    int TriggerCount() const;
    int AgentCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Bench
