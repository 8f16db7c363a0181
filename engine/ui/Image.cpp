/*
 * Turns a sprite, a tint and the fill settings into quads for the interface geometry. Populate
 * chooses the path by image type: simple and filled images are first fitted by AspectRect, while
 * sliced ones take the whole rectangle. AddFilled cuts straight fills itself and leaves dials to
 * AddRadial. ShownSprite replaces a null sprite with the default atlas's white, so the drawing
 * methods need no null test.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine::UI {

namespace {

constexpr Rect kWholeSprite{0.0f, 0.0f, 1.0f, 1.0f};

// The directions a radial fill can start from, in the unit square around the centre.
Vector2 RadialAxis(int origin) {
    switch (origin) {
        case FillOrigin::RadialRight: return {1.0f, 0.0f};
        case FillOrigin::RadialTop: return {0.0f, 1.0f};
        case FillOrigin::RadialLeft: return {-1.0f, 0.0f};
        // Also catches numbers that are no radial origin, since SetFillOrigin takes any integer.
        default: return {0.0f, -1.0f};
    }
}

// Scales a direction out to the unit square's edge.
Vector2 ToSquareEdge(Vector2 direction) {
    // Dividing by the larger component brings it to 1 or -1: a direction of (0.5, 0.866) becomes
    // about (0.577, 1). The direction must not be zero.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

void Image::SetNativeSize() {
    const Sprite& sprite = ShownSprite();
    // A sprite without a size leaves the rectangle as it was. The size delta is the full size only
    // while the anchors coincide; with stretched anchors it is added to the parent's share.
    if (sprite.size.x > 0.0f && sprite.size.y > 0.0f) GetRectTransform().SetSizeDelta(sprite.size);
}

// Reads _sprite rather than ShownSprite, so an image without a sprite asks for no space instead of
// the size of the atlas's white.
Vector2 Image::GetPreferredSize() { return _sprite != nullptr ? _sprite->size : Vector2(0.0f); }

const Sprite& Image::ShownSprite() const {
    return _sprite != nullptr ? *_sprite : SpriteAtlas::Default().Get(SpriteShape::White);
}

void Image::Populate(UiGeometry& geometry, const Rect& rect) {
    const Sprite& sprite = ShownSprite();
    switch (_type) {
        case ImageType::Simple: geometry.AddQuad(AspectRect(rect), sprite, kWholeSprite, GetColor()); break;
        case ImageType::Sliced: AddSliced(geometry, rect, sprite); break;
        case ImageType::Filled: AddFilled(geometry, AspectRect(rect), sprite); break;
    }
}

Rect Image::AspectRect(const Rect& rect) const {
    const Sprite& sprite = ShownSprite();
    // Both sizes are divisors below, so an empty sprite or rectangle is returned unfitted.
    if (!_preserveAspect || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f || rect.width <= 0.0f ||
        rect.height <= 0.0f) {
        return rect;
    }
    // A local rectangle starts at minus pivot times size, so the pivot can be recovered from it: x
    // = -25 with width 100 gives 0.25.
    const Vector2 pivot = -rect.Min() / rect.Size();
    const float spriteAspect = sprite.size.x / sprite.size.y;
    Rect fitted = rect;
    // A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2 against 1, so the height drops to
    // 50. With a central pivot y moves from -50 to -25, leaving equal space above and below.
    if (spriteAspect > rect.width / rect.height) {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::AddSliced(UiGeometry& geometry, const Rect& rect, const Sprite& sprite) const {
    const Vector4 border = sprite.border;
    // Without borders one stretched quad is enough, and the size test protects the divisions that
    // give the texture fractions.
    if (border == Vector4(0.0f) || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) {
        geometry.AddQuad(rect, sprite, kWholeSprite, GetColor());
        return;
    }
    const float multiplier = _pixelsPerUnitMultiplier > 0.0f ? _pixelsPerUnitMultiplier : 1.0f;
    Vector4 local = border / multiplier;   // left, bottom, right, top
    // Borders wider than the rectangle shrink together rather than overlap.
    const float across = local.x + local.z;
    // Borders of 30 and 30 in a width of 40 become 20 each, which leaves the middle column empty.
    if (across > rect.width && across > 0.0f) {
        local.x *= rect.width / across;
        local.z *= rect.width / across;
    }
    const float down = local.y + local.w;
    if (down > rect.height && down > 0.0f) {
        local.y *= rect.height / down;
        local.w *= rect.height / down;
    }
    const float xs[4] = {rect.x, rect.x + local.x, rect.x + rect.width - local.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + local.y, rect.y + rect.height - local.w, rect.y + rect.height};
    // Taken from the sprite's own border, not the scaled one, so thinner borders still show the
    // whole border artwork.
    const float us[4] = {0.0f, border.x / sprite.size.x, 1.0f - border.z / sprite.size.x, 1.0f};
    const float vs[4] = {0.0f, border.y / sprite.size.y, 1.0f - border.w / sprite.size.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A missing border, or a middle squeezed to nothing, gives an empty piece that needs
            // no quad.
            if (piece.width <= 0.0f || piece.height <= 0.0f) continue;
            const Rect part{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            geometry.AddQuad(piece, sprite, part, GetColor());
        }
    }
}

void Image::AddFilled(UiGeometry& geometry, const Rect& rect, const Sprite& sprite) const {
    if (_fillAmount <= 0.0f) return;
    const float amount = _fillAmount;
    switch (_fillMethod) {
        case FillMethod::Horizontal: {
            // The same start and amount cut both rectangle and sprite, so the picture is revealed
            // rather than squeezed. A quarter fill from the right starts at 0.75 and shows the
            // sprite's last quarter.
            const float start = _fillOrigin == FillOrigin::Right ? 1.0f - amount : 0.0f;
            const Rect piece{rect.x + rect.width * start, rect.y, rect.width * amount, rect.height};
            geometry.AddQuad(piece, sprite, {start, 0.0f, amount, 1.0f}, GetColor());
            break;
        }
        case FillMethod::Vertical: {
            const float start = _fillOrigin == FillOrigin::Top ? 1.0f - amount : 0.0f;
            const Rect piece{rect.x, rect.y + rect.height * start, rect.width, rect.height * amount};
            geometry.AddQuad(piece, sprite, {0.0f, start, 1.0f, amount}, GetColor());
            break;
        }
        case FillMethod::Radial360: AddRadial(geometry, rect, sprite); break;
    }
}

// The fill sweeps round the centre in quarter turns from its origin; each quarter is one quad
// (the centre, the quarter's start on the edge, the corner, its end), and the last partial
// quarter stops where the sweep meets the edge: a triangle before the corner, a quad after it.
void Image::AddRadial(UiGeometry& geometry, const Rect& rect, const Sprite& sprite) const {
    // The sweep is worked out in a square from -1 to 1 and only then stretched to the rectangle,
    // so 45 degrees meets the corner whatever the rectangle's proportions.
    const auto toLocal = [&](Vector2 square) { return rect.Min() + (square + 1.0f) * 0.5f * rect.Size(); };
    const auto toUv = [&](Vector2 square) { return UiGeometry::SpriteUv(sprite, (square + 1.0f) * 0.5f); };
    float sweep = _fillAmount * 360.0f;
    Vector2 start = RadialAxis(_fillOrigin);
    // A fill of 0.6 sweeps 216 degrees: two full quarters, then one of 36, after which the sweep
    // is negative and the loop ends.
    for (int quarter = 0; quarter < 4 && sweep > 0.0f; ++quarter, sweep -= 90.0f) {
        // A quarter turn: clockwise from the top, (0, 1) becomes (1, 0).
        const Vector2 next = _fillClockwise ? Vector2(start.y, -start.x) : Vector2(-start.y, start.x);
        const float angle = std::min(sweep, 90.0f);
        const Vector2 end = angle >= 90.0f ? next
                                           : ToSquareEdge(std::cos(angle * kDegreesToRadians) * start +
                                                          std::sin(angle * kDegreesToRadians) * next);
        // Past 45 degrees the sum of the two directions is the corner, such as (0, 1) + (1, 0) =
        // (1, 1). Before that the end point is repeated, which collapses the quad to a triangle.
        const Vector2 third = angle > 45.0f ? start + next : end;
        const std::array<Vector2, 4> square = {Vector2(0.0f), start, third, end};
        UiQuad quad;
        for (std::size_t i = 0; i < 4; ++i) {
            quad.positions[i] = toLocal(square[i]);
            quad.uvs[i] = toUv(square[i]);
        }
        quad.color = GetColor();
        quad.texture = sprite.texture;
        geometry.quads.push_back(quad);
        start = next;
    }
}

} // namespace Engine::UI
