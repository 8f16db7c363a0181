#pragma once
// Where the renderer looks from in one frame: a pose, a lens and the part of the screen it fills.
// The camera component fills one in each frame; tests build them directly.
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/render/ScreenRect.h"

namespace Engine {

struct CameraView {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation = Rotations::Identity;   // looks along its forward (+Z)
    float fieldOfView = 60.0f;                   // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    ScreenRect viewport;                         // pixels
    Color clearColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool clear = true;

    // Left-handed: +X is on the right of the screen, +Z goes into it.
    Matrix4 View() const;
    Matrix4 Projection() const;
    Matrix4 ViewProjection() const { return Projection() * View(); }
};

} // namespace Engine
