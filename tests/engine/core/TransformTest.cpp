/*
 * Checks how a transform's world placement, sibling order, active state and change count depend on
 * its parents. The tests build small hierarchies in a World, change one level and read the result
 * at another, so they cover values that must follow from a parent rather than from the object
 * itself. Positions are compared with a tolerance, while order, flags and counts are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "engine/core/World.h"

using namespace Engine;

namespace {
// Compares by component with a small absolute tolerance, because turning by 90 degrees leaves
// rounding errors where exact zeros are expected.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
} // namespace

TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
    World world;
    auto& parent = world.CreateObject("Parent");
    auto& child = world.CreateObject("Child", &parent.GetTransform());
    // The child is placed before its parent moves, so its world values must follow the later
    // changes. Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and shifted by 10 to
    // (12, 0, 0).
    child.GetTransform().SetLocalPosition({0, 0, 1});
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear(child.GetTransform().GetPosition(), {12, 0, 0});   // forward turned right, doubled
    ExpectNear(child.GetTransform().Forward(), Vectors::Right);
    ExpectNear(child.GetTransform().GetLossyScale(), {2, 2, 2});
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalPlacement) {
    World world;
    auto& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    auto& kept = world.CreateObject("Kept");
    kept.GetTransform().SetPosition({1, 2, 3});
    // With true the world position stays and the local one is worked out anew: 1 - 5 = -4 along x.
    kept.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(kept.GetTransform().GetPosition(), {1, 2, 3});
    ExpectNear(kept.GetTransform().GetLocalPosition(), {-4, 2, 3});

    auto& local = world.CreateObject("Local");
    local.GetTransform().SetPosition({1, 2, 3});
    // With false the local values stay as they were, so the world position shifts by the parent's:
    // 1 + 5 = 6 along x.
    local.GetTransform().SetParent(&parent.GetTransform(), false);
    ExpectNear(local.GetTransform().GetPosition(), {6, 2, 3});
}

TEST(Transform, SiblingOrderAndRefusedCycles) {
    World world;
    auto& parent = world.CreateObject("Parent");
    auto& a = world.CreateObject("A", &parent.GetTransform());
    auto& b = world.CreateObject("B", &parent.GetTransform());
    auto& c = world.CreateObject("C", &parent.GetTransform());
    // The order goes from A, B, C to B, C, A, and the call on C below then makes it C, B, A.
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetSceneObject().GetName(), "B");
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    c.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetSceneObject().GetName(), "C");
    // Accepting this would close a loop of parents, and a walk up to the root would never end. The
    // call leaves the parent at the root.
    parent.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(parent.GetTransform().GetParent(), nullptr) << "a parent cannot go under its own child";
}

TEST(Transform, DeactivatedParentMakesChildrenInactiveInHierarchy) {
    World world;
    auto& parent = world.CreateObject("Parent");
    auto& child = world.CreateObject("Child", &parent.GetTransform());
    parent.SetActive(false);
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // Deactivating the parent left the child's own flag set, so leaving that parent is enough to
    // make the child active again.
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.IsActiveInHierarchy());
}

// Systems keep the count they last read and look again much later: in whatever order moves and reads come,
// a move of the transform or of any parent above it shows, and a move below it never does.
TEST(Transform, ChangeCountShowsEveryMoveOfTheTransformOrAParentWhateverTheReads) {
    struct Step { int moved; int watched; };   // 0 the root, 1 the middle, 2 the leaf
    constexpr Step kSteps[] = {
        {0, 2}, {0, 2}, {0, 1}, {0, 2}, {1, 2}, {1, 2}, {2, 2}, {2, 0}, {0, 2}, {1, 0},
        {1, 1}, {0, 1}, {0, 0}, {0, 2}, {2, 1}, {1, 2}, {0, 0}, {0, 0}, {2, 2}, {0, 2},
    };
    World world;
    auto& root = world.CreateObject("Root").GetTransform();
    auto& middle = world.CreateObject("Middle", &root).GetTransform();
    auto& leaf = world.CreateObject("Leaf", &middle).GetTransform();
    Transform* nodes[] = {&root, &middle, &leaf};
    std::uint64_t seen[3];
    bool moved[3] = {};
    // Takes the starting counts as a baseline. Later checks ask whether a count differs from the
    // one last read, not by how much it grew.
    for (int node = 0; node < 3; ++node) seen[node] = nodes[node]->GetChangeCount();

    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const Step step = kSteps[i];
        Transform& target = *nodes[step.moved];
        // The chain has no rotation or scale, so a local step of one unit at any level moves the
        // leaf one unit in the world.
        target.SetLocalPosition(target.GetLocalPosition() + Vector3(1.0f, 0.0f, 0.0f));
        // Nodes are ordered from root to leaf, so a move marks the node and those after it. Moving
        // the middle marks 1 and 2 but leaves the root's flag alone.
        for (int node = step.moved; node < 3; ++node) moved[node] = true;
        const std::uint64_t count = nodes[step.watched]->GetChangeCount();
        EXPECT_EQ(count != seen[step.watched], moved[step.watched]) << "step " << i;
        // The baseline and flag are renewed for the watched node alone, so changes pile up for the
        // others. The root first moves in step 0 but is not read until step 7.
        seen[step.watched] = count;
        moved[step.watched] = false;
    }
    // Each step moved one level by one unit along x.
    ExpectNear(leaf.GetPosition(), {static_cast<float>(std::size(kSteps)), 0, 0});
}
