#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace Engine;

namespace {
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
    kept.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(kept.GetTransform().GetPosition(), {1, 2, 3});
    ExpectNear(kept.GetTransform().GetLocalPosition(), {-4, 2, 3});

    auto& local = world.CreateObject("Local");
    local.GetTransform().SetPosition({1, 2, 3});
    local.GetTransform().SetParent(&parent.GetTransform(), false);
    ExpectNear(local.GetTransform().GetPosition(), {6, 2, 3});
}

TEST(Transform, SiblingOrderAndRefusedCycles) {
    World world;
    auto& parent = world.CreateObject("Parent");
    auto& a = world.CreateObject("A", &parent.GetTransform());
    auto& b = world.CreateObject("B", &parent.GetTransform());
    auto& c = world.CreateObject("C", &parent.GetTransform());
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetSceneObject().GetName(), "B");
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
    c.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(parent.GetTransform().GetChild(0).GetSceneObject().GetName(), "C");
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
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.IsActiveInHierarchy());
}
