#pragma once
// The body stage of a virtual camera: how it places itself relative to its follow target.
// FramingFollow keeps the camera `cameraDistance` behind the target along the camera's own forward.
namespace Engine {

class CameraBody {
public:
    virtual ~CameraBody() = default;
};

class FramingFollow : public CameraBody {
public:
    float cameraDistance = 10.0f;   // world units from the follow target
};

} // namespace Engine
