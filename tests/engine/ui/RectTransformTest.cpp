/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle, and how
 * the values stay in step when one of them or the transform changes. A table covers the placement
 * arithmetic; the other tests change a rectangle by its offsets, its world position, its parent's
 * size or a copy. Most results are read straight after the setter, without a frame. A child
 * following its parent's new size is the case that needs scene.Step() first.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

// Absolute tolerance in canvas units, for values that go through several float operations.
constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// A 400 x 200 parent with its pivot in the middle: its rectangle runs from (-200, -100) to (200, 100).
struct AnchorCase {
    // Also used as the child's object name and as the label on a failed check.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 localPosition;   // of the child's pivot in the parent
    Rect rect;               // the child's own rectangle about its pivot
};
// Worked for the last row: the width is 400 - 20 = 380, and the height is 0 + 80 = 80 because both
// y anchors are 1. The pivot starts at (0, 100), the middle of the top edge, and -10 brings it to
// (0, 90). With pivot (0.5, 1) the rectangle then starts at (-190, -80).
const AnchorCase kAnchorCases[] = {
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
    {"stretched, shrunk by 20 x 40", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {5, 0}, {5, 0}, {-190, -80, 380, 160}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 30}, {-5, -5}, {195, 95}, {-50, -30, 50, 30}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 30}, {10, 20}, {-190, -80}, {0, 0, 50, 30}},
    {"centred with a size delta", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}, {15, -5}, {15, -5}, {-60, -30, 120, 60}},
    {"centred, pivot (0, 0)", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 60}, {0, 0}, {0, 0}, {0, 0, 120, 60}},
    {"centred, pivot (1, 1)", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {120, 60}, {0, 0}, {0, 0}, {-120, -60, 120, 60}},
    {"top edge stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {-20, 80}, {0, -10}, {0, 90}, {-190, -80, 380, 80}},
};

TEST(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheChildInItsParent) {
    UiScene scene;
    RectTransform& parent = scene.Add("parent", {0, 0}, {400, 200});
    // Local positions are measured from the parent's pivot, so centring it gives the symmetric
    // ranges the table relies on.
    parent.SetPivot({0.5f, 0.5f});
    for (const AnchorCase& c : kAnchorCases) {
        // Earlier children stay under the same parent; they do not affect later cases because a
        // plain parent does no arranging.
        RectTransform& child = RectTransform::Of(scene.world.CreateObject(c.name, &parent.GetTransform()));
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(Vector2(child.GetTransform().GetLocalPosition()), c.localPosition, c.name);
        const Rect rect = child.GetRect();
        ExpectNear(rect.Min(), c.rect.Min(), c.name);
        ExpectNear(rect.Size(), c.rect.Size(), c.name);
        // Reading the anchored position back must return what was set, whatever the anchors and
        // pivot are.
        ExpectNear(child.GetAnchoredPosition(), c.anchoredPosition, c.name);
    }
}

TEST(RectTransform, OffsetsAndStretchMarginsMoveTheEdges) {
    UiScene scene;
    RectTransform& parent = scene.Add("parent", {0, 0}, {400, 200});
    RectTransform& child = RectTransform::Of(scene.world.CreateObject("child", &parent.GetTransform()));
    // The margins are left, bottom, right, top. The right and top ones come back negative as the
    // max offset, since that is measured from the parent's top-right corner. The size is 400 - 10
    // - 30 = 360 by 200 - 20 - 40 = 140.
    child.Stretch(10.0f, 20.0f, 30.0f, 40.0f);
    ExpectNear(child.GetOffsetMin(), {10, 20}, "offset min");
    ExpectNear(child.GetOffsetMax(), {-30, -40}, "offset max");
    ExpectNear(child.GetSize(), {360, 140}, "size");

    // Moving one edge leaves the other where it was.
    child.SetOffsetMax({0.0f, 0.0f});
    ExpectNear(child.GetOffsetMin(), {10, 20}, "offset min after");
    ExpectNear(child.GetSize(), {390, 180}, "size after");
    const auto corners = child.GetWorldCorners();
    ExpectNear(Vector2(corners[0]), {10, 20}, "bottom-left");
    ExpectNear(Vector2(corners[2]), {400, 200}, "top-right");
}

TEST(RectTransform, MovingTheTransformDirectlyUpdatesTheAnchoredPosition) {
    UiScene scene;
    RectTransform& parent = scene.Add("parent", {100, 100}, {400, 200});
    RectTransform& child = scene.Add("child", parent.GetTransform(), {0, 0}, {50, 50});
    // The parent starts at (100, 100), so world (300, 250) is (200, 150) within it.
    child.GetTransform().SetPosition({300.0f, 250.0f, 0.0f});
    ExpectNear(child.GetAnchoredPosition(), {200, 150}, "read at once");
    // The pass must not put the child back at its earlier anchored position of (0, 0).
    scene.Step();
    ExpectNear(child.GetAnchoredPosition(), {200, 150}, "after a layout pass");
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(300.0f, 250.0f, 0.0f));

    // The kept anchored position then follows the parent.
    parent.SetAnchoredPosition({0.0f, 0.0f});
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(200.0f, 150.0f, 0.0f));
}

TEST(RectTransform, ChildrenFollowTheirParentsNewSizeAtTheNextLayoutPass) {
    UiScene scene;
    RectTransform& parent = scene.Add("parent", {0, 0}, {200, 100});
    RectTransform& child = RectTransform::Of(scene.world.CreateObject("badge", &parent.GetTransform()));
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetSizeDelta({20, 20});
    child.SetAnchoredPosition({0, 0});
    // The parent is resized after the child has been placed, so the child's position is out of
    // date until the layout pass. Its size does not depend on the parent, because its anchors
    // coincide.
    parent.SetSizeDelta({300, 150});
    EXPECT_EQ(child.GetSize(), Vector2(20, 20));
    scene.Step();
    ExpectNear(Vector2(child.GetWorldCorners()[2]), {300, 150}, "badge stays on the top-right corner");
}

TEST(RectTransform, CopyFromTakesAnotherRectanglesPlacement) {
    UiScene scene;
    RectTransform& source = scene.Add("source", {40, 60}, {120, 80});
    // An uneven pivot makes a skipped or swapped pivot show up in the corners.
    source.SetPivot({0.25f, 0.75f});
    RectTransform& copy = scene.Add("copy", {0, 0}, {1, 1});
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetPivot(), source.GetPivot());
    EXPECT_EQ(copy.GetSizeDelta(), source.GetSizeDelta());
    // Both rectangles are made the same way by the scene, so equal placement values must give
    // equal world corners.
    const auto expected = source.GetWorldCorners();
    const auto actual = copy.GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) ExpectNear(Vector2(actual[i]), Vector2(expected[i]), "corner");
}

} // namespace
} // namespace Engine::UI
