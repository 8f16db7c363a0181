/*
 * Checks a set of static helpers for random picks and orders, layer masks, signs, optional
 * actions, routines, turning, agent arrival, child destruction and a shake tween. Random tests pin
 * their results either by resetting the global Random stream or by passing a seed source to
 * AsRandom. The others mostly build a World, call a helper and step the world where the effect
 * needs a frame to show. The child destruction tests share a small family of objects that log
 * their own end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "game/infrastructure/WowExtensions.h"

using namespace Engine;
using Extensions::WowExtensions;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A seed source that hands out 1, 2, 3, ... so that every pass is pinned.
SeedSource CountingSeeds(std::uint32_t first = 1) {
    // The count lives inside the lambda, so CountingSeeds(7) returns 7, then 8, and a newly made
    // source starts over.
    return [next = first]() mutable { return next++; };
}

// Runs one full pass and copies what it yields. An order over a const list has const elements,
// which a vector cannot hold, so the const is stripped first.
template <typename Element>
std::vector<std::remove_const_t<Element>> Drain(Extensions::RandomOrder<Element>&& order) {
    std::vector<std::remove_const_t<Element>> yielded;
    for (Element& element : order) yielded.push_back(element);
    return yielded;
}

TEST(WowExtensionsRandom, RandomIntValueKeepsToItsBounds) {
    struct Case {
        Vector2Int range;
        bool includeMax;
        int lowest;
        int highest;
    };
    // The upper bound counts only with includeMax: {2, 5} gives 2 to 4 without it and 2 to 5 with
    // it. An inclusive range of equal ends, {4, 4}, has one possible value.
    const Case cases[] = {{{2, 5}, false, 2, 4}, {{2, 5}, true, 2, 5}, {{-3, -1}, true, -3, -1}, {{4, 4}, true, 4, 4}};
    Random::InitState(11);
    for (const Case& c : cases) {
        // Both start outside all the tested ranges, so the first draw replaces them. The checks
        // below ask for equality, so the draws must reach both ends as well as stay within them.
        int lowest = 1000, highest = -1000;
        for (int i = 0; i < 500; ++i) {
            const int value = WowExtensions::RandomIntValue(c.range, c.includeMax);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_EQ(lowest, c.lowest) << c.range.x << ".." << c.range.y << " includeMax " << c.includeMax;
        EXPECT_EQ(highest, c.highest) << c.range.x << ".." << c.range.y << " includeMax " << c.includeMax;
    }
}

TEST(WowExtensionsRandom, RandomIntValueOfAFloatRangeTakesTheWholeNumbersInside) {
    Random::InitState(5);
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i) ++seen[WowExtensions::RandomIntValue(Vector2(1.5f, 4.5f))];
    // Between 1.5 and 4.5 lie 2, 3 and 4. A size of three together with these three keys rules out
    // a rounded 1 or 5.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen.contains(2) && seen.contains(3) && seen.contains(4));
}

TEST(WowExtensionsRandom, GetRandomElementOfNothingIsTheEmptyValue) {
    int number = 3;
    const std::vector<int*> noPointers;
    const std::vector<int> noNumbers;
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(WowExtensions::GetRandomElement(noPointers), nullptr);
    EXPECT_EQ(WowExtensions::GetRandomElement(noNumbers), 0);
    // A null pointer to a list is treated like an empty list: the result is the element type's
    // empty value, 0 for int and nullptr for a pointer.
    EXPECT_EQ(WowExtensions::GetRandomElement(missing), 0);
    EXPECT_EQ(WowExtensions::GetRandomElement(std::vector<int*>{&number}), &number);
}

TEST(WowExtensionsRandom, AsRandomOfAnEmptyListYieldsNothing) {
    std::vector<int> empty;
    EXPECT_TRUE(Drain(WowExtensions::AsRandom(empty, CountingSeeds())).empty());
}

TEST(WowExtensionsRandom, AsRandomYieldsEveryElementExactlyOnce) {
    // "b" is in the list twice and must be yielded twice. Sorting both sides compares content with
    // repeats and ignores the order.
    const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g", "h", "b"};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::vector<std::string> yielded = Drain(WowExtensions::AsRandom(names, CountingSeeds(seed)));
        std::vector<std::string> expected = names;
        std::sort(yielded.begin(), yielded.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(yielded, expected) << "seed " << seed;
    }
}

TEST(WowExtensionsRandom, TwoPassesGiveIndependentOrdersAndAPinnedSeedRepeats) {
    std::vector<int> numbers(12);
    for (int i = 0; i < 12; ++i) numbers[static_cast<size_t>(i)] = i;

    // One order object is looped over twice. A new loop is a new pass with a new seed, so the
    // second run does not replay the first.
    auto order = WowExtensions::AsRandom(numbers, CountingSeeds(7));
    std::vector<int> first, second;
    for (int n : order) first.push_back(n);
    for (int n : order) second.push_back(n);
    EXPECT_NE(first, second);

    // A fresh source starting at 7 reproduces the first pass, so the order depends on the seed and
    // not on earlier passes.
    EXPECT_EQ(Drain(WowExtensions::AsRandom(numbers, CountingSeeds(7))), first) << "the same seed, the same order";
}

TEST(WowExtensionsRandom, PassesSeededFromTheGlobalStreamDifferButRepeatWithIt) {
    std::vector<int> numbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Random::InitState(42);
    // With no seed source given, the seed comes from the global Random stream, which moves on
    // between the two calls. Resetting it to 42 brings the first order back.
    const std::vector<int> first = Drain(WowExtensions::AsRandom(numbers));
    const std::vector<int> second = Drain(WowExtensions::AsRandom(numbers));
    EXPECT_NE(first, second);
    Random::InitState(42);
    EXPECT_EQ(Drain(WowExtensions::AsRandom(numbers)), first);
}

TEST(WowExtensionsRandom, AsRandomGivesEveryOrderOfThreeAboutEquallyOften) {
    std::vector<char> letters{'x', 'y', 'z'};
    std::map<std::string, int> orders;
    constexpr int kPasses = 6000;
    for (std::uint32_t pass = 0; pass < kPasses; ++pass) {
        std::string order;
        for (char letter : WowExtensions::AsRandom(letters, CountingSeeds(pass))) order += letter;
        ++orders[order];
    }
    // An order that was not produced has no entry in the map, so the loop below could not notice
    // it. Three letters have 3! = 6 orders.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // The expected count is 6000 / 6 = 1000 and the tolerance 1000 / 7 = 142 in whole numbers,
        // so a count from 858 to 1142 passes.
        EXPECT_NEAR(count, kPasses / 6, kPasses / 6 / 7) << order;
    }
}

TEST(WowExtensionsRandom, AsRandomBuildsTheOrderOnlyAsFarAsTheCallerAdvances) {
    std::vector<int> numbers{0, 1, 2, 3, 4, 5, 6, 7};
    auto order = WowExtensions::AsRandom(numbers, CountingSeeds(3));
    // The same seed is used for a full pass and for one that breaks off after two elements;
    // leaving early must not change what came before.
    const std::vector<int> full = Drain(std::move(order));
    std::vector<int> firstTwo;
    for (int n : WowExtensions::AsRandom(numbers, CountingSeeds(3))) {
        firstTwo.push_back(n);
        if (firstTwo.size() == 2) break;
    }
    EXPECT_EQ(firstTwo, (std::vector<int>{full[0], full[1]}));
}

TEST(WowExtensions, ContainsTestsTheLayersBit) {
    struct Case {
        std::uint32_t mask;
        int layer;
        bool contained;
    };
    // 0b101 has bits 0 and 2 set, so layer 1 is out, and layer 31 is the top bit. Layers -1 and 32
    // must give false even with all bits set; shifting a 32-bit value by such amounts is undefined
    // in C++, so the range has to be tested before the shift.
    const Case cases[] = {{0b101u, 0, true}, {0b101u, 1, false}, {0b101u, 2, true}, {1u << 31, 31, true},
                          {~0u, -1, false},   {~0u, 32, false}};
    for (const Case& c : cases) EXPECT_EQ(WowExtensions::Contains(c.mask, c.layer), c.contained) << c.mask << " " << c.layer;
}

TEST(WowExtensions, SignCountsZeroAsNegative) {
    // The result has two values only: zero and false land on -1, so a caller cannot use it to
    // detect zero.
    EXPECT_EQ(WowExtensions::Sign(0.0f), -1);
    EXPECT_EQ(WowExtensions::Sign(0.001f), 1);
    EXPECT_EQ(WowExtensions::Sign(-2.0f), -1);
    EXPECT_EQ(WowExtensions::Sign(true), 1);
    EXPECT_EQ(WowExtensions::Sign(false), -1);
}

TEST(WowExtensions, WithRunsTheActionOnlyWhenItIsSetAndAllowed) {
    int value = 1;
    // Calling an empty std::function throws std::bad_function_call, so With must test it first,
    // even when the flag allows the action.
    const std::function<void(int&)> none;
    EXPECT_EQ(&WowExtensions::With(value, [](int& v) { v += 10; }), &value);
    WowExtensions::With(value, [](int& v) { v += 100; }, false);
    WowExtensions::With(value, none);
    WowExtensions::With(value, none, true);
    // 1 + 10 = 11: the action worth 100 was barred by its flag and the empty ones changed nothing.
    EXPECT_EQ(value, 11);
}

// Counts frames through a routine that has no end of its own, so a count that stands still shows
// that the routine was stopped.
class Ticker : public Component {
public:
    int ticks = 0;
    RoutineHandle routine;
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

TEST(WowExtensions, StopEndsARunningRoutineAndIgnoresAMissingOne) {
    World world;
    Ticker& ticker = world.CreateObject("Ticker").AddComponent<Ticker>();
    WowExtensions::Stop(ticker.routine, ticker);   // nothing started yet
    ticker.routine = ticker.StartRoutine(ticker.Tick());
    world.Step(kFrame);
    WowExtensions::Stop(ticker.routine, ticker);
    // Taken after the stop, so one more tick in the next step would break the equality below.
    const int ticks = ticker.ticks;
    world.Step(kFrame);
    EXPECT_EQ(ticker.ticks, ticks);
    EXPECT_FALSE(ticker.routine.IsRunning());
    WowExtensions::Stop(ticker.routine, ticker);   // already stopped
}

float YawOf(const Transform& transform) { return EulerAngles(transform.GetRotation()).y; }

TEST(WowExtensionsTurning, HorizontalLookAtTurnsAboutTheVerticalOnly) {
    World world;
    Transform& looker = world.CreateObject("Looker").GetTransform();
    looker.SetPosition(Vector3(1.0f, 0.0f, 1.0f));
    // The offset is (3, 9, 0). With the height dropped only +X remains, a yaw of 90 degrees.
    WowExtensions::HorizontalLookAt(looker, Vector3(4.0f, 9.0f, 1.0f));
    EXPECT_NEAR(Angle(looker.GetRotation(), Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.01f) << "faces +X, not upwards";

    Transform& target = world.CreateObject("Target").GetTransform();
    target.SetPosition(Vector3(1.0f, -3.0f, -5.0f));
    // This overload takes the target's transform. The offset is (0, -3, -6), which flattens to -Z,
    // a yaw of 180 degrees.
    WowExtensions::HorizontalLookAt(looker, target);
    EXPECT_NEAR(Angle(looker.GetRotation(), Euler(0.0f, 180.0f, 0.0f)), 0.0f, 0.01f);
}

TEST(WowExtensionsTurning, ATargetStraightAboveLeavesTheRotationAlone) {
    World world;
    Transform& looker = world.CreateObject("Looker").GetTransform();
    // A starting yaw of 30 degrees tells "left alone" apart from "reset to zero". With the target
    // directly above or below, the flattened offset is zero and gives no direction to face.
    looker.SetRotation(Euler(0.0f, 30.0f, 0.0f));
    WowExtensions::HorizontalLookAt(looker, Vector3(0.0f, 5.0f, 0.0f));
    WowExtensions::HorizontalSoftLookAt(looker, Vector3(0.0f, -5.0f, 0.0f), 100.0f);
    EXPECT_NEAR(YawOf(looker), 30.0f, 0.01f);
}

TEST(WowExtensionsTurning, HorizontalSoftLookAtMovesByFrameTimeTimesSpeed) {
    World world;
    Transform& looker = world.CreateObject("Looker").GetTransform();
    // This step sets the frame time that the soft turn reads. With speed 5 the fraction is 0.1 * 5
    // = 0.5, taking the yaw from 0 to 45 of 90 degrees. With speed 50 it would be 5, which is cut
    // to 1 so that the turn does not overshoot.
    world.Step(0.1f);
    WowExtensions::HorizontalSoftLookAt(looker, Vector3(5.0f, 0.0f, 0.0f), 5.0f);   // half of the way
    EXPECT_NEAR(YawOf(looker), 45.0f, 0.01f);
    WowExtensions::HorizontalSoftLookAt(looker, Vector3(5.0f, 0.0f, 0.0f), 50.0f);  // past the end: arrives
    EXPECT_NEAR(YawOf(looker), 90.0f, 0.01f);
}

TEST(WowExtensions, IsReachedComparesTheStraightDistanceWithTheStoppingDistance) {
    World world;
    auto& agent = world.CreateObject("Agent").AddComponent<NavMeshAgent>();
    agent.SetStoppingDistance(1.0f);
    // A distance equal to the stopping distance counts as reached. The next point is 0.8 away on
    // two axes, about 1.13 in a straight line, and so is too far although neither axis exceeds 1.
    EXPECT_TRUE(WowExtensions::IsReached(agent, Vector3(0.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(WowExtensions::IsReached(agent, Vector3(0.8f, 0.0f, 0.8f)));
    EXPECT_TRUE(WowExtensions::IsReached(agent)) << "without a path the destination is where it stands";
}

// Writes its object's name to a list owned by the test. The list must be set before the object is
// destroyed, since OnDestroy uses the pointer unchecked.
class DestroyLog : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(GetName()); }
};

// Children are held as Ref so that a test can ask whether they are alive after their destruction.
// The parent is a plain pointer because the helper under test leaves it in place.
struct Family {
    SceneObject* parent;
    std::vector<Ref<SceneObject>> children;
};

// All three children write to the same log, so its order is the order of their destruction.
Family MakeFamily(World& world, std::vector<std::string>& log) {
    Family family{&world.CreateObject("Parent"), {}};
    for (const char* name : {"A", "B", "C"}) {
        SceneObject& child = world.CreateObject(name, &family.parent->GetTransform());
        child.AddComponent<DestroyLog>().log = &log;
        family.children.emplace_back(child);
    }
    return family;
}

TEST(WowExtensions, DestroyChildrenImmediatelyGoesFromTheLastChildToTheFirst) {
    World world;
    std::vector<std::string> log;
    Family family = MakeFamily(world, log);
    WowExtensions::DestroyChildren(family.parent->GetTransform(), true);
    // The children are gone when the call returns, with no step in between. Going backwards means
    // that a removal does not shift the children still to be visited.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(family.parent->GetTransform().GetChildCount(), 0);
    for (const auto& child : family.children) EXPECT_FALSE(child.IsAlive());
}

TEST(WowExtensions, DestroyChildrenDeferredWaitsForTheEndOfTheFrameAndKeepsChildOrder) {
    World world;
    std::vector<std::string> log;
    Family family = MakeFamily(world, log);
    WowExtensions::DestroyChildren(family.parent->GetTransform(), false);
    EXPECT_TRUE(log.empty());
    // Until the frame ends the children stay attached and alive, so code running later in the same
    // frame still sees all three.
    EXPECT_EQ(family.parent->GetTransform().GetChildCount(), 3);
    world.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    for (const auto& child : family.children) EXPECT_FALSE(child.IsAlive());
    EXPECT_TRUE(family.parent->IsAlive());
}

TEST(WowExtensions, DestroyChildrenKillsTheChildrensTweensSoTheyNeverComplete) {
    for (bool immediate : {false, true}) {
        World world;
        std::vector<std::string> log;
        Family family = MakeFamily(world, log);
        int completions = 0;
        for (const auto& child : family.children) {
            Tweens::Move(child->GetTransform(), Vector3(1.0f), 0.0f).OnComplete([&] { ++completions; });
        }
        // In the deferred case the children outlive the tweens phase of the next step, so the
        // tweens have to be killed by this call itself and not by the later destruction.
        WowExtensions::DestroyChildren(family.parent->GetTransform(), immediate);
        world.Step(kFrame);   // a live zero-length tween would complete in this frame's tweens phase
        EXPECT_EQ(completions, 0) << "immediate " << immediate;
        // The count is not tied to this world, so a tween left over from elsewhere would show here
        // too.
        EXPECT_EQ(Tweens::ActiveCount(), 0) << "immediate " << immediate;
    }
}

TEST(WowExtensions, ShakeRotationWobblesTheLocalZThroughItsSevenStops) {
    World world;
    Transform& cell = world.CreateObject("Cell").GetTransform();
    // The tilt of 40 degrees is not what the shake returns to: its last stop is zero.
    cell.SetLocalEulerAngles(Vector3(0.0f, 0.0f, 40.0f));
    Sequence shake = Tweens::CreateSequence();
    WowExtensions::ShakeRotation(shake, cell, 12.0f);
    // The first and last stops take 0.1 s and the five between them 0.075 s: 0.1 + 5 * 0.075 + 0.1
    // = 0.575.
    EXPECT_NEAR(shake.Duration(), 0.575f, 1e-5f);

    // Frame ends of 0.025 s meet the end of every stop: 0.1, 0.175, ..., 0.475, 0.575 s.
    const std::map<int, float> stops{{4, 0.0f}, {7, 14.0f}, {10, -12.0f}, {13, 12.0f}, {16, 14.0f}, {19, 12.0f}, {23, 0.0f}};
    // Frame 4 ends at 0.1 s and frame 7 at 0.175 s, and frame 23 at 0.575 s closes the sequence.
    // Frames between stops are stepped but not checked.
    for (int frame = 1; frame <= 23; ++frame) {
        world.Step(0.025f);
        const auto stop = stops.find(frame);
        if (stop == stops.end()) continue;
        // DeltaAngle gives the signed difference from zero, so a tilt of -12 matches even if the
        // Euler angle is read back as 348.
        EXPECT_NEAR(DeltaAngle(0.0f, cell.GetLocalEulerAngles().z), stop->second, 0.01f) << "frame " << frame;
    }
    EXPECT_FALSE(shake.IsActive()) << "over once back at rest";
    EXPECT_NEAR(Angle(cell.GetLocalRotation(), Rotations::Identity), 0.0f, 0.01f);
}

} // namespace
