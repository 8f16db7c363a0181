#pragma once
// The lens the scene is drawn through, at its object's transform. The main camera is the first
// enabled camera on an object tagged "MainCamera"; game code converts between world and screen
// points with it (the tutorial's pointing hand, tap targets).
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/CameraView.h"

namespace Engine {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The main camera of the world, or null.
    static Camera* Main(World& world);

    float GetFieldOfView() const { return _fieldOfView; }   // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    Color GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // Screen pixels (origin bottom-left) and, in z, the distance in front of the camera along
    // its forward; a negative z means the point is behind it.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point at screen pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // What the renderer needs to draw through this camera onto the world's screen.
    CameraView View() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
};

} // namespace Engine
