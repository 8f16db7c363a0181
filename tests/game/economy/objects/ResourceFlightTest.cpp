/*
 * Sends resources to points and into heaps by moves, jumps and warps, and checks where they land,
 * when they land and how often their completion is reported. Tests build a resource and its goal
 * with the scene helpers, start the flight, step the world by whole frames and then read the
 * transform and the counters. A flight to a point reports through the callback given to it, while
 * one into a heap shows up in the heap's arrived list. FlightGoal, Start and IntoHeap fold both
 * ways into one form, so that one test can pair many kinds of flight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/tween/Tweens.h"
#include "tests/game/economy/objects/ResourceScene.h"

namespace ResourceTesting {
namespace {

using Engine::Transform;
using Engine::Vector3;

using ResourceFlight = ResourceScene;

TEST_F(ResourceFlight, MoveToPointLandsExactlyOnItAtTheEndOfTheDurationAndCallsBackOnce) {
    Resource& coin = Make(money, Vector3(0.0f, 0.2f, 0.0f));
    Transform& goal = MakePoint(Vector3(3.0f, 1.5f, -2.0f));
    // The goal is turned and scaled as well as moved, because the landing checks expect the coin
    // to take over its rotation and scale too, not only its position.
    goal.SetRotation(Engine::Euler(0.0f, 90.0f, 0.0f));
    goal.SetLocalScale(Vector3(0.5f));
    int finished = 0;
    int arrivals = 0;
    coin.OnArrived.Subscribe([&](Resource&) { ++arrivals; });

    coin.MoveTo(goal, 0.5f, [&] { ++finished; });
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), Vector3(0.0f, 0.2f, 0.0f))) << "nothing moves inside the call";

    // Half way from (0, 0.2, 0) to (3, 1.5, -2) is (1.5, 0.85, -1), the point a linear flight must
    // be near after half its frames.
    const int frames = FramesFor(0.5f);
    Frames(frames / 2);
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), Vector3(1.5f, 0.85f, -1.0f), 0.02f)) << "linear: half way";
    // Leaves exactly one frame to go whether the count is even or odd: of 31 frames, 15 are played
    // first and 15 here.
    Frames(frames - frames / 2 - 1);
    EXPECT_EQ(finished, 0) << "one frame short of its duration";
    EXPECT_TRUE(coin.HasFlight());

    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(coin.HasFlight());
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), goal.GetPosition()));
    EXPECT_TRUE(Near(coin.GetTransform().GetLocalScale(), Vector3(0.5f)));
    EXPECT_LT(Engine::Angle(coin.GetTransform().GetRotation(), goal.GetRotation()), 0.01f);

    // Running on well past the landing shows that the finished flight has let go of both its
    // callback and the coin.
    Frames(60);
    EXPECT_EQ(finished, 1) << "a landed flight never calls back again";
    EXPECT_EQ(arrivals, 0) << "flights to a point raise no arrival";
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), goal.GetPosition()));
}

TEST_F(ResourceFlight, MoveToHeapLandsInTheNextSlotOfTheStackAndArrivesOnce) {
    ColumnHeap& heap = MakeHeap(Vector3(2.0f, 0.0f, 1.0f));
    heap.resourceSize = Vector3(0.8f);
    Resource& bottom = Make(money, Vector3(-1.0f, 0.0f, 0.0f));
    // The warp arrives inside the call, so the first slot is already taken when the second
    // resource sets off and has to aim one place higher.
    bottom.WarpTo(heap);
    Resource& top = Make(money, Vector3(-2.0f, 0.5f, 3.0f));
    int arrivals = 0;
    top.OnArrived.Subscribe([&](Resource&) { ++arrivals; });

    top.MoveTo(heap);
    EXPECT_TRUE(top.IsFlying()) << "the heap accepted it";
    EXPECT_EQ(top.GetTransform().GetParent(), &heap.GetTransform());
    const int frames = FramesFor(heap.jumpDuration);
    Frames(frames - 1);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(top.IsFlying());

    Frames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(top.IsFlying());
    // A slot is as high as the mesh below it at the heap's scale, not at full size: bounds 0.5
    // high at scale 0.8 would put the next object at 0.4. The check above zero that follows keeps
    // a mesh without height from making the position check pass for the wrong reason.
    const float slot = bottom.Bounds().y * heap.resourceSize.y;
    EXPECT_GT(slot, 0.0f);
    EXPECT_TRUE(Near(top.GetTransform().GetLocalPosition(), Vector3(0.0f, slot, 0.0f)));
    EXPECT_TRUE(Near(top.GetTransform().GetLocalScale(), heap.resourceSize));
    Frames(30);
    EXPECT_EQ(arrivals, 1);
    // Two entries, since the warped resource is recorded by the heap just as the flown one is.
    EXPECT_EQ(heap.arrived.size(), 2u);
}

TEST_F(ResourceFlight, JumpToArcsUpOnTheWayAndEndsOnItsGoal) {
    struct Case {
        const char* name;
        bool intoHeap;
    };
    constexpr Case kCases[] = {{"to a point", false}, {"into a heap", true}};
    for (const auto [name, intoHeap] : kCases) {
        SCOPED_TRACE(name);
        // Both cases share one world and nothing is cleared between them, so they are kept apart:
        // one flies from -10 to -6, the other from 10 to 14.
        const float x = intoHeap ? 10.0f : -10.0f;
        Resource& lump = Make(meat, Vector3(x, 0.0f, 0.0f));
        Transform& goal = MakePoint(Vector3(x + 4.0f, 0.0f, 0.0f));
        // The heap stands exactly on the point, and its first slot is at its own origin, so the
        // point's position is the expected landing place in both cases.
        ColumnHeap& heap = MakeHeap(Vector3(x + 4.0f, 0.0f, 0.0f));
        // These repeat the height and duration passed to the point jump below, which lets both
        // cases share the frame count and the height limits.
        heap.jumpHeight = 1.5f;
        heap.jumpDuration = 0.4f;
        int finished = 0;
        if (intoHeap) {
            lump.JumpTo(heap, true);
        } else {
            lump.JumpTo(goal, Vector3(0.7f), 1.5f, 0.4f, [&] { ++finished; });
        }

        // The height is read once a frame, so the true top of the arc may fall between two
        // readings. That is why the lower limit is a loose 1.4, while the upper one is 1.5 with
        // room for rounding only.
        float highest = 0.0f;
        const int frames = FramesFor(0.4f);
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            highest = std::max(highest, lump.GetTransform().GetPosition().y);
        }
        // Both ends are on the ground: every bit of height is the arc.
        EXPECT_GT(highest, 1.4f);
        EXPECT_LE(highest, 1.5f + 1e-4f);
        EXPECT_TRUE(Near(lump.GetTransform().GetPosition(), goal.GetPosition()));
        // A heap sets the landing scale through its resourceSize, a jump to a point through its
        // own argument.
        EXPECT_TRUE(Near(lump.GetTransform().GetLocalScale(), intoHeap ? heap.resourceSize : Vector3(0.7f)));
        EXPECT_EQ(intoHeap ? static_cast<int>(heap.arrived.size()) : finished, 1);
    }
}

// What a flight can be started as, with what it calls back through.
enum class FlightKind { MoveToPoint, JumpToPoint, MoveToHeap, JumpToHeap, WarpToPoint, WarpToHeap };

const char* NameOf(FlightKind kind) {
    switch (kind) {
    case FlightKind::MoveToPoint: return "MoveTo(point)";
    case FlightKind::JumpToPoint: return "JumpTo(point)";
    case FlightKind::MoveToHeap: return "MoveTo(heap)";
    case FlightKind::JumpToHeap: return "JumpTo(heap)";
    case FlightKind::WarpToPoint: return "WarpTo(point)";
    case FlightKind::WarpToHeap: return "WarpTo(heap)";
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration. A
    // new kind needs its own case, or its trace will have no name.
    return "";
}

// One destination in both forms, a point and a heap, with the means to count what completed there.
// It only refers to the two scene objects, so they have to outlive it.
struct FlightGoal {
    Transform& point;
    ColumnHeap& heap;
    int callbacks = 0;

    // A flight raises only one of the two counts, the callback's for a point and the list's for a
    // heap, so the sum is 1 after exactly one completion of either kind.
    int Completions() const { return callbacks + static_cast<int>(heap.arrived.size()); }
};

// Starts a flight of the given kind towards the matching half of the goal. The lambdas hold the
// goal by reference, so it must stay alive and in place for as long as the resource can still fly
// or be taken. Flights into a heap get no duration here: the caller sets it on the heap
// beforehand.
void Start(Resource& resource, FlightKind kind, FlightGoal& goal) {
    switch (kind) {
    case FlightKind::MoveToPoint: resource.MoveTo(goal.point, 0.5f, [&goal] { ++goal.callbacks; }); break;
    case FlightKind::JumpToPoint:
        resource.JumpTo(goal.point, Vector3(1.0f), 1.0f, 0.5f, [&goal] { ++goal.callbacks; });
        break;
    case FlightKind::MoveToHeap: resource.MoveTo(goal.heap); break;
    case FlightKind::JumpToHeap: resource.JumpTo(goal.heap, true); break;
    case FlightKind::WarpToPoint:
        // Arrival listeners belong to the flight under way, and a flight cut short drops them: listen
        // from the take on, as a heap does.
        resource.OnTaken.Subscribe([&goal](Resource& taken) {
            taken.OnArrived.Subscribe([&goal](Resource&) { ++goal.callbacks; });
        });
        resource.WarpTo(goal.point);
        break;
    case FlightKind::WarpToHeap: resource.WarpTo(goal.heap); break;
    }
}

bool IntoHeap(FlightKind kind) {
    return kind == FlightKind::MoveToHeap || kind == FlightKind::JumpToHeap || kind == FlightKind::WarpToHeap;
}

TEST_F(ResourceFlight, ANewFlightOrWarpCutsTheRunningOneShortWithoutItsCompletion) {
    constexpr FlightKind kFirst[] = {FlightKind::MoveToPoint, FlightKind::JumpToPoint, FlightKind::MoveToHeap,
                                     FlightKind::JumpToHeap};
    constexpr FlightKind kSecond[] = {FlightKind::MoveToPoint, FlightKind::JumpToHeap, FlightKind::WarpToPoint,
                                      FlightKind::WarpToHeap};
    // Each of the 16 pairs gets a lane of its own, 2 units from the last, because earlier coins
    // and heaps stay in the world. The step comes before the first use, so the lanes run from -13
    // to 17.
    float x = -15.0f;
    for (const FlightKind first : kFirst) {
        for (const FlightKind second : kSecond) {
            SCOPED_TRACE(std::string(NameOf(first)) + " cut short by " + NameOf(second));
            x += 2.0f;
            Resource& coin = Make(money, Vector3(x, 0.0f, -5.0f));
            FlightGoal old{MakePoint(Vector3(x, 0.0f, 5.0f)), MakeHeap(Vector3(x, 0.0f, 5.0f))};
            FlightGoal next{MakePoint(Vector3(x, 0.0f, 10.0f)), MakeHeap(Vector3(x, 0.0f, 10.0f))};
            // Gives heap flights the same half second that Start passes to point flights, so the
            // waits below suit each pair.
            old.heap.jumpDuration = next.heap.jumpDuration = 0.5f;

            Start(coin, first, old);
            // Five frames put the first flight well under way but short of its half second, so it
            // is really cut and not already finished.
            Frames(5);
            Start(coin, second, next);
            // Twice a flight's duration: the new flight has time to land, and the old one would
            // have had time to report if it were still running.
            Seconds(1.0f);

            EXPECT_EQ(old.Completions(), 0) << "the cut flight's completion never runs";
            EXPECT_EQ(next.Completions(), 1);
            EXPECT_FALSE(coin.HasFlight());
            if (IntoHeap(second)) {
                EXPECT_EQ(coin.GetTransform().GetParent(), &next.heap.GetTransform());
                // The new heap was empty, so its first slot is its own origin.
                EXPECT_TRUE(Near(coin.GetTransform().GetLocalPosition(), Vector3(0.0f)));
            } else {
                EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), next.point.GetPosition()));
            }
        }
    }
}

TEST_F(ResourceFlight, WarpsArriveBeforeTheyReturnWithNothingLeftToPlay) {
    for (const bool intoHeap : {false, true}) {
        SCOPED_TRACE(intoHeap ? "into a heap" : "to a point");
        Resource& lump = Make(meat, Vector3(intoHeap ? 4.0f : -4.0f, 0.0f, 0.0f));
        Transform& point = MakePoint(Vector3(1.0f, 2.0f, 3.0f));
        point.SetLocalScale(Vector3(1.0f));
        ColumnHeap& heap = MakeHeap(Vector3(1.0f, 2.0f, 3.0f));
        int arrivals = 0;
        int taken = 0;
        // Listening before the warp works here because no earlier flight is under way. Cutting one
        // short would drop the arrival listeners.
        lump.OnArrived.Subscribe([&](Resource&) { ++arrivals; });
        lump.OnTaken.Subscribe([&](Resource&) { ++taken; });

        if (intoHeap) {
            lump.WarpTo(heap);
        } else {
            lump.WarpTo(point);
        }
        // No frame has been stepped since the warp, so whatever these checks see must have
        // happened inside the call.
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(arrivals, 1);
        EXPECT_TRUE(Near(lump.GetTransform().GetPosition(), Vector3(1.0f, 2.0f, 3.0f)));
        EXPECT_TRUE(Near(lump.GetTransform().GetLocalScale(), Vector3(1.0f)));
        EXPECT_FALSE(lump.HasFlight());
        EXPECT_FALSE(Engine::Tweens::IsTweening(lump.GetTransform()));
        Frames(5);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(ResourceFlight, APointFlightEndsWhereItsGoalIsWhenItLands) {
    Resource& coin = Make(money, Vector3(0.0f));
    Transform& goal = MakePoint(Vector3(2.0f, 1.0f, 0.0f));
    int finished = 0;
    coin.JumpTo(goal, Vector3(0.5f), 1.0f, 0.5f, [&] { ++finished; });
    for (int frame = 0; frame < FramesFor(0.5f); ++frame) {
        // Moving the goal before each frame means that it has already taken its last step when the
        // flight lands. Over 30 frames it would drift 3 units along z, so a flight that fixed its
        // end at the start would clearly miss.
        goal.Translate(Vector3(0.0f, 0.0f, 0.1f));   // the goal walks away meanwhile
        Frames(1);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), goal.GetPosition()));
}

TEST_F(ResourceFlight, AGoalDestroyedOnTheWayLeavesTheFlightToLandWhereItLastWas) {
    Resource& coin = Make(money, Vector3(0.0f));
    Transform& goal = MakePoint(Vector3(2.0f, 1.0f, 0.0f));
    int finished = 0;
    coin.MoveTo(goal, 0.5f, [&] { ++finished; });
    Frames(10);
    // The goal moves from x = 2 to x = 4 and the flight gets one frame to see it before the goal
    // is destroyed. Landing at 4 then proves that the last seen position counts, not the one at
    // the start.
    goal.SetPosition(Vector3(4.0f, 1.0f, 0.0f));
    Frames(1);
    world.Destroy(goal.GetSceneObject());
    Seconds(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), Vector3(4.0f, 1.0f, 0.0f)));
}

TEST_F(ResourceFlight, ACompletionMayStartTheNextFlight) {
    Resource& coin = Make(money, Vector3(0.0f));
    Transform& first = MakePoint(Vector3(1.0f, 0.0f, 0.0f));
    Transform& second = MakePoint(Vector3(1.0f, 0.0f, 3.0f));
    int firstDone = 0;
    int secondDone = 0;
    // The next flight starts while the first is still inside its own completion. Whatever ends the
    // first must therefore not clear the flight that the callback has just set up, or the coin
    // would stop at the first point.
    coin.MoveTo(first, 0.2f, [&] {
        ++firstDone;
        coin.JumpTo(second, Vector3(1.0f), 0.5f, 0.2f, [&] { ++secondDone; });
    });
    Frames(FramesFor(0.2f));
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(coin.HasFlight()) << "the second flight runs on";
    Frames(FramesFor(0.2f));
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), second.GetPosition()));
}

TEST_F(ResourceFlight, AZeroDurationFlightLandsOnTheNextFrameNotInsideTheCall) {
    Resource& coin = Make(money, Vector3(0.0f));
    ColumnHeap& heap = MakeHeap(Vector3(3.0f, 0.0f, 0.0f));
    heap.jumpDuration = 0.0f;
    Transform& point = MakePoint(Vector3(-3.0f, 0.0f, 0.0f));
    int finished = 0;

    coin.MoveTo(heap);
    // The start of the flight must not complete it even with no time to play. Callers can thus
    // rely on a completion never running before MoveTo has returned.
    EXPECT_TRUE(heap.arrived.empty());
    Frames(1);
    EXPECT_EQ(heap.arrived.size(), 1u);

    // The same coin sets off again from inside the heap, so the point flight also has to work for
    // an object that was just stacked.
    coin.MoveTo(point, 0.0f, [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Near(coin.GetTransform().GetPosition(), point.GetPosition()));
}

} // namespace
} // namespace ResourceTesting
