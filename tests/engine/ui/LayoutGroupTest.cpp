/*
 * Runs row, column and grid layout groups on small scenes and checks the top-left corners and
 * sizes they give their children. Grouped builds a scene holding one group, AddChild fills it, and
 * TopLefts steps a frame before measuring, because group settings reach the child rectangles
 * during a layout pass. Tests that call TopLeft or GetSize directly must call scene.Step() first.
 * Corners are measured with y down, so expected values read from the top of the group like rows of
 * a page.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Testing::UiScene;

// A group whose rectangle sits at the canvas's bottom-left, so world units are its own.
template <typename Group>
struct Grouped {
    // Members initialise in declaration order: rect is created in scene and group is added to
    // rect's object, so scene has to stay first and rect before group.
    UiScene scene;
    RectTransform& rect;
    Group& group;
    std::vector<RectTransform*> children;

    explicit Grouped(Vector2 size)
        : rect(scene.Add("group", {0, 0}, size)), group(rect.GetSceneObject().AddComponent<Group>()) {}

    // The list keeps creation order, not sibling order, so children[3] is still "d" after it has
    // been moved to the front.
    RectTransform& AddChild(const std::string& name, Vector2 size) {
        children.push_back(&scene.Add(name, rect.GetTransform(), {0, 0}, size));
        return *children.back();
    }
    // A child's top-left corner measured from the group's top-left, y down, after a frame.
    Vector2 TopLeft(const RectTransform& child) {
        // Index 1 is the top-left world corner. Its x needs no subtraction only because the group
        // starts at x = 0; y is flipped against the group's current height, so the result stays
        // right after a resize.
        const Vector3 corner = child.GetWorldCorners()[1];
        return {corner.x, rect.GetSize().y - corner.y};
    }
    // Inactive children are left out, so an index into the result matches an index into children
    // only while they are all active.
    std::vector<Vector2> TopLefts() {
        scene.Step();
        std::vector<Vector2> corners;
        for (RectTransform* child : children) {
            if (child->GetSceneObject().IsActiveInHierarchy()) corners.push_back(TopLeft(*child));
        }
        return corners;
    }
};

TEST(HorizontalLayoutGroup, RowFollowsSiblingOrderAndSkipsInactiveChildren) {
    Grouped<HorizontalLayoutGroup> row({400, 100});
    // Padding is given as left, right, top, bottom: the first child lands at x = 5 and y = 10. The
    // next starts at 5 + 50 + 10 = 65.
    row.group.SetPadding({5, 0, 10, 0});
    row.group.SetSpacing(10);
    for (const char* name : {"a", "b", "c", "d"}) row.AddChild(name, {50, 40});
    row.children[1]->GetSceneObject().SetActive(false);
    EXPECT_EQ(row.TopLefts(), (std::vector<Vector2>{{5, 10}, {65, 10}, {125, 10}}));

    row.children[1]->GetSceneObject().SetActive(true);
    EXPECT_EQ(row.TopLefts(), (std::vector<Vector2>{{5, 10}, {65, 10}, {125, 10}, {185, 10}}));

    row.children[3]->GetTransform().SetAsFirstSibling();   // "d" moves to the front
    row.scene.Step();
    EXPECT_EQ(row.TopLeft(*row.children[3]), Vector2(5, 10));
    EXPECT_EQ(row.TopLeft(*row.children[0]), Vector2(65, 10));

    // The order is now d, a, b, c. With "a" ignored, "b" moves from the third place at x = 125 to
    // the second at 65.
    row.children[0]->GetSceneObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    row.scene.Step();
    EXPECT_EQ(row.TopLeft(*row.children[1]), Vector2(65, 10)) << "an ignored child leaves its place to the next";
}

TEST(HorizontalLayoutGroup, ChildAlignmentPlacesTheRowInTheSpareSpace) {
    struct Case {
        TextAnchor alignment;
        Vector2 first;   // top-left of the first of two 50 x 40 children spaced 10 apart in 400 x 100
    };
    // The row is 50 + 10 + 50 = 110 wide and 40 high, which leaves 290 x 60 spare. Centring takes
    // half of that, (145, 30), and the lower right takes the whole of it.
    constexpr Case cases[] = {{TextAnchor::UpperLeft, {0, 0}},
                              {TextAnchor::MiddleCenter, {145, 30}},
                              {TextAnchor::LowerRight, {290, 60}}};
    Grouped<HorizontalLayoutGroup> row({400, 100});
    row.group.SetSpacing(10);
    row.AddChild("a", {50, 40});
    row.AddChild("b", {50, 40});
    for (const Case& c : cases) {
        row.group.SetChildAlignment(c.alignment);
        EXPECT_EQ(row.TopLefts()[0], c.first) << static_cast<int>(c.alignment);
    }
}

TEST(VerticalLayoutGroup, ControlledSizesShareTheSpaceByFlexibleWeight) {
    Grouped<VerticalLayoutGroup> column({200, 300});
    column.group.SetControlChildWidth(true);
    column.group.SetControlChildHeight(true);
    column.group.SetChildForceExpandWidth(true);
    column.group.SetSpacing(20);
    RectTransform& header = column.AddChild("header", {10, 10});
    auto& headerSize = header.GetSceneObject().AddComponent<LayoutElement>();
    headerSize.SetPreferredHeight(60);
    RectTransform& body = column.AddChild("body", {10, 10});
    auto& bodySize = body.GetSceneObject().AddComponent<LayoutElement>();
    bodySize.SetPreferredHeight(100);
    bodySize.SetFlexibleHeight(1);
    // The footer has no LayoutElement, so its preferred height comes from its one line of text at
    // size 20, and its minimum counts as 0. It is made through the scene rather than AddChild, so
    // it must be pushed into children for TopLefts to report it.
    Text& footer = column.scene.Add<Text>("footer", column.rect.GetTransform(), {0, 0}, {10, 10});
    footer.SetFontSize(20);
    footer.SetText("ok");
    column.children.push_back(&footer.GetRectTransform());

    // 300 less two gaps of 20 is 260: 60 for the header, 20 for the text line, the rest for the body.
    EXPECT_EQ(column.TopLefts(), (std::vector<Vector2>{{0, 0}, {0, 80}, {0, 280}}));
    EXPECT_EQ(header.GetSize(), Vector2(200, 60));
    EXPECT_EQ(body.GetSize(), Vector2(200, 180));
    EXPECT_EQ(footer.GetRectTransform().GetSize(), Vector2(200, 20));

    // Too little room: every child gives up the same fraction of what it has above its minimum.
    // 110 left for 180 preferred over 80 of minimums: 30% of the way from minimum to preferred.
    headerSize.SetMinHeight(40);
    // Preferred heights total 60 + 100 + 20 = 180 and minimums 40 + 40 + 0 = 80, so the fraction
    // is (110 - 80) / (180 - 80) = 0.3. The header gets 40 + 0.3 * 20 = 46, the body 40 + 0.3 * 60
    // = 58 and the footer 0.3 * 20 = 6, which add up to 110.
    bodySize.SetMinHeight(40);
    column.rect.SetSizeDelta({200, 150});
    column.scene.Step();
    EXPECT_NEAR(header.GetSize().y, 46.0f, 1e-4f);
    EXPECT_NEAR(body.GetSize().y, 58.0f, 1e-4f);
    EXPECT_NEAR(footer.GetRectTransform().GetSize().y, 6.0f, 1e-4f);
}

TEST(GridLayoutGroup, FillsRowsFromTheStartCornerWithCellSizedChildren) {
    Grouped<GridLayoutGroup> grid({340, 400});
    grid.group.SetPadding({10, 0, 5, 0});
    grid.group.SetCellSize({100, 50});
    grid.group.SetSpacing({10, 20});
    for (const char* name : {"1", "2", "3", "4", "5"}) grid.AddChild(name, {30, 30});
    // 330 wide inside the padding: three cells of 100 and two gaps of 10 fit.
    EXPECT_EQ(grid.TopLefts(), (std::vector<Vector2>{{10, 5}, {120, 5}, {230, 5}, {10, 75}, {120, 75}}));
    // The cell size replaces the child's own 30 x 30.
    EXPECT_EQ(grid.children[4]->GetSize(), Vector2(100, 50));

    // Two columns make a block 210 wide that still starts at the left padding, x = 10. Filling
    // from the right puts the first child in the second column at 10 + 100 + 10 = 120, and the
    // fifth child opens a third row at 5 + 2 * 70 = 145.
    grid.group.SetConstraint(GridConstraint::FixedColumnCount);
    grid.group.SetConstraintCount(2);
    grid.group.SetStartCorner(GridCorner::UpperRight);
    EXPECT_EQ(grid.TopLefts(), (std::vector<Vector2>{{120, 5}, {10, 5}, {120, 75}, {10, 75}, {120, 145}}));

    // The constraint count of 2 carries over and now limits rows, so children run down a column of
    // two before the next column starts 110 further right.
    grid.group.SetStartAxis(GridAxis::Vertical);
    grid.group.SetConstraint(GridConstraint::FixedRowCount);
    grid.group.SetStartCorner(GridCorner::UpperLeft);
    EXPECT_EQ(grid.TopLefts(), (std::vector<Vector2>{{10, 5}, {10, 75}, {120, 5}, {120, 75}, {230, 5}}));
}

TEST(LayoutGroup, NestedGroupsSizeFromTheirChildren) {
    Grouped<VerticalLayoutGroup> column({300, 300});
    column.group.SetControlChildWidth(true);
    column.group.SetControlChildHeight(true);
    RectTransform& row = column.AddChild("row", {10, 10});
    auto& rowGroup = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    rowGroup.SetPadding({0, 0, 4, 6});
    Image& icon = column.scene.Add<Image>("icon", row.GetTransform(), {0, 0}, {30, 40});
    icon.SetRaycastTarget(false);
    // The spacer has no graphic or layout element. The row does not control child sizes, so the
    // spacer counts with its rectangle: 30 + 20 = 50 across, and 70 + 4 + 6 = 80 down.
    column.scene.Add("spacer", row.GetTransform(), {0, 0}, {20, 70});
    // One step has to be enough: the column sizes the row from the row's preferred size, which
    // itself depends on the row's children.
    column.scene.Step();
    EXPECT_EQ(row.GetSize(), Vector2(50, 80)) << "both children across, the tallest and the padding down";
    EXPECT_EQ(rowGroup.GetPreferredSize(), Vector2(50, 80));
}

} // namespace
} // namespace Engine::UI
