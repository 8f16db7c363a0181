#pragma once
// Keeps a world-space label readable whichever side the camera looks from: when the camera comes round
// to the other side of the target's heading, the label flips over (0 or 180 degrees about its own axis)
// with a little shrink and pop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Gameplay::Tutorials {

class CanvasRotator : public Engine::Component {
public:
    static constexpr float kDefaultRotateTime = 0.3f;

    // Before the first frame. `rect` is the label turned; `target` the transform whose heading matters.
    void Setup(Engine::Transform* rect, Engine::Transform* target, float rotateTime = kDefaultRotateTime);
    // Without a camera given, the main camera.
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    bool IsUp() const { return _up; }

    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> _rect;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::Camera> _camera;
    float _rotateTime = kDefaultRotateTime;
    bool _up = true;
    bool _known = false;   // the first frame sets the pose without turning
};

} // namespace Gameplay::Tutorials
