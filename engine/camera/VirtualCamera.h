#pragma once
// A proposed view: the brain drives the real camera to the live virtual camera of highest priority.
// With a FramingFollow body it sits behind its follow target along its own forward; with a look-at
// target it turns to it; its noise stage adds a shake on top.
#include <memory>

#include "engine/camera/CameraBody.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Transform;

class VirtualCamera : public Component {
public:
    int GetPriority() const { return _priority; }
    void SetPriority(int priority);

    Transform* GetFollow() const;
    void SetFollow(Transform* target);
    Transform* GetLookAt() const;
    void SetLookAt(Transform* target);

    float fieldOfView = 40.0f;

    // The body stage; null means the camera stays where its own transform is.
    CameraBody* GetBody() const { return _body.get(); }
    template <typename Body>
    Body& SetBody() {
        auto body = std::make_unique<Body>();
        Body& reference = *body;
        _body = std::move(body);
        return reference;
    }
    void ClearBody() { _body.reset(); }

    CameraNoise* GetNoise() const { return _noise.get(); }
    CameraNoise& AddNoise();

    // Where this camera wants to be now, noise included.
    CameraState CalculateState(double time) const;

    // Order in which cameras became live; among equal priorities the newest wins.
    std::uint64_t ActivationStamp() const { return _activationStamp; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 0;
    Ref<SceneObject> _followObject;
    Ref<SceneObject> _lookAtObject;
    std::unique_ptr<CameraBody> _body;
    std::unique_ptr<CameraNoise> _noise;
    std::uint64_t _activationStamp = 0;
};

} // namespace Engine
