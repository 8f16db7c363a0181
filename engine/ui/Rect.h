#pragma once
// An axis-aligned rectangle in an element's local units (or screen pixels), from its bottom-left
// corner; what rect transforms, hit tests and layout groups pass around.
#include "engine/math/Vector.h"

namespace Engine::UI {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    // Edges count as inside, so a touch on a button's border still presses it.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine::UI
