#pragma once
// Where a pet carries a grabbed alien: the body hangs from the mouth until the owner turns it into
// a backpack load, which takes it away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}

namespace Gameplay::Characters {

class PetMouth : public Engine::Component {
public:
    // Re-parents `body` under the mouth, keeping its world placement.
    void Grab(Engine::Transform& body);
    // Nothing: the carried body leaves when it becomes a resource.
    void Release() {}
    // The body last grabbed, while it lives.
    Engine::Transform* Target() const;

private:
    Engine::Ref<Engine::SceneObject> _target;
};

} // namespace Gameplay::Characters
