/*
 * Checks how resources trail a moving slot under a pull that weakens up the stack, and how the
 * tuning of that pull is worked out and read from JSON. The first tests use FollowParameters
 * alone. The others put a low and a high slot on a carrier and attach resources to them through
 * Follower. Walk then moves the carrier frame by frame while a FollowDriver pulls its resources,
 * either each frame or each physics step, and Lag measures how far they are behind.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/objects/FollowParameters.h"
#include "tests/support/AllocationCounter.h"
#include "tests/game/economy/objects/ResourceScene.h"

namespace ResourceTesting {
namespace {

using Engine::AnimationCurve;
using Engine::Transform;
using Engine::Vector3;
using Gameplay::Resources::FollowParameters;

// The expected values follow multiplier * (1 - curve(y / height)), where height is at least the
// minimum and the ratio stops at 1. For y = 1 in a stack 4 high, that is 50 * (1 - 0.25) = 37.5.
// For y = 1 in a stack 1 high, the minimum of 2 is used instead: 50 * (1 - 0.5) = 25.
TEST(FollowParameters, TheForceWeakensUpTheStackAndALowStackCountsAsTheMinimumHeight) {
    const FollowParameters linear(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 50.0f, 2.0f, true, true);
    const FollowParameters offset(AnimationCurve::Constant(0.0f, 1.0f, 0.2f), 50.0f, 2.0f, true, true);
    // Without a minimum, an empty stack would divide zero by zero. That case has to count as the
    // foot and give the full 50.
    const FollowParameters noMinimum(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 50.0f, 0.0f, true, true);
    struct Case {
        const char* name;
        const FollowParameters& parameters;
        float y, height, force;
    };
    const Case kCases[] = {
        {"the foot of the stack pulls fully", linear, 0.0f, 4.0f, 50.0f},
        {"the curve's value at the foot still counts", offset, 0.0f, 4.0f, 40.0f},
        {"a quarter of the way up", linear, 1.0f, 4.0f, 37.5f},
        {"a stack lower than the minimum divides by the minimum", linear, 1.0f, 1.0f, 25.0f},
        {"above the top is clamped to the top", linear, 9.0f, 4.0f, 0.0f},
        {"no height and no minimum is the foot", noMinimum, 0.0f, 0.0f, 50.0f},
    };
    for (const Case& test : kCases) {
        EXPECT_FLOAT_EQ(test.parameters.GetFollowForce(test.y, test.height), test.force) << test.name;
    }
    // With no curve nothing is taken off, so the default multiplier of 50 comes through whole.
    EXPECT_FLOAT_EQ(FollowParameters().GetFollowForce(1.0f, 1.0f), 50.0f) << "a fresh asset has no curve";
}

TEST(FollowParameters, AuthoredTuningIsReadStrictly) {
    FollowParameters read;
    // The multiplier of 20 differs from the default of 50, so the value read back must have come
    // from the text.
    Engine::JsonReader(Engine::Json::parse(R"({"forceCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 0.5}],
                                               "forceMultiplier": 20, "minHeightToMaxForce": 1, "needRotate": false,
                                               "isPhysic": false})"),
                       "heap.json", Engine::JsonReader::Mode::Strict)
        .Get(read);
    EXPECT_EQ(read.ForceCurve().Length(), 2);
    EXPECT_FLOAT_EQ(read.ForceMultiplier(), 20.0f);
    EXPECT_FLOAT_EQ(read.MinHeightToMaxForce(), 1.0f);
    EXPECT_FALSE(read.NeedRotate());
    EXPECT_FALSE(read.IsPhysic());

    // Gives the message of the error that reading the text raises, or an empty string if it is
    // read without one. An empty string fails the prefix checks below, so wrongly accepted input
    // does not pass unnoticed.
    const auto fault = [](const char* text) -> std::string {
        FollowParameters parameters;
        try {
            Engine::JsonReader(Engine::Json::parse(text), "heap.json", Engine::JsonReader::Mode::Strict).Get(parameters);
        } catch (const Engine::AuthoringError& error) {
            return error.what();
        }
        return "";
    };
    // The message has to lead the author to the spot: first the file name, then the path inside
    // the JSON. In the second text the index 0 names the first curve key, which lacks its time.
    EXPECT_THAT(fault(R"({"forceMultiplier": "strong"})"), ::testing::StartsWith("heap.json: /forceMultiplier"));
    EXPECT_THAT(fault(R"({"forceCurve": [{"value": 1}]})"), ::testing::StartsWith("heap.json: /forceCurve/0/time"));
}

// What a heap in the follow carry mode does for the objects it holds: a pull a frame, or a pull a physics step.
class FollowDriver : public Engine::Component {
public:
    // Plain pointers that nothing removes when a resource is taken or destroyed. A test that
    // reuses the driver clears the list itself.
    std::vector<Resource*> resources;
    // Holds for the whole list, so resources pulled per frame and per physics step need separate
    // drivers.
    bool physic = false;

    void Update() override {
        if (!physic) {
            // The call is made whether or not the resource still has a target, so Follow must do
            // nothing harmful to one that was cut loose or is in flight.
            for (Resource* resource : resources) resource->Follow();
        }
    }
    void FixedUpdate() override {
        if (physic) {
            for (Resource* resource : resources) resource->PhysicFollow();
        }
    }
};

class ResourceFollow : public ResourceScene {
protected:
    // A carrier (the character) with two slots of a two-unit-high stack on it.
    void SetUp() override {
        ResourceScene::SetUp();
        carrier = &world.CreateObject("Carrier").GetTransform();
        low = &world.CreateObject("ResourceFollowTarget_0", carrier).GetTransform();
        high = &world.CreateObject("ResourceFollowTarget_1", carrier).GetTransform();
        // Three quarters of the way up the stack height of 2 that Follower passes on, while the
        // low slot stays at the foot.
        high->SetLocalPosition(Vector3(0.0f, 1.5f, 0.0f));
        driver = &world.CreateObject("Heap").AddComponent<FollowDriver>();
    }

    // The curve ends at 0.8 rather than 1, so even an object at the very top keeps some pull, 10 *
    // 0.2 = 2, and can still catch up.
    FollowParameters Parameters(bool needRotate, bool physic) const {
        return FollowParameters(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f), 10.0f, 2.0f, needRotate, physic);
    }

    // Makes a coin away from the carrier, ties it to the slot and hands it to the driver. The
    // driver takes its mode from the latest call, so followers added to it together must agree on
    // the physics setting.
    Resource& Follower(Transform& slot, const FollowParameters& parameters) {
        Resource& coin = Make(money, Vector3(5.0f, 0.0f, 5.0f));
        coin.SetFollowTarget(slot, 2.0f, parameters);
        driver->resources.push_back(&coin);
        driver->physic = parameters.IsPhysic();
        return coin;
    }

    // The carrier walks along +x at `speed` for `seconds`.
    void Walk(float speed, float seconds) {
        for (int frame = 0; frame < FramesFor(seconds); ++frame) {
            // The carrier steps before the frame runs, so the pull in that frame already works
            // towards the new place of the slot.
            carrier->Translate(Vector3(speed * kFrame, 0.0f, 0.0f));
            Frames(1);
        }
    }

    // A plain distance without direction: it cannot tell behind from ahead, so a test that cares
    // compares the x positions as well.
    static float Lag(const Resource& resource, const Transform& slot) {
        return Engine::Distance(resource.GetTransform().GetPosition(), slot.GetPosition());
    }

    Transform* carrier = nullptr;
    Transform* low = nullptr;
    Transform* high = nullptr;
    FollowDriver* driver = nullptr;
};

TEST_F(ResourceFollow, ObjectsTrailAMovingSlotHigherOnesMoreAndCatchUpWhenItStops) {
    for (const bool physic : {false, true}) {
        SCOPED_TRACE(physic ? "on the physics step" : "per frame");
        // Coins of the first pass stay in the world. Left in the list, they would be pulled again
        // in the second pass, in the other mode.
        driver->resources.clear();
        carrier->SetPosition(Vector3(physic ? -10.0f : 10.0f, 0.0f, 0.0f));
        Resource& bottom = Follower(*low, Parameters(false, physic));
        Resource& top = Follower(*high, Parameters(false, physic));
        EXPECT_TRUE(Near(bottom.GetTransform().GetPosition(), low->GetPosition())) << "it jumps onto its slot at once";
        EXPECT_FLOAT_EQ(bottom.FollowForce(), 10.0f);
        // The high slot is at 1.5 of 2, a ratio of 0.75, where the curve gives 0.6, leaving a
        // force of 10 * 0.4 = 4.
        EXPECT_FLOAT_EQ(top.FollowForce(), 10.0f * (1.0f - 0.8f * 0.75f));
        // A body moved only on physics steps is interpolated so that it looks smooth in the frames
        // between. One moved each frame needs none.
        EXPECT_EQ(bottom.GetRigidbody()->GetInterpolation(), physic ? Engine::RigidbodyInterpolation::Interpolate
                                                                     : Engine::RigidbodyInterpolation::None);

        Walk(3.0f, 1.0f);
        EXPECT_GT(Lag(bottom, *low), 0.1f);
        // The forces are 10 against 4, so a factor of 1.5 leaves a clear margin without tying the
        // test to an exact ratio.
        EXPECT_GT(Lag(top, *high), Lag(bottom, *low) * 1.5f) << "the weaker pull up the stack lags more";
        EXPECT_LT(Lag(top, *high), 1.5f);
        EXPECT_LT(bottom.GetTransform().GetPosition().x, low->GetPosition().x) << "behind, not ahead";

        Seconds(2.0f);
        EXPECT_TRUE(Near(bottom.GetTransform().GetPosition(), low->GetPosition(), 1e-3f));
        EXPECT_TRUE(Near(top.GetTransform().GetPosition(), high->GetPosition(), 1e-3f));

        bottom.RemoveFollowTarget();
        EXPECT_EQ(bottom.FollowTarget(), nullptr);
        EXPECT_EQ(bottom.GetRigidbody()->GetInterpolation(), Engine::RigidbodyInterpolation::None);
        top.RemoveFollowTarget();
    }
}

TEST_F(ResourceFollow, WithoutRotationTheObjectTakesItsSlotsTurnAndWithItLeansAlongTheLag) {
    carrier->SetRotation(Engine::Euler(0.0f, 30.0f, 0.0f));
    Resource& copying = Follower(*low, Parameters(false, false));
    Resource& leaning = Follower(*high, Parameters(true, false));
    // One frame is enough for the object that copies its slot's turn. The leaning one gets a
    // second to settle before it is compared.
    Frames(1);
    EXPECT_LT(Engine::Angle(copying.GetTransform().GetRotation(), low->GetRotation()), 0.01f);

    Seconds(1.0f);
    // At rest on its slot the lean is none: up along the slot's up, forward along its forward.
    EXPECT_LT(Engine::Angle(leaning.GetTransform().GetRotation(), high->GetRotation()), 0.5f);

    // Turning the carrier back lines up the slot's axes with the world's, so a lean against the
    // walk along +x shows directly as a negative x in the object's up vector.
    carrier->SetRotation(Engine::Rotations::Identity);
    Walk(3.0f, 0.5f);
    const Vector3 up = leaning.GetTransform().Up();
    EXPECT_LT(up.x, -0.05f) << "the top of a trailing object leans back the way it came";
    // Limits the lean as well as asking for it: an up vector with y above 0.8 is tilted by less
    // than about 37 degrees.
    EXPECT_GT(up.y, 0.8f);
}

TEST_F(ResourceFollow, TakingAFollowingObjectCutsItLooseForItsFlight) {
    Resource& coin = Follower(*low, Parameters(true, false));
    Transform& point = MakePoint(Vector3(0.0f, 2.0f, 4.0f));
    Frames(2);
    coin.MoveTo(point, 0.3f);
    EXPECT_EQ(coin.FollowTarget(), nullptr);
    // The walk lasts longer than the flight of 0.3 seconds, so the carrier goes on moving after
    // the landing. Any pull left over would drag the coin off its point.
    Walk(2.0f, 0.5f);   // the heap still calls Follow on it
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), point.GetPosition()));
}

TEST_F(ResourceFollow, LosingTheTargetEndsTheFollowingAndANeverFollowingObjectOnlyClearsIt) {
    Resource& coin = Follower(*low, Parameters(false, false));
    // The slot is gone after this, so low must not be used again in this test. The frame that
    // follows lets the coin notice the loss.
    world.Destroy(low->GetSceneObject());
    Frames(1);
    EXPECT_EQ(coin.FollowTarget(), nullptr);
    const Vector3 before = coin.GetTransform().GetPosition();
    Frames(5);
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), before));

    Resource& idle = Make(meat, Vector3(3.0f, 0.0f, 0.0f));
    // Set by hand as a marker. Ending a real following resets interpolation to None, so the marker
    // survives only if that step is skipped.
    idle.GetRigidbody()->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    idle.RemoveFollowTarget();
    EXPECT_EQ(idle.FollowTarget(), nullptr);
    EXPECT_EQ(idle.GetRigidbody()->GetInterpolation(), Engine::RigidbodyInterpolation::Interpolate)
        << "no parameters were ever given, so nothing else changes";
}

TEST_F(ResourceFollow, FollowingAndFlyingAllocateNothingPerFrame) {
    Follower(*low, Parameters(true, false));
    // A second driver, because the fixture's own one pulls per frame and its mode covers its whole
    // list.
    auto& physicDriver = world.CreateObject("PhysicHeap").AddComponent<FollowDriver>();
    physicDriver.physic = true;
    Resource& physicFollower = Make(meat, Vector3(1.0f, 0.0f, 0.0f));
    physicFollower.SetFollowTarget(*high, 2.0f, Parameters(true, true));
    physicDriver.resources.push_back(&physicFollower);
    ColumnHeap& heap = MakeHeap(Vector3(-4.0f, 0.0f, 0.0f));
    // Flights of 100 seconds are still under way when the counting ends, so only their steady
    // frames are measured, not their landings.
    heap.jumpDuration = 100.0f;
    Transform& point = MakePoint(Vector3(4.0f, 1.0f, 0.0f));
    Make(money, Vector3(0.0f, 0.0f, 3.0f)).JumpTo(heap, true);
    Make(alien, Vector3(0.0f, 0.0f, -3.0f)).MoveTo(point, 100.0f, [] {});
    Walk(2.0f, 0.2f);

    // Counting starts only after a short warm-up walk, which keeps the cost of setting up and of
    // the first frames out of the result.
    EngineTests::ScopedAllocationCount allocations;
    Walk(2.0f, 0.5f);
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace ResourceTesting
