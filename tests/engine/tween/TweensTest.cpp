/*
 * Checks the values that the different kinds of tween produce: jumps, punches, shakes, rotations,
 * moves, plain getter and setter tweens, and colour, fade and fill. Tests set a start pose, create
 * the tween, step a World to a chosen time and compare with a value worked out by hand, mostly
 * under a linear ease so that progress equals time. Tint and Panel supply targets with the needed
 * getters and setters, one a component and one a plain struct. Shakes draw on the shared Random
 * state, so it is seeded before they are created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "TweenTesting.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"

using namespace Engine;
using namespace TweenTests;

namespace {

// Something with a colour, as renderers and interface images have.
class Tint : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    // Starts white so that a tween to red has green to take away: half-way it reads 0.5.
    Color _color = Color::White;
};

// Something with an alpha and a fill, as canvas groups and images have; not a scene component.
struct Panel {
    // Alpha starts full and fill empty, so a fade to 0 and a fill to 1 each cover the whole range.
    float alpha = 1.0f;
    float fill = 0.0f;
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float GetFillAmount() const { return fill; }
    void SetFillAmount(float value) { fill = value; }
};

// Reads the local angle. The rotation test can use it for world rotations too, because the parent
// there is never turned.
float Yaw(const Transform& transform) { return transform.GetLocalEulerAngles().y; }

} // namespace

TEST(Tweens, AJumpArcsToItsHeightAtTheMiddleAndEndsExactlyAtItsEnd) {
    struct Case { int jumps; float time; float aboveTheLine; };
    // Each hop is a parabola, height * 4u(1 - u), with u the progress within that hop. A quarter
    // of the way through a single jump this is 1.5 * 0.75 = 1.125; with two jumps the same time is
    // the middle of the first hop and gives the full 1.5.
    const Case cases[] = {
        {1, 0.5f, 1.5f}, {1, 0.25f, 1.125f}, {1, 1.0f, 0.0f},
        {2, 0.25f, 1.5f}, {2, 0.5f, 0.0f}, {2, 0.75f, 1.5f}, {2, 1.0f, 0.0f},
    };
    const Vector3 start{0.0f, 1.0f, 0.0f};
    const Vector3 end{4.3f, 3.1f, -2.7f};
    for (const Case& c : cases) {
        World world;
        Transform& hopper = world.CreateObject("Hopper").GetTransform();
        hopper.SetPosition(start);
        Tweens::Jump(hopper, end, 1.5f, c.jumps, 1.0f).SetEase(Ease::Linear);
        // Turns the time into a number of quarter-second frames, adding 0.5 so that the cast
        // rounds rather than cuts off: 0.75 becomes 3.5 and then 3.
        StepFrames(world, static_cast<int>(c.time * 4.0f + 0.5f), 0.25f);
        // The arc is measured from the sloping line between start and end, not from the ground, so
        // the two parts are added.
        const Vector3 onTheLine = start + (end - start) * c.time;
        EXPECT_TRUE(Near(hopper.GetPosition(), onTheLine + Vector3(0.0f, c.aboveTheLine, 0.0f)))
            << c.jumps << " jumps at " << c.time;
    }
    World world;
    Transform& hopper = world.CreateObject("Hopper").GetTransform();
    Tweens::Jump(hopper, end, 2.0f, 3, 0.7f);
    // Runs 0.8 s for a 0.7 s jump. The check below uses plain equality with no tolerance, so any
    // remainder of the arc left at the end would fail it.
    StepFrames(world, 8);
    EXPECT_EQ(hopper.GetPosition(), end) << "exactly, so stacked objects land where they are counted";
}

TEST(Tweens, ALocalJumpArcsAlongItsParentsUp) {
    World world;
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});   // the parent's up is the world's left
    Transform& hopper = world.CreateObject("Hopper", &parent).GetTransform();
    Tweens::LocalJump(hopper, {0.0f, 0.0f, 2.0f}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
    StepFrames(world, 5);
    // Half-way along, z is 1 of 2 and the hop is at its full height of 1 on the local y axis. In
    // world space that height points along -x.
    EXPECT_TRUE(Near(hopper.GetLocalPosition(), {0.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Near(hopper.GetPosition(), {-1.0f, 0.0f, 1.0f}));
}

TEST(Tweens, PunchesAndShakesWanderAwayAndReturnExactlyToTheStart) {
    using Read = std::function<Vector3(const Transform&)>;
    const Read position = [](const Transform& t) { return t.GetLocalPosition(); };
    const Read scale = [](const Transform& t) { return t.GetLocalScale(); };
    // A quaternion and its negative are the same rotation, so the sign is settled by making w
    // non-negative. Otherwise a mere flip of sign would look like a large movement.
    const Read rotation = [](const Transform& t) {
        const Quaternion q = t.GetLocalRotation();
        return Vector3(q.x, q.y, q.z) * (q.w < 0.0f ? -1.0f : 1.0f);
    };
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        Read read;
        // The least peak distance from the start that counts as real movement, in the units of the
        // reader: a punch of 1 unit must get beyond 0.5.
        float leastWander;
    };
    const Case cases[] = {
        {"PunchPosition", [](Transform& t) { return Tweens::PunchPosition(t, {0.0f, 1.0f, 0.0f}, 1.0f); },
         position, 0.5f},
        {"PunchScale", [](Transform& t) { return Tweens::PunchScale(t, Vector3(0.5f), 0.6f, 8, 0.3f); }, scale, 0.3f},
        {"PunchRotation", [](Transform& t) { return Tweens::PunchRotation(t, {0.0f, 0.0f, 30.0f}, 0.5f); },
         rotation, 0.1f},
        {"ShakePosition", [](Transform& t) { return Tweens::ShakePosition(t, 1.0f, 0.5f); }, position, 0.2f},
        {"ShakeRotation", [](Transform& t) { return Tweens::ShakeRotation(t, 0.5f, 45.0f, 20); }, rotation, 0.1f},
        {"ShakeScale", [](Transform& t) { return Tweens::ShakeScale(t, 0.8f, Vector3(0.4f), 10, 90.0f, false); },
         scale, 0.1f},
    };
    for (const Case& c : cases) {
        // Seeded anew for each case, so a shake gives the same path on every run and does not
        // depend on which cases came before.
        Random::InitState(7);
        World world;
        Transform& box = world.CreateObject("Box").GetTransform();
        box.SetLocalPosition({1.0f, 2.0f, 3.0f});
        box.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
        box.SetLocalScale(Vector3(2.0f));
        // All three parts of the pose are saved, not just the one being tweened, so a punch or
        // shake that disturbs another part fails as well.
        const Vector3 startPosition = box.GetLocalPosition();
        const Quaternion startRotation = box.GetLocalRotation();
        const Vector3 startScale = box.GetLocalScale();
        const Vector3 start = c.read(box);
        int completions = 0;
        c.start(box).OnComplete([&] { ++completions; });
        float wander = 0.0f;
        // Stops on completion. The limit of 70 frames, about 1.17 s, outlasts the longest case of
        // 1 s and keeps the loop finite if completion never comes.
        for (int frame = 0; frame < 70 && completions == 0; ++frame) {
            world.Step(1.0f / 60.0f);
            wander = std::max(wander, glm::length(c.read(box) - start));
        }
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_GT(wander, c.leastWander) << c.name;
        // Exact equality on purpose: with a tolerance, small leftovers could add up over repeated
        // punches without being noticed.
        EXPECT_EQ(box.GetLocalPosition(), startPosition) << c.name;
        EXPECT_EQ(box.GetLocalScale(), startScale) << c.name;
        EXPECT_EQ(box.GetLocalRotation(), startRotation) << c.name;
    }
}

TEST(Tweens, APunchSwingsTowardsThePunchFirstAndElasticityLimitsTheSwingBack) {
    // Four half-swings decaying linearly: the first swing back bottoms out at 0.63 of the punch.
    struct Case { float elasticity; float deepestBehind; };
    // Elasticity scales only the part behind the start, so 0.5 gives 0.5 * 0.63 = 0.315 and 0
    // never goes behind at all.
    const Case cases[] = {{0.0f, 0.0f}, {0.5f, -0.315f}, {1.0f, -0.63f}};
    for (const Case& c : cases) {
        World world;
        Transform& box = world.CreateObject("Box").GetTransform();
        Tweens::PunchPosition(box, {0.0f, 1.0f, 0.0f}, 1.0f, 4, c.elasticity).SetEase(Ease::Linear);
        // Four half-swings in 1 s last 0.25 s each, so at 0.05 s the box is still on its first
        // swing, towards the punch.
        world.Step(0.05f);
        EXPECT_GT(box.GetLocalPosition().y, 0.0f) << "elasticity " << c.elasticity;
        float lowest = 0.0f;
        // Steps finely so that a sample falls close to the lowest point; a coarse step could miss
        // it by more than the 0.01 allowed.
        for (int frame = 0; frame < 100; ++frame) {
            world.Step(0.01f);
            lowest = std::min(lowest, box.GetLocalPosition().y);
        }
        EXPECT_NEAR(lowest, c.deepestBehind, 0.01f) << "elasticity " << c.elasticity;
        EXPECT_FLOAT_EQ(box.GetLocalPosition().x, 0.0f);
    }
}

TEST(Tweens, AShakeIsTheSameForTheSameSeedAndFadesOut) {
    const auto sample = [](int seed) {
        // Must come before the shake is created and played, since that is when the random numbers
        // may be drawn.
        Random::InitState(seed);
        World world;
        Transform& camera = world.CreateObject("Camera").GetTransform();
        Tweens::ShakePosition(camera, 1.0f, 1.0f, 20).SetEase(Ease::Linear);
        std::vector<Vector3> samples;
        for (int frame = 0; frame < 40; ++frame) {
            world.Step(0.025f);
            samples.push_back(camera.GetLocalPosition());
        }
        return samples;
    };
    const std::vector<Vector3> first = sample(3);
    EXPECT_EQ(first, sample(3));
    EXPECT_NE(first, sample(4));
    float early = 0.0f;
    float late = 0.0f;
    // Compares peaks over ten samples, the first and last quarter of the second, because a shake
    // passes near its centre at times and a single sample could be small at any moment. The camera
    // starts at the origin, so the length is the offset itself.
    for (size_t i = 0; i < 10; ++i) early = std::max(early, glm::length(first[i]));
    for (size_t i = 30; i < 40; ++i) late = std::max(late, glm::length(first[i]));
    EXPECT_LT(late, early * 0.5f);
}

TEST(Tweens, RotationGoesTheShortWayUnlessToldToTurnThroughTheAngles) {
    struct Case { RotateMode mode; float from; float to; bool relative; float halfway; float end; };
    // Fast takes the smaller turn: 350 to 10 is +20 and passes 0, while 0 to 270 is -90 and passes
    // 315. FastBeyond360 follows the numbers: 350 to 10 is -340 and passes 180. A relative 360
    // ends on the heading it began with, so only the half-way value shows that it turned.
    const Case cases[] = {
        {RotateMode::Fast, 350.0f, 10.0f, false, 0.0f, 10.0f},          // through 0, not 180
        {RotateMode::Fast, 10.0f, 350.0f, false, 0.0f, 350.0f},
        {RotateMode::Fast, 0.0f, 270.0f, false, 315.0f, 270.0f},        // a quarter turn back, not three forward
        {RotateMode::FastBeyond360, 350.0f, 10.0f, false, 180.0f, 10.0f},
        {RotateMode::FastBeyond360, 0.0f, 360.0f, true, 180.0f, 0.0f},  // a whole spin
    };
    for (const Case& c : cases) {
        for (bool local : {false, true}) {
            World world;
            Transform& parent = world.CreateObject("Parent").GetTransform();
            Transform& spinner = world.CreateObject("Spinner", &parent).GetTransform();
            spinner.SetLocalEulerAngles({0.0f, c.from, 0.0f});
            const Vector3 end{0.0f, c.to, 0.0f};
            Tween tween = local ? Tweens::LocalRotate(spinner, end, 1.0f, c.mode)
                                : Tweens::Rotate(spinner, end, 1.0f, c.mode);
            tween.SetEase(Ease::Linear).SetRelative(c.relative);
            StepFrames(world, 5);
            // Compared through DeltaAngle because headings wrap: 359.995 and 0 are 0.005 apart,
            // not nearly a whole turn.
            EXPECT_LT(std::abs(DeltaAngle(Yaw(spinner), c.halfway)), 0.01f)
                << c.from << " to " << c.to << " local " << local << ": " << Yaw(spinner);
            StepFrames(world, 5);
            EXPECT_LT(std::abs(DeltaAngle(Yaw(spinner), c.end)), 0.01f) << c.from << " to " << c.to;
        }
    }
}

TEST(Tweens, RotatingToAQuaternionEndsOnItExactly) {
    World world;
    Transform& parent = world.CreateObject("Parent").GetTransform();
    // Turns the parent so that world and local rotation differ for the turret. Writing the aim as
    // a local rotation would add the parent's turn on top and miss it.
    parent.SetRotation(Euler(0.0f, 90.0f, 0.0f));
    Transform& turret = world.CreateObject("Turret", &parent).GetTransform();
    const Quaternion aim = Euler(-20.0f, 135.0f, 0.0f);
    Tweens::Rotate(turret, aim, 0.5f);
    Tweens::LocalRotate(parent, Euler(0.0f, 90.0f, 0.0f), 0.5f);   // already there: stays put
    StepFrames(world, 6);
    EXPECT_LT(Angle(turret.GetRotation(), aim), 0.01f);
    EXPECT_LT(Angle(parent.GetLocalRotation(), Euler(0.0f, 90.0f, 0.0f)), 0.01f);
}

TEST(Tweens, MovesWorkInTheSpaceTheyNameAndRelativeEndsAddToTheStart) {
    World world;
    Transform& parent = world.CreateObject("Parent").GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    // Offset and scale make the two spaces differ: local (1, 2, 3) doubled and shifted by 10 along
    // x is world (12, 4, 6), while the world mover must end at (1, 2, 3) itself.
    parent.SetLocalScale(Vector3(2.0f));
    Transform& worldMover = world.CreateObject("WorldMover", &parent).GetTransform();
    Transform& localMover = world.CreateObject("LocalMover", &parent).GetTransform();
    Transform& relativeMover = world.CreateObject("RelativeMover").GetTransform();
    relativeMover.SetPosition({2.0f, 2.0f, 2.0f});
    Transform& grower = world.CreateObject("Grower").GetTransform();
    Tweens::Move(worldMover, {1.0f, 2.0f, 3.0f}, 0.5f);
    Tweens::LocalMove(localMover, {1.0f, 2.0f, 3.0f}, 0.5f);
    // Relative, so the argument is an offset: (2, 2, 2) + (1, 0, -1) = (3, 2, 1).
    Tweens::Move(relativeMover, {1.0f, 0.0f, -1.0f}, 0.5f).SetRelative();
    Tweens::Scale(grower, 3.0f, 0.5f);
    StepFrames(world, 5);
    EXPECT_TRUE(Near(worldMover.GetPosition(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(localMover.GetLocalPosition(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(localMover.GetPosition(), {12.0f, 4.0f, 6.0f}));
    EXPECT_TRUE(Near(relativeMover.GetPosition(), {3.0f, 2.0f, 1.0f}));
    EXPECT_TRUE(Near(grower.GetLocalScale(), Vector3(3.0f)));
}

TEST(Tweens, GetterAndSetterTweensCarryEveryValueType) {
    World world;
    // The getters and setters hold references to these locals, so they must stay alive for as long
    // as the world is stepped.
    Vector2 anchor{0.0f, 0.0f};
    Vector3 offset{1.0f, 1.0f, 1.0f};
    Color tint = Color::Black;
    Tweens::To([&] { return anchor; }, [&](Vector2 value) { anchor = value; }, Vector2(4.0f, -2.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return offset; }, [&](Vector3 value) { offset = value; }, Vector3(3.0f, 1.0f, -1.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return tint; }, [&](Color value) { tint = value; }, Color(1.0f, 0.5f, 0.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    // Stops half-way, where each component must sit midway between its own start and end: green
    // goes from 0 to 0.5 and reads 0.25, alpha from 1 to 0 and reads 0.5.
    StepFrames(world, 5);
    EXPECT_NEAR(anchor.x, 2.0f, 1e-5f);
    EXPECT_NEAR(anchor.y, -1.0f, 1e-5f);
    EXPECT_TRUE(Near(offset, {2.0f, 1.0f, 0.0f}));
    EXPECT_NEAR(tint.r, 0.5f, 1e-5f);
    EXPECT_NEAR(tint.g, 0.25f, 1e-5f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
}

TEST(Tweens, ColourFadeAndFillWorkOnAnythingThatHasThem) {
    World world;
    SceneObject& badge = world.CreateObject("Badge");
    Tint& tint = badge.AddComponent<Tint>();
    Tint& faded = world.CreateObject("Faded").AddComponent<Tint>();
    Panel panel;
    Tweens::Color(tint, Color::Red, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(faded, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(panel, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(panel, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Targets are looked up by address, which works for the plain struct as well as for the
    // component.
    EXPECT_TRUE(Tweens::IsTweening(&tint));
    EXPECT_TRUE(Tweens::IsTweening(&panel));
    StepFrames(world, 5);
    EXPECT_NEAR(tint.GetColor().g, 0.5f, 1e-5f);
    // Changes the colour in mid-fade but keeps the current alpha. The fade must go on changing
    // alpha alone; had it stored the first colour, white would come back.
    faded.SetColor(Color::Blue.WithAlpha(faded.GetColor().a));   // the fade keeps the colour it finds
    StepFrames(world, 3);
    // Eight frames in, both panel tweens are stopped at 0.8 of their way, leaving alpha at 0.2 and
    // fill at 0.8.
    EXPECT_EQ(Tweens::Kill(&panel), 2);
    EXPECT_NEAR(panel.alpha, 0.2f, 1e-5f);
    EXPECT_NEAR(panel.fill, 0.8f, 1e-5f);
    world.Destroy(badge);
    // Brings the total to 1.1 s, so the remaining fade has finished and nothing is left active.
    StepFrames(world, 3);
    EXPECT_FALSE(Tweens::IsTweening(&tint)) << "a component's tween dies with it";
    EXPECT_EQ(faded.GetColor(), Color::Blue.WithAlpha(0.0f));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
