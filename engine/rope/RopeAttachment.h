#pragma once
// Pins one particle group of a rope to a transform: every rope step the group's particles sit at
// the transform's world position, so the rope end follows a moving player or pet.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Rope;
class Transform;

class RopeAttachment : public Component {
public:
    void Set(Rope& rope, std::string groupName, Transform& target);
    Rope* GetRope() const { return _rope.Get(); }
    const std::string& GroupName() const { return _groupName; }
    Transform* Target() const { return _target; }

    // Moves the group to the target; nothing when the target or the rope is gone.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Rope> _rope;
    std::string _groupName;
    Transform* _target = nullptr;
    Ref<SceneObject> _targetObject;
};

} // namespace Engine
