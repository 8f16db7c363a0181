/*
 * Computes signed distances for simple shapes and paints them as coloured layers into one square
 * cell, then copies the finished cell into a larger RGBA byte picture. Fill, in the header, turns
 * a shape's distance into coverage and calls Blend for the texels that have some, so layers
 * painted later lie over earlier ones. The cell holds premultiplied floats with its rows from the
 * bottom; CopyInto is where alpha is divided out again and the rows are turned top-down.
 */
#include "game/ui/icons/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace UI::Icons {

using Engine::Vector2;

namespace Sdf {

float Circle(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

// The outline is exact but the distance is scaled by the smaller radius, so it reads short along
// the longer axis: with radii (20, 10), a point 40 to the right gives (2 - 1) * 10 = 10, though
// the edge is 20 away.
float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

// `half` includes the rounding, so a larger radius cuts the corners without growing the box. With
// half 50 by 50 and radius 10, a point 55 to the right gives q = (15, -40) and a distance of 15 +
// 0 - 10 = 5.
float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Turns the point the opposite way about the centre and measures it against an upright box, whose
// corner radius is fixed at 2 pixels.
float TurnedBox(Vector2 p, Vector2 centre, Vector2 half, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector2 d = p - centre;
    return RoundBox(Vector2(c * d.x + s * d.y, -s * d.x + c * d.y), Vector2(0.0f), half, 2.0f);
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    // The share of the way from a to b nearest the point, held to 0..1 so the ends come out round.
    // The ends must differ, as their squared distance is the divisor.
    const float h = Engine::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - radius;
}

float Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    const Vector2 pq0 = v0 - e0 * Engine::Clamp01(glm::dot(v0, e0) / glm::dot(e0, e0));
    const Vector2 pq1 = v1 - e1 * Engine::Clamp01(glm::dot(v1, e1) / glm::dot(e1, e1));
    const Vector2 pq2 = v2 - e2 * Engine::Clamp01(glm::dot(v2, e2) / glm::dot(e2, e2));
    // The winding sign lets the corners be given in either order.
    const float s = Engine::Sign(e0.x * e2.y - e0.y * e2.x);
    // x gathers the smallest squared distance to an edge, y the smallest signed side value, which
    // is positive only when the point is inside all three edges.
    const Vector2 d = glm::min(glm::min(Vector2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        Vector2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               Vector2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * Engine::Sign(d.y);
}

float Star(Vector2 p, Vector2 centre, float radius, float inner) {
    const Vector2 k1(0.809016994f, -0.587785252f);
    const Vector2 k2(-k1.x, k1.y);
    p -= centre;
    p.x = std::abs(p.x);
    // The two reflections, with the abs before and after, fold the plane onto half of the top
    // point, so one edge stands for all ten.
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    const Vector2 ba = inner * Vector2(-k1.y, k1.x) - Vector2(0.0f, 1.0f);
    // The edge runs from the tip, now at the origin, to the inner corner, which is reached at h =
    // radius.
    const float h = Engine::Clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    return glm::length(p - ba * h) * Engine::Sign(p.y * ba.x - p.x * ba.y);
}

} // namespace Sdf

IconCanvas::IconCanvas(int size)
    : _size(size), _premultiplied(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), Engine::Vector4(0.0f)) {}

IconCanvas::Box IconCanvas::Whole() const { return {Vector2(0.0f), Vector2(static_cast<float>(_size))}; }

// Serves rows as well as columns. It may return _size itself, because Fill uses the upper result
// as an exclusive bound: in a 256 cell, 300.7 gives 256 and -2 gives 0.
int IconCanvas::ClampColumn(float value) const {
    return std::clamp(static_cast<int>(std::floor(value)), 0, _size);
}

// Premultiplied "over" blending with no bounds check; x and y must lie in 0.._size - 1, as Fill's
// clamped loops ensure.
void IconCanvas::Blend(int x, int y, Engine::Color color, float coverage) {
    Engine::Vector4& texel = _premultiplied[static_cast<std::size_t>(y) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(x)];
    const float alpha = color.a * coverage;
    texel = Engine::Vector4(color.r * alpha, color.g * alpha, color.b * alpha, alpha) + texel * (1.0f - alpha);
}

// `rgba` must already be large enough for the cell at (left, top), since nothing is resized here.
// A white texel at half coverage is stored as 0.5 in all four parts and comes out as 255, 255,
// 255, 128.
void IconCanvas::CopyInto(std::vector<std::uint8_t>& rgba, int width, int left, int top) const {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(Engine::Clamp01(value) * 255.0f)); };
    for (int row = 0; row < _size; ++row) {
        const int y = _size - 1 - row;
        for (int x = 0; x < _size; ++x) {
            const Engine::Vector4& texel = _premultiplied[static_cast<std::size_t>(y) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(x)];
            const std::size_t at = (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(left + x)) * 4;
            // Clear texels keep a dark outline's colour, so smooth sampling at an edge never brightens it.
            const float alpha = texel.w;
            const Engine::Vector4 straight = alpha > 1e-4f ? texel / alpha : Engine::Vector4(0.18f, 0.12f, 0.08f, 0.0f);
            rgba[at] = toByte(straight.x);
            rgba[at + 1] = toByte(straight.y);
            rgba[at + 2] = toByte(straight.z);
            rgba[at + 3] = toByte(alpha);
        }
    }
}

} // namespace UI::Icons
