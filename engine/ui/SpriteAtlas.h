#pragma once
// The interface's built-in sprites, drawn procedurally once into one RGBA texture that the
// renderer uploads: plain white, a rounded rectangle for panels and buttons (sliced), a circle,
// a ring, and simple icons. Shapes are white with soft edges, so images tint them to any colour.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine::UI {

enum class SpriteShape { White, RoundedRectangle, Circle, Ring, Arrow, Hand, Star, Lock, Coin, Paw };
inline constexpr int kSpriteShapeCount = 10;

class SpriteAtlas {
public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 512;

    // Drawn on first use and kept for the whole run.
    static const SpriteAtlas& Default();

    const Sprite& Get(SpriteShape shape) const { return _sprites[static_cast<std::size_t>(shape)]; }
    // By name ("Circle", "Coin", ...); null when there is none.
    const Sprite* Find(std::string_view name) const;

    // Rows from the top, four bytes a texel.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // x from the left, y from the top.
    std::array<std::uint8_t, 4> PixelAt(int x, int y) const;

    SpriteAtlas();

private:
    void Paint(SpriteShape shape, int left, int top, int size, Vector4 border);

    std::vector<std::uint8_t> _pixels;
    std::array<Sprite, kSpriteShapeCount> _sprites{};
};

} // namespace Engine::UI
