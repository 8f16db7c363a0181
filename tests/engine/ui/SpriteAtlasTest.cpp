/*
 * Checks the default sprite atlas: shapes have separate regions that can be looked up by name, and
 * their alpha is full or zero at chosen points. AlphaAt turns a fraction of a sprite into an atlas
 * texel, so the cases do not depend on where a shape is packed.
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace Engine::UI {
namespace {

// The atlas texel at a fraction of a sprite, (0, 0) its bottom-left.
std::uint8_t AlphaAt(const SpriteAtlas& atlas, const Sprite& sprite, Vector2 fraction) {
    const int x = static_cast<int>((sprite.uv.x + fraction.x * sprite.uv.width) * SpriteAtlas::kWidth);
    // Fractions run upwards but the atlas rows run downwards, hence 1 - fraction.y.
    const int y = static_cast<int>((sprite.uv.y + (1.0f - fraction.y) * sprite.uv.height) * SpriteAtlas::kHeight);
    // A fraction of 1 in a region touching the atlas edge would index one past the last texel, so
    // both indices are clamped.
    return atlas.PixelAt(std::min(x, SpriteAtlas::kWidth - 1), std::min(y, SpriteAtlas::kHeight - 1))[3];
}

TEST(SpriteAtlas, EveryShapeHasItsOwnRegionFoundByName) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (int i = 0; i < kSpriteShapeCount; ++i) {
        const Sprite& sprite = atlas.Get(static_cast<SpriteShape>(i));
        // Pointers are compared: Find must return the same sprite object as Get, not an equal one.
        EXPECT_EQ(atlas.Find(sprite.name), &sprite);
        EXPECT_GE(sprite.uv.x, 0.0f);
        EXPECT_LE(sprite.uv.x + sprite.uv.width, 1.0f);
        EXPECT_LE(sprite.uv.y + sprite.uv.height, 1.0f);
        for (int j = 0; j < i; ++j) {
            const ScreenRect& other = atlas.Get(static_cast<SpriteShape>(j)).uv;
            // Two regions are apart if one ends before the other begins on either axis. Regions
            // that only touch pass.
            const bool apart = sprite.uv.x >= other.x + other.width || other.x >= sprite.uv.x + sprite.uv.width ||
                               sprite.uv.y >= other.y + other.height || other.y >= sprite.uv.y + sprite.uv.height;
            EXPECT_TRUE(apart) << sprite.name << " overlaps " << atlas.Get(static_cast<SpriteShape>(j)).name;
        }
    }
    EXPECT_EQ(atlas.Find("Nothing"), nullptr);
}

TEST(SpriteAtlas, ShapesAreOpaqueWhereTheyAreDrawnAndClearElsewhere) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    struct Case {
        SpriteShape shape;
        Vector2 opaque;
        Vector2 clear;
    };
    // The points keep clear of the outlines, because a partly covered texel would be neither 255
    // nor 0.
    const Case cases[] = {
        {SpriteShape::Circle, {0.5f, 0.5f}, {0.02f, 0.02f}},
        {SpriteShape::Ring, {0.5f, 0.93f}, {0.5f, 0.5f}},
        {SpriteShape::RoundedRectangle, {0.5f, 0.1f}, {0.02f, 0.02f}},
        {SpriteShape::Arrow, {0.5f, 0.9f}, {0.1f, 0.9f}},
        {SpriteShape::Star, {0.5f, 0.5f}, {0.1f, 0.9f}},
        {SpriteShape::Lock, {0.2f, 0.3f}, {0.5f, 0.7f}},
        {SpriteShape::Coin, {0.5f, 0.5f}, {0.98f, 0.98f}},
        {SpriteShape::Paw, {0.5f, 0.33f}, {0.5f, 0.6f}},
        {SpriteShape::Hand, {0.4f, 0.85f}, {0.9f, 0.9f}},
    };
    for (const Case& c : cases) {
        const Sprite& sprite = atlas.Get(c.shape);
        EXPECT_EQ(AlphaAt(atlas, sprite, c.opaque), 255) << sprite.name;
        EXPECT_EQ(AlphaAt(atlas, sprite, c.clear), 0) << sprite.name;
    }
    // Clear texels stay white so smooth sampling does not darken edges.
    const Sprite& circle = atlas.Get(SpriteShape::Circle);
    // This is the corner texel of the circle's region, which the disc does not reach, so its alpha
    // is 0 while its colour is still white.
    EXPECT_EQ(atlas.PixelAt(static_cast<int>(circle.uv.x * SpriteAtlas::kWidth), static_cast<int>(circle.uv.y * SpriteAtlas::kHeight)),
              (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
}

} // namespace
} // namespace Engine::UI
