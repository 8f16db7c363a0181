/*
 * Draws the built-in sprites into one RGBA buffer while an atlas is being constructed. The
 * constructor decides the layout and calls Paint for each cell; Paint samples Shape at every
 * texel, stores coverage as alpha and the grey level as colour, then records the cell in the
 * sprite table. Shape builds its pictures from signed distances: min joins two shapes, max keeps
 * their overlap, and max with a negated distance cuts one out of the other.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::UI {

namespace {

// Indexed by the value of SpriteShape, so the order must match the enum.
constexpr std::array<std::string_view, kSpriteShapeCount> kNames = {
    "White", "RoundedRectangle", "Circle", "Ring", "Arrow", "Hand", "Star", "Lock", "Coin", "Paw"};

// Signed distances in pixels: negative inside the shape.
float Circle(Vector2 p, Vector2 centre, float radius) { return glm::length(p - centre) - radius; }

// `half` includes the rounded corners. The box is shrunk by the radius, measured, then grown
// again: at the centre of a box with half size 31 and radius 20, q is -11 and the result is 0 - 11
// - 20 = -31.
float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    // The nearest point's place along the segment; clamping it to the ends is what rounds them.
    // The ends must differ, or this divides by zero.
    const float h = Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - radius;
}

// Zero on the outline but only approximate elsewhere, because the scale is the shorter radius:
// with radii 30 and 25, a point 3 pixels past the long end gives (33 / 30 - 1) * 25 = 2.5.
float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y);
}

float Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    const Vector2 pq0 = v0 - e0 * Clamp01(glm::dot(v0, e0) / glm::dot(e0, e0));
    const Vector2 pq1 = v1 - e1 * Clamp01(glm::dot(v1, e1) / glm::dot(e1, e1));
    const Vector2 pq2 = v2 - e2 * Clamp01(glm::dot(v2, e2) / glm::dot(e2, e2));
    // The sign of the winding, so the corners may be listed in either direction.
    const float s = Sign(e0.x * e2.y - e0.y * e2.x);
    // Each pair holds the squared distance to an edge and a value that is positive on its inner
    // side. The component-wise minimum keeps the nearest edge, and stays positive in y only when
    // the point is inside all three.
    const Vector2 d = glm::min(glm::min(Vector2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        Vector2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               Vector2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * Sign(d.y);
}

// Five points, the top one straight up; `inner` is the inner radius as a fraction of `radius`.
float Star(Vector2 p, Vector2 centre, float radius, float inner) {
    // Unit vectors 36 degrees below the horizontal, the normals of the mirror lines used to fold
    // the star.
    const Vector2 k1(0.809016994f, -0.587785252f);
    const Vector2 k2(-k1.x, k1.y);
    p -= centre;
    p.x = std::abs(p.x);
    // Reflects the point only when it lies on the positive side of the line. After both folds and
    // the second abs, all five arms lie on one half-arm, so a single edge is left to measure.
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    // From here the tip of the top point is the origin, and `ba` runs from it towards the
    // neighbouring inner corner. It is scaled for a radius of 1, which is why h goes up to
    // `radius`.
    p.y -= radius;
    const Vector2 ba = inner * Vector2(-k1.y, k1.x) - Vector2(0.0f, 1.0f);
    const float h = Clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    return glm::length(p - ba * h) * Sign(p.y * ba.x - p.x * ba.y);
}

struct Texel {
    float coverage = 0.0f;
    float shade = 1.0f;   // grey level of the white picture, for details a tint keeps
};

// The edge fades over one pixel: a distance of -0.5 or less is fully covered, 0 is half covered,
// and 0.5 or more is clear.
Texel FromDistance(float distance, float shade = 1.0f) { return {Clamp01(0.5f - distance), shade}; }

// A point of the shape's cell in pixels, y up: 128-pixel cells, except the 64-pixel rounded rectangle.
Texel Shape(SpriteShape shape, Vector2 p) {
    const Vector2 centre(64.0f, 64.0f);
    switch (shape) {
        case SpriteShape::White: return {1.0f, 1.0f};
        case SpriteShape::RoundedRectangle: return FromDistance(RoundBox(p, {32.0f, 32.0f}, {31.0f, 31.0f}, 20.0f));
        case SpriteShape::Circle: return FromDistance(Circle(p, centre, 62.0f));
        // The absolute distance to a circle of radius 54, less 8, leaves a band from radius 46 to
        // 62.
        case SpriteShape::Ring: return FromDistance(std::abs(Circle(p, centre, 54.0f)) - 8.0f);
        case SpriteShape::Arrow:
            // The shaft reaches y 78 and the head starts at y 70, so they overlap and no soft seam
            // shows between them.
            return FromDistance(std::min(RoundBox(p, {64.0f, 42.0f}, {13.0f, 36.0f}, 3.0f),
                                         Triangle(p, {14.0f, 70.0f}, {114.0f, 70.0f}, {64.0f, 124.0f})));
        case SpriteShape::Hand: {
            float d = Capsule(p, {52.0f, 66.0f}, {52.0f, 116.0f}, 11.0f);             // pointing finger
            d = std::min(d, RoundBox(p, {70.0f, 46.0f}, {32.0f, 28.0f}, 14.0f));      // palm
            d = std::min(d, Capsule(p, {36.0f, 50.0f}, {18.0f, 74.0f}, 10.0f));       // thumb
            d = std::min(d, Circle(p, {72.0f, 74.0f}, 11.0f));                        // folded fingers
            d = std::min(d, Circle(p, {90.0f, 70.0f}, 10.5f));
            d = std::min(d, Circle(p, {100.0f, 56.0f}, 10.0f));
            d = std::min(d, RoundBox(p, {72.0f, 12.0f}, {24.0f, 12.0f}, 4.0f));       // wrist
            return FromDistance(d);
        }
        case SpriteShape::Star: return FromDistance(Star(p, {64.0f, 58.0f}, 60.0f, 0.45f));
        case SpriteShape::Lock: {
            const float body = RoundBox(p, {64.0f, 40.0f}, {44.0f, 34.0f}, 10.0f);
            // A 16-pixel band along the box's outline, kept only above y 60. The body's top is at
            // y 74, so the cut ends of the band are hidden inside it.
            const float shackle = std::max(std::abs(RoundBox(p, {64.0f, 84.0f}, {28.0f, 30.0f}, 28.0f)) - 8.0f,
                                           60.0f - p.y);
            const float keyhole = std::min(Circle(p, {64.0f, 48.0f}, 9.0f), RoundBox(p, {64.0f, 34.0f}, {4.0f, 12.0f}, 2.0f));
            return FromDistance(std::max(std::min(body, shackle), -keyhole));
        }
        case SpriteShape::Coin: {
            const float radius = glm::length(p - centre);
            // The rim changes only the grey level; coverage is still that of the full disc.
            const bool rim = radius > 44.0f && radius < 50.0f;
            return FromDistance(radius - 62.0f, rim ? 0.7f : 1.0f);
        }
        case SpriteShape::Paw: {
            float d = Ellipse(p, {64.0f, 42.0f}, {30.0f, 25.0f});
            d = std::min(d, Ellipse(p, {28.0f, 76.0f}, {12.0f, 15.0f}));
            d = std::min(d, Ellipse(p, {50.0f, 100.0f}, {12.0f, 15.0f}));
            d = std::min(d, Ellipse(p, {78.0f, 100.0f}, {12.0f, 15.0f}));
            d = std::min(d, Ellipse(p, {100.0f, 76.0f}, {12.0f, 15.0f}));
            return FromDistance(d);
        }
    }
    return {};
}

// Clamping first keeps the cast in range; rounding then takes 0.5 to 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255.0f)); }

} // namespace

const SpriteAtlas& SpriteAtlas::Default() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() : _pixels(static_cast<std::size_t>(kWidth) * kHeight * 4, 0) {
    // Clear texels are white too, so smooth sampling at a shape's edge never darkens it.
    for (std::size_t texel = 0; texel < _pixels.size(); texel += 4) _pixels[texel] = _pixels[texel + 1] = _pixels[texel + 2] = 255;

    Paint(SpriteShape::White, 0, 0, 8, Vector4(0.0f));
    // Starts two texels after the 8-texel white cell. The border of 24 covers the clear pixel at
    // the edge and the corner radius of 20, so slicing leaves the round corners unstretched.
    Paint(SpriteShape::RoundedRectangle, 10, 0, 64, Vector4(24.0f));
    constexpr int kCell = 128;
    constexpr int kGap = 2;
    constexpr SpriteShape kLarge[] = {SpriteShape::Circle, SpriteShape::Ring, SpriteShape::Arrow, SpriteShape::Hand,
                                      SpriteShape::Star,   SpriteShape::Lock, SpriteShape::Coin,  SpriteShape::Paw};
    for (int i = 0; i < static_cast<int>(std::size(kLarge)); ++i) {
        // Three columns in steps of 130, below the 64-texel row and its gap. The last shape, index
        // 7, lands at left 130, top 66 + 2 * 130 = 326 and ends at 454, within the 512 texels.
        Paint(kLarge[i], (i % 3) * (kCell + kGap), 66 + (i / 3) * (kCell + kGap), kCell, Vector4(0.0f));
    }
    // Sample white from the middle of its cell, away from anything smooth filtering could reach.
    Sprite& white = _sprites[static_cast<std::size_t>(SpriteShape::White)];
    // Replaces the uv and size Paint has just recorded, so it must come after it. The 2 by 2
    // texels start at texel 3 of 8, which leaves three texels on each side.
    white.uv = {3.0f / kWidth, 3.0f / kHeight, 2.0f / kWidth, 2.0f / kHeight};
    white.size = {0.0f, 0.0f};
}

void SpriteAtlas::Paint(SpriteShape shape, int left, int top, int size, Vector4 border) {
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Samples texel centres and turns rows, which go down, into y, which goes up: in a
            // 128-texel cell, row 0 samples y 127.5 and row 127 samples y 0.5.
            const Vector2 point(static_cast<float>(column) + 0.5f, static_cast<float>(size - row) - 0.5f);
            const Texel texel = Shape(shape, point);
            const std::size_t at = (static_cast<std::size_t>(top + row) * kWidth + static_cast<std::size_t>(left + column)) * 4;
            const std::uint8_t shade = ToByte(texel.shade);
            // Colour is written even where coverage is 0. Such texels stay white because their
            // shade is 1; the coin's darker rim lies wholly inside its disc.
            _pixels[at] = _pixels[at + 1] = _pixels[at + 2] = shade;
            _pixels[at + 3] = ToByte(texel.coverage);
        }
    }
    Sprite& sprite = _sprites[static_cast<std::size_t>(shape)];
    sprite.name = kNames[static_cast<std::size_t>(shape)];
    sprite.texture = kAtlasTexture;
    sprite.uv = {static_cast<float>(left) / kWidth, static_cast<float>(top) / kHeight,
                 static_cast<float>(size) / kWidth, static_cast<float>(size) / kHeight};
    sprite.size = {static_cast<float>(size), static_cast<float>(size)};
    sprite.border = border;
}

// The result points into this atlas's own table, so it is valid only as long as the atlas is.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& sprite : _sprites) {
        if (sprite.name == name) return &sprite;
    }
    return nullptr;
}

std::array<std::uint8_t, 4> SpriteAtlas::PixelAt(int x, int y) const {
    // x and y must be within 0..511; they are not checked.
    const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {_pixels[at], _pixels[at + 1], _pixels[at + 2], _pixels[at + 3]};
}

} // namespace Engine::UI
