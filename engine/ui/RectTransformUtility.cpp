/*
 * Turns screen pixels into points on an interface element's plane, and world points into pixels.
 * ScreenPointToLocalPoint builds a ray with ScreenPointToRay, meets it with the element's plane
 * and moves the hit into local units. The two rectangle tests are layered on it and differ only in
 * whether the caller gets the point. With a null camera, world x and y are taken as pixels
 * throughout.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

constexpr float kParallel = 1e-6f;

} // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return Vector2(worldPoint);
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera == nullptr) return {Vector3(screenPoint, 0.0f), Vectors::Forward};
    const CameraView view = camera->View();
    const Vector2 viewportSize(view.viewport.width, view.viewport.height);
    // An empty viewport would divide by zero below, so the ray falls back to the camera's own
    // forward direction.
    if (viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) return {view.position, view.rotation * Vectors::Forward};
    // Maps the viewport to -1..1 on both axes: in a viewport 800 wide starting at x 0, pixel 600
    // gives 600 / 800 * 2 - 1 = 0.5.
    const Vector2 ndc = (screenPoint - Vector2(view.viewport.x, view.viewport.y)) / viewportSize * 2.0f - 1.0f;
    const Matrix4 toWorld = glm::inverse(view.ViewProjection());
    const Vector4 nearPoint = toWorld * Vector4(ndc, -1.0f, 1.0f);
    const Vector4 farPoint = toWorld * Vector4(ndc, 1.0f, 1.0f);
    // Unprojected points are homogeneous, so each is divided by its own w before the two are
    // subtracted.
    const Vector3 origin = Vector3(nearPoint) / nearPoint.w;
    return {origin, Normalized(Vector3(farPoint) / farPoint.w - origin)};
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera) {
    const Transform& transform = rect.GetTransform();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = transform.Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(facing) < kParallel) return std::nullopt;
    const float distance = glm::dot(transform.GetPosition() - ray.origin, normal) / facing;
    // Without a camera the line runs through the whole overlay, so either side of z = 0 counts.
    if (camera != nullptr && distance < 0.0f) return std::nullopt;
    return Vector2(transform.InverseTransformPoint(ray.origin + ray.direction * distance));
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // Written before any test, so a miss never leaves the caller's old value in place.
    localPoint = Vector2(0.0f);
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, screenPoint, camera);
    if (!local || !rect.GetRect().Contains(*local)) return false;
    localPoint = *local;
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local);
}

} // namespace Engine::UI
