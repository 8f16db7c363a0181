/*
 * Turns a camera component's transform and lens into a CameraView and converts points between
 * world and screen with it. Both conversions build a new view per call, so they follow the current
 * transform and screen size. Enabling registers the camera with the world's RenderSystem and
 * disabling removes it; Main asks that same system for its pick.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

Camera* Camera::Main(World& world) {
    auto* system = world.FindSystem<RenderSystem>();
    return system != nullptr ? system->MainCamera() : nullptr;
}

CameraView Camera::View() const {
    CameraView view;
    const Transform& transform = GetTransform();
    view.position = transform.GetPosition();
    view.rotation = transform.GetRotation();
    view.fieldOfView = _fieldOfView;
    view.nearPlane = _nearClipPlane;
    view.farPlane = _farClipPlane;
    const Vector2 screen(GetWorld().System<RenderSystem>().ScreenSize());
    view.viewport = {0.0f, 0.0f, screen.x, screen.y};
    view.clearColor = _backgroundColor;
    return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const CameraView view = View();
    const Vector4 clip = view.ViewProjection() * Vector4(worldPoint, 1.0f);
    // This distance along forward is what ScreenToWorldPoint takes as z, so a result can be fed
    // straight back. Behind the camera clip.w is negative and x and y come out mirrored; the
    // negative depth tells callers so.
    const float depth = glm::dot(worldPoint - view.position, glm::normalize(view.rotation) * Vectors::Forward);
    // A point on the camera plane has no screen position; keep it finite.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vector2 ndc = Vector2(clip) / w;
    const Vector2 pixels = (ndc * 0.5f + 0.5f) * Vector2(view.viewport.width, view.viewport.height);
    return {pixels.x + view.viewport.x, pixels.y + view.viewport.y, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const CameraView view = View();
    const Vector2 ndc = (Vector2(screenPoint.x - view.viewport.x, screenPoint.y - view.viewport.y) /
                         Vector2(view.viewport.width, view.viewport.height)) * 2.0f - 1.0f;
    // Half the visible height at distance 1. With a 60 degree field it is about 0.577, so the top
    // centre pixel at z = 10 lies 5.77 units above the view axis.
    const float halfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float aspect = view.viewport.width / view.viewport.height;
    const Vector3 local(ndc.x * halfHeight * aspect * screenPoint.z, ndc.y * halfHeight * screenPoint.z, screenPoint.z);
    return view.position + glm::normalize(view.rotation) * local;
}

void Camera::OnEnable() { GetWorld().System<RenderSystem>().Register(*this); }

void Camera::OnDisable() {
    // FindSystem can return null, and then there is no registration to undo.
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Unregister(*this);
}

} // namespace Engine
