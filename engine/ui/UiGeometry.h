#pragma once
// The local-space pieces a graphic makes of itself for its rectangle: quads and text runs. The
// canvas system maps them to screen pixels and applies state tints, group alpha and masks.
#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

class TextMeasure;

struct UiQuad {
    std::array<Vector2, 4> positions;   // local units: bottom-left, bottom-right, top-right, top-left
    std::array<Vector2, 4> uvs;         // 0..1 from the texture's top-left
    Color color;
    int texture = kAtlasTexture;
};

struct UiTextRun {
    std::string_view text;     // one line or part of one, valid until the graphic changes
    Vector2 position{0.0f};    // local bottom-left of the run's one-line block
    float size = 0.0f;         // local units
    Color color;
    int font = 0;
};

struct UiGeometry {
    std::vector<UiQuad> quads;
    std::vector<UiTextRun> texts;
    TextMeasure* measure = nullptr;   // what text lays itself out with

    void Clear() {
        quads.clear();
        texts.clear();
    }

    // The texture coordinate of a point of `sprite` given as fractions of it, (0, 0) its bottom-left.
    static Vector2 SpriteUv(const Sprite& sprite, Vector2 fraction) {
        return {sprite.uv.x + fraction.x * sprite.uv.width, sprite.uv.y + (1.0f - fraction.y) * sprite.uv.height};
    }

    // `rect` showing the part `part` of `sprite` (fractions, (0, 0) its bottom-left).
    void AddQuad(const Rect& rect, const Sprite& sprite, const Rect& part, Color color) {
        const Vector2 min = rect.Min();
        const Vector2 max = rect.Max();
        const Vector2 partMin = part.Min();
        const Vector2 partMax = part.Max();
        quads.push_back({{Vector2(min.x, min.y), Vector2(max.x, min.y), Vector2(max.x, max.y), Vector2(min.x, max.y)},
                         {SpriteUv(sprite, {partMin.x, partMin.y}), SpriteUv(sprite, {partMax.x, partMin.y}),
                          SpriteUv(sprite, {partMax.x, partMax.y}), SpriteUv(sprite, {partMin.x, partMax.y})},
                         color,
                         sprite.texture});
    }
};

} // namespace Engine::UI
