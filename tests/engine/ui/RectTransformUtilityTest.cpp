/*
 * Checks conversion between screen points and a rectangle's local space, first on an upright area
 * and then on a scaled and rotated one. Local points are measured from the pivot, so both
 * rectangles are given a centred pivot to keep the numbers symmetric. The containment test and the
 * conversion must agree on what is inside.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

TEST(RectTransformUtility, ScreenPointToLocalPointTellsWhetherThePointIsInside) {
    UiScene scene;
    RectTransform& area = scene.Add("area", {100, 100}, {200, 100});
    area.SetPivot({0.5f, 0.5f});
    area.SetAnchoredPosition({200, 150});   // centred there: from (100, 100) to (300, 200)
    struct Case {
        Vector2 screen;
        bool inside;
        Vector2 local;
    };
    // The first point is (250 - 200, 175 - 150) = (50, 25) from the pivot. The edge counts as
    // inside.
    const Case cases[] = {
        {{250, 175}, true, {50, 25}},
        {{200, 150}, true, {0, 0}},
        {{300, 200}, true, {100, 50}},    // the corner itself
        {{301, 150}, false, {0, 0}},
        {{350, 175}, false, {0, 0}},      // outside gives (0, 0), not the point on the plane
        {{150, 99}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a miss passes only if the call really writes (0,
        // 0).
        Vector2 local(-1.0f);
        EXPECT_EQ(RectTransformUtility::ScreenPointToLocalPointInRectangle(area, c.screen, nullptr, local), c.inside)
            << c.screen.x << ", " << c.screen.y;
        EXPECT_EQ(local, c.local) << c.screen.x << ", " << c.screen.y;
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(area, c.screen), c.inside);
    }
    EXPECT_EQ(RectTransformUtility::ScreenPointToLocalPoint(area, {350, 175}, nullptr), Vector2(150, 25))
        << "the plain conversion reaches outside";
}

TEST(RectTransformUtility, ConversionsFollowScaleAndRotation) {
    UiScene scene;
    RectTransform& dial = scene.Add("dial", {0, 0}, {100, 100});
    dial.SetPivot({0.5f, 0.5f});
    dial.SetAnchoredPosition({500, 500});
    dial.GetTransform().SetLocalScale(Vector3(2.0f));
    dial.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Vector2 local;
    // A quarter turn anticlockwise: the dial's local +x points up the screen, twice as long.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(dial, {500, 580}, nullptr, local));
    EXPECT_NEAR(local.x, 40.0f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
    // The scaled half-width is 50 * 2 = 100, so a point 110 above the pivot is outside, while the
    // one 80 above maps to 80 / 2 = 40.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(dial, {500, 610}));
    // With a null first argument, world x and y pass through and z is dropped.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12.0f, 34.0f, 56.0f}), Vector2(12.0f, 34.0f));
}

} // namespace
} // namespace Engine::UI
