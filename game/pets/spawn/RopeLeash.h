#pragma once
// The visible, simulated leash between the player's rope point and a pet's: a rope built from the
// template's blueprint along the straight span between the two points, its ends pinned to them. While
// the pet strains, its leash is made nearly inextensible (SetZeroStretching).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rope/RopeBlueprint.h"

namespace Engine {
class Rope;
class RopeAttachment;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class RopeLeash : public Engine::Component {
public:
    // The stretching scale of a straining pet's leash.
    static constexpr float kZeroStretching = 0.05f;
    // Of the span between the two points, along the path's tangents at both ends.
    static constexpr float kTangentShare = 0.15f;

    std::string StartGroupName = "start_point";   // the particle group at the player's end
    std::string EndGroupName = "end_point";       // the particle group at the pet's end

    // What a builder wires before the creation call runs.
    struct Parts {
        Engine::Rope* rope = nullptr;
        Engine::RopeAttachment* startAttachment = nullptr;
        Engine::RopeAttachment* endAttachment = nullptr;
    };
    void Setup(const Parts& parts);
    // Thickness, resolution and pooled particle count are taken from it; its path and groups are not.
    void SetBlueprint(const Engine::RopeBlueprint& blueprint) { _ropeBlueprint = blueprint; }
    void SetHasCollision(bool hasCollision) { _hasCollision = hasCollision; }
    void SetCategory(int category) { _category = category; }   // 0..15, the rope particles' collision category

    void Init(Engine::Transform& startPoint, Engine::Transform& endPoint);
    // 0.05 while `value` holds, else the scale the rope had after Init.
    void SetZeroStretching(bool value);

    Engine::Rope* GetRope() const { return _rope.Get(); }
    float DefaultStretching() const { return _defaultStretching; }

private:
    Engine::Ref<Engine::Rope> _rope;
    Engine::Ref<Engine::RopeAttachment> _startRopeAttachment;
    Engine::Ref<Engine::RopeAttachment> _endRopeAttachment;
    bool _hasCollision = true;
    int _category = 0;
    Engine::RopeBlueprint _ropeBlueprint;
    float _defaultStretching = 1.0f;
};

} // namespace Gameplay::Characters
