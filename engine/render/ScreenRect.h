#pragma once
// A rectangle in screen pixels, origin at the bottom-left, as the overlay and viewports take it;
// as a texture region it is in 0..1 texture units measured from the image's top-left.
#include "engine/math/Vector.h"

namespace Engine {

struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
};

inline constexpr ScreenRect kFullTexture{0.0f, 0.0f, 1.0f, 1.0f};

} // namespace Engine
