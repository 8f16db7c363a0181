/*
 * Follows a resource through its life: it is given a kind, falls or is thrown, goes back to the
 * pool, is lent out again and is finally destroyed. Init changes the name, mesh and body at once,
 * but swaps colliders and outline over the next frames, so tests step the world before they look
 * at the new hull. Falling frees the body and switches its collider on, and a flight does the
 * reverse. Release has to undo all of it, because the next loan may hand out the very same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/economy/AlienResource.h"
#include "game/economy/objects/Outline.h"
#include "game/economy/objects/ResourceMeshes.h"
#include "game/economy/objects/ResourceShapes.h"
#include "tests/game/economy/objects/ResourceScene.h"

namespace ResourceTesting {
namespace {

using Common::ObjectPool::Pool;
using Engine::Vector3;
using Gameplay::Resources::AlienResource;
using Gameplay::Resources::Outline;
using Gameplay::Resources::ResourceMeshes;
using Gameplay::Resources::ResourceShapes;

using ResourceLifecycle = ResourceScene;

// Asks for the base collider type, so boxes, spheres and hulls all count.
int CollidersOn(const Resource& resource) {
    return static_cast<int>(resource.GetSceneObject().GetComponents<Engine::Collider>().size());
}
int OutlinesOn(const Resource& resource) {
    return static_cast<int>(resource.GetSceneObject().GetComponents<Outline>().size());
}
// Neither the model nor its renderer is checked, so this suits only resources built with both, not
// a body without parts.
Engine::MeshRenderer& RendererOf(const Resource& resource) {
    return *resource.ModelTransform()->GetSceneObject().GetComponent<Engine::MeshRenderer>();
}

TEST_F(ResourceLifecycle, InitGivesTheObjectItsKindAndTakesItOffPhysics) {
    for (const ResourceData* data : {&money, &meat, &alien}) {
        SCOPED_TRACE(data->Name());
        Resource& resource = Make(*data, Vector3(0.0f, 3.0f, 0.0f));
        // The scale is put wrong on purpose before Init runs again, so the later check against 1
        // shows that Init resets it.
        resource.GetTransform().SetLocalScale(Vector3(2.0f));
        resource.Init(*data);

        EXPECT_EQ(resource.GetSceneObject().GetName(), data->Name());
        EXPECT_EQ(resource.Type(), data->Type());
        EXPECT_EQ(resource.Data(), data);
        EXPECT_EQ(resource.Count(), 1);
        EXPECT_FALSE(resource.IsFell());
        EXPECT_FALSE(resource.IsFlying());
        EXPECT_TRUE(resource.GetRigidbody()->IsKinematic());
        EXPECT_TRUE(Near(resource.GetTransform().GetLocalScale(), Vector3(1.0f)));
        auto& meshes = world.System<ResourceMeshes>();
        EXPECT_EQ(resource.Mesh(), meshes.Get(data->ResourceMesh()));
        // Without this, the comparison above would also pass if both sides had no mesh at all.
        EXPECT_NE(resource.Mesh(), Engine::kNoMesh);
        // Bounds is the full size of the unscaled mesh, not half of it: corners at -0.5 and 0.5
        // give 1.
        const Engine::MeshBounds bounds = ResourceShapes::Find(data->ResourceMesh())->mesh.Bounds();
        EXPECT_TRUE(Near(resource.Bounds(), bounds.max - bounds.min));
        EXPECT_EQ(RendererOf(resource).GetColor(), ResourceShapes::Find(data->ResourceMesh())->color);
    }
}

TEST_F(ResourceLifecycle, AFreshObjectLiesFreeUntilItIsGivenAKind) {
    // Built straight from the template and not through Make, so no kind has been given to it yet.
    Resource& resource = *ResourceTemplate::Build(world).GetComponent<Resource>();
    EXPECT_TRUE(resource.IsFell());
    EXPECT_EQ(resource.Data(), nullptr);
    EXPECT_EQ(resource.Mesh(), Engine::kNoMesh);
    EXPECT_TRUE(Near(resource.Bounds(), Vector3(0.0f)));
}

TEST_F(ResourceLifecycle, InitReplacesOldCollidersAndOutlineOneRemovalAFrameEndingWithOneConvexHull) {
    Resource& resource = *ResourceTemplate::Build(world).GetComponent<Resource>();
    Engine::SceneObject& object = resource.GetSceneObject();
    auto& box = object.AddComponent<Engine::BoxCollider>();
    object.AddComponent<Engine::SphereCollider>();
    object.AddComponent<Outline>();
    // Only the box is named as the collider part. The sphere is left out, yet Init has to find and
    // remove it as well.
    Resource::Parts parts{&RendererOf(resource), resource.ModelTransform(), resource.GetRigidbody(), &box};
    resource.SetParts(parts);

    resource.Init(meat);
    // Each frame's counts: colliders fall from 2 by one a frame to 0, then the hull comes; the outline goes
    // at once and its replacement comes a frame later.
    std::vector<int> colliders{CollidersOn(resource)};
    std::vector<int> outlines{OutlinesOn(resource)};
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        colliders.push_back(CollidersOn(resource));
        outlines.push_back(OutlinesOn(resource));
    }
    // The first entry is read right after Init, before any frame: one of the two colliders and the
    // old outline are gone already. The first frame removes the other collider and brings the new
    // outline, the second adds the hull, and the last two show that nothing is added twice.
    EXPECT_EQ(colliders, (std::vector<int>{1, 0, 1, 1, 1}));
    EXPECT_EQ(outlines, (std::vector<int>{0, 1, 1, 1, 1}));

    // The cast gives null if the resource still points at its old box, so this also checks that
    // its own reference moved on to the new hull.
    auto* hull = dynamic_cast<Engine::MeshCollider*>(resource.GetCollider());
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(object.GetComponent<Engine::Collider>(), hull);
    EXPECT_TRUE(hull->IsConvex());
    const auto& points = ResourceShapes::Find(meat.ColliderMesh())->points;
    // With both ends given for each range, a different number of points fails too, not only a
    // different point.
    EXPECT_TRUE(std::equal(hull->GetVertices().begin(), hull->GetVertices().end(), points.begin(), points.end()));
    ASSERT_NE(resource.GetOutline(), nullptr);
    EXPECT_EQ(resource.GetOutline()->Width(), resource.GetSettings().outlineWidth);

    resource.Init(money);   // a pooled object given another kind swaps its hull the same way
    Frames(3);
    EXPECT_EQ(CollidersOn(resource), 1);
    EXPECT_EQ(OutlinesOn(resource), 1);
    hull = dynamic_cast<Engine::MeshCollider*>(resource.GetCollider());
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->GetVertices().size(), ResourceShapes::Find(money.ColliderMesh())->points.size());
}

TEST_F(ResourceLifecycle, TheColliderIsOffWhileKinematicAndOnWhileFree) {
    Resource& coin = Make(money, Vector3(0.0f, 2.0f, 0.0f));
    ASSERT_NE(coin.GetCollider(), nullptr);
    EXPECT_FALSE(coin.GetCollider()->IsEnabled()) << "taken and flying objects push nothing";
    coin.Fall();
    EXPECT_TRUE(coin.GetCollider()->IsEnabled());
    EXPECT_FALSE(coin.GetRigidbody()->IsKinematic());
    // A flight takes the freed object back off physics at once, before any frame has run.
    coin.MoveTo(MakePoint(Vector3(0.0f, 3.0f, 0.0f)), 0.2f);
    EXPECT_FALSE(coin.GetCollider()->IsEnabled());
    EXPECT_TRUE(coin.GetRigidbody()->IsKinematic());

    // Fallen before its new hull exists (a pooled object's old one is still going): the hull comes enabled.
    coin.Init(meat);
    // There is no new hull to switch on at this moment. Its state has to follow from the free body
    // when it is added later, or the object would drop through the ground.
    coin.Fall();
    Frames(3);
    ASSERT_NE(coin.GetCollider(), nullptr);
    EXPECT_TRUE(coin.GetCollider()->IsEnabled());
}

TEST_F(ResourceLifecycle, FallingObjectsComeToRestOnTheGround) {
    std::vector<Resource*> fallen;
    float x = -4.0f;
    for (const ResourceData* data : {&money, &meat, &alien}) {
        Resource& resource = Make(*data, Vector3(x, 1.5f, 0.0f));
        // The start pose is random, so the checks below may rely only on what holds for any pose:
        // hardly any speed, and a lowest point at ground level.
        resource.GetTransform().SetRotation(Engine::Euler(Engine::Random::Range(0.0f, 40.0f), Engine::Random::Range(0.0f, 360.0f), 0.0f));
        resource.Fall();
        EXPECT_TRUE(resource.IsFell());
        fallen.push_back(&resource);
        x += 4.0f;
    }
    Seconds(4.0f);
    for (const Resource* resource : fallen) {
        SCOPED_TRACE(resource->Data()->Name());
        EXPECT_LT(Engine::Magnitude(resource->GetRigidbody()->GetVelocity()), 0.05f);
        // The box is taken from the collider where it lies, so its lowest point is right however
        // the object has turned. The position would not do, as it says nothing about which side is
        // down.
        const Engine::Bounds bounds = resource->GetCollider()->GetBounds();
        EXPECT_NEAR(bounds.Min().y, 0.0f, 0.06f) << "resting on the ground's top, not in it nor above it";
        EXPECT_TRUE(resource->IsFell());
    }
}

TEST_F(ResourceLifecycle, FlyPhysicThrowsTheObjectOutToLieOnTheGround) {
    Resource& lump = Make(meat, Vector3(0.0f, 0.5f, 0.0f));
    lump.FlyPhysic(Engine::Normalized(Vector3(1.0f, 1.0f, 0.0f)), 4.0f);
    EXPECT_TRUE(lump.IsFell());
    // Read early, while the lump is still rising from its start at 0.5. The resting place is
    // checked only after four more seconds.
    Frames(10);
    EXPECT_GT(lump.GetTransform().GetPosition().x, 0.3f);
    EXPECT_GT(lump.GetTransform().GetPosition().y, 0.6f) << "on its way up";
    Seconds(4.0f);
    EXPECT_GT(lump.GetTransform().GetPosition().x, 1.0f);
    EXPECT_NEAR(lump.GetCollider()->GetBounds().Min().y, 0.0f, 0.06f);
}

TEST_F(ResourceLifecycle, ReleaseParksTheObjectCleanSoItsNextLoanStartsFresh) {
    Resource& coin = Make(money, Vector3(1.0f, 0.0f, 0.0f));
    ColumnHeap& heap = MakeHeap(Vector3(0.0f, 1.0f, 0.0f));
    // This scale and the model's below differ from 1, so the checks after Release can tell a real
    // reset from values that never changed.
    heap.resourceSize = Vector3(2.0f);
    coin.ModelTransform()->SetLocalScale(Vector3(3.0f));
    int finished = 0;
    int heard = 0;
    coin.OnTaken.Subscribe([&](Resource&) { ++heard; });
    coin.OnArrived.Subscribe([&](Resource&) { ++heard; });
    coin.JumpTo(heap, true);
    Frames(3);
    // Cuts the jump into the heap short, so from here on the heap must never record an arrival.
    // The new flight is in turn still under way when Init and Fall come.
    coin.MoveTo(MakePoint(Vector3(5.0f, 1.0f, 0.0f)), 0.5f, [&] { ++finished; });
    Frames(3);
    coin.Init(meat);   // its collider routine is under way
    coin.Fall();
    // The two flights above have already raised OnTaken. Only what is heard after the release
    // matters, so the count starts again.
    heard = 0;

    coin.Release(true);
    const int id = Pool::IdOf(ResourceTemplate::kTemplateName);
    EXPECT_EQ(Pool::GetQueue(id).Count(), 1u);
    EXPECT_FALSE(coin.GetSceneObject().IsActiveSelf());
    // A parked object hangs under the pool's container, not under the heap it was flying to.
    EXPECT_EQ(coin.GetTransform().GetParent(), Pool::GetContainer(id));
    EXPECT_FALSE(coin.HasFlight());
    EXPECT_FALSE(Engine::Tweens::IsTweening(coin.GetTransform()));
    EXPECT_EQ(coin.Data(), nullptr);
    EXPECT_EQ(coin.Mesh(), Engine::kNoMesh);
    EXPECT_TRUE(coin.GetRigidbody()->IsKinematic());
    EXPECT_TRUE(Near(coin.GetTransform().GetLocalScale(), Vector3(1.0f)));
    EXPECT_TRUE(Near(coin.ModelTransform()->GetLocalScale(), Vector3(1.0f)));
    // Longer than the cut flight and the collider swap together, so anything that survived the
    // release would have shown itself by now.
    Seconds(1.0f);
    EXPECT_EQ(finished, 0) << "a released flight never calls back";
    EXPECT_TRUE(heap.arrived.empty());

    // The queue holds just the one parked object, so this loan must return it, and coin and again
    // name the same resource.
    Resource& again = Make(alien, Vector3(-3.0f, 0.0f, 0.0f));
    EXPECT_EQ(&again, &coin) << "the pool lends the parked object";
    EXPECT_TRUE(again.GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Near(again.GetTransform().GetPosition(), Vector3(-3.0f, 0.0f, 0.0f)));
    // A warp raises both the taken and the arrived event inside the call, so any listener left
    // from the last loan would be counted at once.
    again.WarpTo(MakePoint(Vector3(-3.0f, 0.0f, 2.0f)));
    EXPECT_EQ(heard, 0) << "listeners of the last loan hear nothing of this one";
    Frames(3);
    ASSERT_NE(again.GetCollider(), nullptr);
    // The swap that was interrupted by the release must not go on beside the new one, which would
    // leave two hulls.
    EXPECT_EQ(CollidersOn(again), 1);
    EXPECT_EQ(again.GetSceneObject().GetName(), alien.Name());
}

TEST_F(ResourceLifecycle, DestroyingTheObjectTellsItsListeners) {
    Resource& coin = Make(money);
    int destroyed = 0;
    coin.OnDestroyObject.Subscribe([&](Resource& gone) {
        // Compares addresses only. Listeners receive the very object that is going away, so they
        // must not keep the reference.
        EXPECT_EQ(&gone, &coin);
        ++destroyed;
    });
    world.Destroy(coin.GetSceneObject());
    Frames(1);
    EXPECT_EQ(destroyed, 1);
}

// A caught alien's body is made from its own template, which may have no renderer, body or collider.
TEST_F(ResourceLifecycle, ABodyWithoutPartsFliesAndKeepsItsBackpackLoad) {
    AlienResource& body = world.CreateObject("Alien Body").AddComponent<AlienResource>();
    const Gameplay::Resources::ResourceCost cost[] = {{ResourceType::Meat, 4}};
    body.Init(3, cost);
    // The first Init sets the weight and cost, this one the kind. The checks at the end show that
    // giving a kind leaves the load alone.
    body.Init(alien);
    // With no body to free or push, both calls still have to mark the object as fallen and
    // otherwise do nothing.
    body.Fall();
    body.FlyPhysic(Vector3(0.0f, 1.0f, 0.0f), 2.0f);
    EXPECT_TRUE(body.IsFell());
    EXPECT_EQ(body.Mesh(), Engine::kNoMesh);
    EXPECT_TRUE(Near(body.Bounds(), Vector3(0.0f)));
    int finished = 0;
    // The flight needs only the transform, so it has to land and call back without a renderer,
    // body or collider.
    body.JumpTo(MakePoint(Vector3(0.0f, 1.0f, 2.0f)), Vector3(0.3f), 1.0f, 0.2f, [&] { ++finished; });
    Seconds(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Near(body.GetTransform().GetPosition(), Vector3(0.0f, 1.0f, 2.0f)));
    EXPECT_EQ(body.Weight(), 3);
    EXPECT_EQ(body.Cost().front(), cost[0]);
    body.Release(true);   // not made by the pool: only switched off
    EXPECT_FALSE(body.GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace ResourceTesting
