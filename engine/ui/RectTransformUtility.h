#pragma once
// Conversions between screen pixels (origin bottom-left) and interface rectangles. The camera is
// the canvas's event camera: null for overlay canvases, whose world units are screen pixels.
#include <optional>

#include "engine/math/Vector.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};   // unit length
};

class RectTransformUtility {
public:
    // A world point of an interface element in screen pixels.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The line through a screen point: straight into the screen without a camera, from the camera otherwise.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // Where that line meets the rectangle's plane, in the rectangle's local units; empty when it
    // misses the plane (edge-on, or behind the camera).
    static std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);
    // True only when the point falls inside the rectangle; then `localPoint` is it in local
    // units, otherwise (0, 0). A floating joystick touched outside its area places its ring at (0, 0).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

} // namespace Engine::UI
