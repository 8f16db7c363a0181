#pragma once
// Runs the animation phase of every frame (after navigation, before the late calls): advances
// every active animator in creation order, then lets procedural poses read their animators, then
// applies constraints, so late calls and the camera see the frame's final placement.
#include "engine/core/CreationOrderList.h"
#include "engine/core/WorldSystem.h"

namespace Engine {

class Animator;
class Constraint;
class ProceduralPose;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : WorldSystem(world) {}

    // Components register themselves at creation and leave when destroyed.
    void Register(Animator& animator);
    void Unregister(const Animator& animator);
    void Register(ProceduralPose& pose);
    void Unregister(const ProceduralPose& pose);
    void Register(Constraint& constraint);
    void Unregister(const Constraint& constraint);

    void OnAnimation(float deltaTime) override;

private:
    CreationOrderList<Animator> _animators;
    CreationOrderList<ProceduralPose> _poses;
    CreationOrderList<Constraint> _constraints;
};

} // namespace Engine
