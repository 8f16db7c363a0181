/*
 * Checks the stepping itself: that a settled scene runs without heap allocations, that the number
 * of physics steps follows scaled frame time, and that equal scenes give equal results.
 * Allocations are watched from two sides, global operator new and Bullet's own allocator hook,
 * while a trigger counter proves that contacts were still being handled during the measured
 * frames.
 */
#include "engine/physics/PhysicsWorld.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/AllocationCounter.h"

namespace Engine {
namespace {

using namespace PhysicsTesting;

// Counts what Bullet allocates through its own allocator, which global operator new never sees.
class ScopedBulletAllocationCount {
public:
    // The count is cleared before the hooks go in, so it starts at zero for each scope. The hooks
    // are global to Bullet, so these scopes must not overlap.
    ScopedBulletAllocationCount() {
        _count = 0;
        btAlignedAllocSetCustom(&Allocate, &Free);
    }
    // Null pointers put Bullet's default allocation functions back.
    ~ScopedBulletAllocationCount() { btAlignedAllocSetCustom(nullptr, nullptr); }
    ScopedBulletAllocationCount(const ScopedBulletAllocationCount&) = delete;
    ScopedBulletAllocationCount& operator=(const ScopedBulletAllocationCount&) = delete;

    int Count() const { return _count; }

private:
    // Bullet's default allocator is malloc, so blocks from before and after free the same way.
    static void* Allocate(size_t size) {
        ++_count;
        return std::malloc(size);
    }
    static void Free(void* block) { std::free(block); }
    // Static because Bullet takes plain function pointers, which carry no object to count into.
    static inline int _count = 0;
};

// Counts reports without writing anything, so only the physics itself could allocate.
class ContactCounter : public Component {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST(PhysicsWorld, SteadyStepsAllocateNothing) {
    World world;
    MakeGround(world);
    // Five rows of six balls. Gaps of 1.2 sideways and 1.1 upwards exceed the diameter of 1, so no
    // two start overlapped.
    for (int i = 0; i < 30; ++i) MakeBall(world, "Ball", Vector3(1.2f * (i % 6) - 3.0f, 0.5f + 1.1f * (i / 6), 0.0f));
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f, 1.0f, 3.0f), 1.0f);
    auto& counter = zone.AddComponent<ContactCounter>();
    // A kinematic shuttle runs through the zone and back every 40 frames.
    SceneObject& shuttle = world.CreateObject("Shuttle");
    shuttle.AddComponent<Rigidbody>().SetKinematic(true);
    shuttle.AddComponent<SphereCollider>();
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Taken from the world's frame count and not from the loop variable, so the path
            // continues smoothly from one run to the next. In 40 frames x goes from -4 to 4 at
            // phase 0.5 and back, 0.4 per frame.
            const float phase = static_cast<float>(world.GetTime().frameCount % 40) / 40.0f;
            const float x = phase < 0.5f ? -4.0f + 16.0f * phase : 12.0f - 16.0f * phase;
            shuttle.GetTransform().SetPosition(Vector3(x, 1.0f, 3.0f));
            world.Step(kStep);
        }
    };
    // Ten full loops of warm-up let the stack settle and containers grow to the size they need
    // before counting starts.
    run(400);
    const int entersBefore = counter.enters;
    EXPECT_GT(entersBefore, 5);

    EngineTests::ScopedAllocationCount allocations;
    ScopedBulletAllocationCount bulletAllocations;
    // 120 frames are three whole loops with two passes through the zone each, which gives exactly
    // 6 enters wherever in the loop the run begins.
    run(120);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(bulletAllocations.Count(), 0);
    EXPECT_EQ(counter.enters, entersBefore + 6);   // through and back, three times
}

TEST(PhysicsWorld, StepsOncePerFixedStepAndNeverWhilePaused) {
    World world;
    SceneObject& ball = MakeBall(world, "Ball", Vector3(0.0f, 100.0f, 0.0f));
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetAngularDrag(0.0f);
    world.Step(kStep);
    // One step of gravity gives -9.81 * 0.02 = -0.196 m/s, so the velocity works as a step
    // counter. It must hold still for ten paused frames and reach three times that value after the
    // double-length frame.
    EXPECT_NEAR(body.GetVelocity().y, -9.81f * kStep, 1e-4f);

    world.GetTime().timeScale = 0.0f;
    StepFrames(world, 10);
    EXPECT_NEAR(body.GetVelocity().y, -9.81f * kStep, 1e-4f);

    world.GetTime().timeScale = 1.0f;
    world.Step(2.0f * kStep);   // a long frame catches up with two steps
    EXPECT_NEAR(body.GetVelocity().y, -9.81f * 3.0f * kStep, 1e-4f);
}

// Both runs build their own world, so any state leaking between worlds or any dependence on
// addresses would show. The small sideways offsets make the balls topple and collide, and the
// positions are compared exactly because a tolerance would hide a first divergence.
TEST(PhysicsWorld, SameSceneStepsToTheSameState) {
    const auto run = [] {
        World world;
        MakeGround(world);
        std::vector<SceneObject*> balls;
        for (int i = 0; i < 20; ++i) {
            balls.push_back(&MakeBall(world, "Ball", Vector3(0.3f * (i % 4), 1.0f + 1.1f * i, 0.2f * (i % 3))));
        }
        StepFrames(world, 200);
        std::vector<Vector3> positions;
        for (SceneObject* ball : balls) positions.push_back(ball->GetTransform().GetPosition());
        return positions;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace Engine
