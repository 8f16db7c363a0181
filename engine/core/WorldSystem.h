#pragma once
// A per-world engine module (physics, navigation, tweens, animation, cameras, rendering) that the
// frame loop calls in its own phase. Created once per world by World::System<T>(), in creation
// order, and destroyed with the world after every scene object is gone.
namespace Engine {

class World;
struct InputEvent;

class WorldSystem {
public:
    explicit WorldSystem(World& world) : _world(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    // Phases in frame order; see World::Step.
    virtual void OnInputEvent(const InputEvent& /*event*/) {}
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}          // after the fixed-step calls
    virtual void OnTweens(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnNavigation(float /*deltaTime*/) {}
    virtual void OnAnimation(float /*deltaTime*/) {}
    virtual void OnCamera(float /*deltaTime*/) {}                  // after the late calls
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}                                 // before deferred destroys

    World& GetWorld() const { return _world; }

private:
    World& _world;
};

} // namespace Engine
