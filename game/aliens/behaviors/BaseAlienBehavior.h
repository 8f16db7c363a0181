#pragma once
// One state of an alien's state machine (idle, walk, panic, attack, death). The alien owns one
// instance per kind, built at every spawn, and calls Enter when it switches to it, Tick every frame
// while it is current, and Exit when it switches away. Behaviours see their alien's agent, animator
// and configuration; the alien relays its far zone's entries and its strikes' impacts to the current one.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/aliens/behaviors/AlienBehaviorKind.h"

namespace Engine {
class Collider;
class NavMeshAgent;
} // namespace Engine

namespace Gameplay::Characters {

class Alien;
class AlienAnimator;
class AlienConfig;
class IAlienBehaviorSwitcher;

class BaseAlienBehavior {
public:
    // Arrived: the agent's remaining distance is at most this, in world units.
    static constexpr float kArrivedDistance = 0.1f;

    BaseAlienBehavior(Alien& alien, IAlienBehaviorSwitcher& behaviorSwitcher, Engine::NavMeshAgent* agent,
                      AlienAnimator* alienAnimator, std::shared_ptr<const AlienConfig> settings);
    virtual ~BaseAlienBehavior() = default;
    BaseAlienBehavior(const BaseAlienBehavior&) = delete;
    BaseAlienBehavior& operator=(const BaseAlienBehavior&) = delete;

    virtual AlienBehaviorKind Kind() const = 0;
    virtual void Enter() = 0;
    virtual void Tick() {}
    virtual void Exit() = 0;

    // Relays from the alien; only the behaviours that listen override them.
    virtual void FarZoneEnter(Engine::Collider& /*other*/) {}
    virtual void StrikeImpact() {}

protected:
    // Each returns true when it switched, which ends the caller's Tick.
    bool CheckDeath();
    // Bitten while idling or walking: an aggressor strikes back at the pet that bit it, a coward flees.
    virtual bool CheckGetDamage();

    bool IsArrived() const;
    // The agent's destination, when the agent is on the mesh; false otherwise.
    bool SetDestination(Engine::Vector3 point);
    void StopWhereItStands();
    void SetAgentSpeed(float speed);
    float FrameTime() const;

    Alien& _alien;
    IAlienBehaviorSwitcher& _behaviorSwitcher;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<AlienAnimator> _alienAnimator;
    std::shared_ptr<const AlienConfig> _settings;
};

} // namespace Gameplay::Characters
