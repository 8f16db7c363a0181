/*
 * Puts a finger on each kind of joystick and compares the direction it reads, the place of its
 * knob and the place of its ring. Most tests go through JoystickScene, which turns ring radii into
 * screen pixels and steps a frame after each touch; a few call the pointer handlers directly.
 * Directions are in ring radii, touches in pixels and anchored positions in canvas units, so at
 * the usual scale of 0.5 one radius is 75 pixels or 150 units. The TouchInput tests add the static
 * relay that passes on a joystick's axis and events.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "game/player/input/DynamicJoystick.h"
#include "game/player/input/FixedJoystick.h"
#include "game/player/input/FloatingJoystick.h"
#include "game/player/input/TouchInput.h"
#include "game/player/input/VariableJoystick.h"
#include "tests/game/player/input/JoystickScene.h"

namespace Infrastructure {
namespace {

using Engine::Vector2;
using Testing::JoystickScene;

constexpr float kTolerance = 1e-3f;
// Half of the 300 units the ring measures across. Anchored positions are compared in these units,
// whatever the canvas scale is.
constexpr float kRingRadiusUnits = 150.0f;

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = kTolerance) {
    // The result carries both points, so a failed expectation shows where the value landed. A
    // distance equal to the tolerance still passes.
    if (Engine::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x
                                         << ", " << expected.y << ")";
}

// Sine gives x and cosine gives y, so 0 degrees points up and positive angles turn to the right:
// 90 degrees with length 1 is (1, 0).
Vector2 FromUp(float degrees, float length) {
    const float radians = degrees * Engine::kDegreesToRadians;
    return {std::sin(radians) * length, std::cos(radians) * length};
}

TEST(Joystick, ADragToTwiceTheRadiusGivesLengthOneAndPutsTheKnobAtTheHandleRange) {
    const float diagonal = std::sqrt(2.0f);
    // A negative range counts by its size: -2 puts the knob 300 units out, 0.5 puts it 75 units
    // out. The range moves the knob only; the direction has length 1 in each case.
    for (float range : {1.0f, 0.5f, -2.0f}) {
        // Each drag has length 2, the diagonal one too, since both of its parts are the root of 2.
        // Halving it gives the expected unit direction.
        for (Vector2 drag : {Vector2(2.0f, 0.0f), Vector2(0.0f, -2.0f), Vector2(diagonal, diagonal)}) {
            JoystickScene<FixedJoystick> scene;
            scene.joystick->SetHandleRange(range);
            scene.Drag(drag);
            const Vector2 direction = drag / 2.0f;
            EXPECT_TRUE(Near(scene.joystick->Direction(), direction)) << "range " << range;
            EXPECT_TRUE(Near(scene.Knob().GetAnchoredPosition(), direction * kRingRadiusUnits * std::abs(range), 0.05f))
                << "range " << range;
        }
    }
}

// Offsets shorter than one radius are not stretched to length 1. The knob sits at 0.5 × 150 = 75
// and -0.25 × 150 = -37.5 units.
TEST(Joystick, InsideTheRingTheInputIsTheFingersOffsetInRadii) {
    JoystickScene<FixedJoystick> scene;
    scene.Drag({0.5f, -0.25f});
    EXPECT_TRUE(Near(scene.joystick->Direction(), {0.5f, -0.25f}));
    EXPECT_TRUE(Near(scene.Knob().GetAnchoredPosition(), Vector2(75.0f, -37.5f), 0.05f));
}

TEST(Joystick, TheCanvasScaleFactorTurnsPixelsIntoRadii) {
    for (float scale : {0.5f, 1.0f, 1.5f}) {
        JoystickLook look;
        // At a scale of 1.5 this places the ring at 300 pixels, and the finger ends at 300 + 0.6 ×
        // 225 = 435, still on a screen 540 pixels wide. The default place at 540 units would lie
        // at 810 pixels, off the screen.
        look.ringPosition = {200.0f, 200.0f};
        JoystickScene<FixedJoystick> scene(scale, look);
        scene.Drag({0.6f, 0.0f});
        EXPECT_TRUE(Near(scene.joystick->Direction(), {0.6f, 0.0f})) << "scale " << scale;
    }
}

TEST(Joystick, ADragInsideTheDeadZoneReadsZeroAndCentresTheKnob) {
    struct DeadZoneCase {
        float deadZone;
        float drag;
        float expected;
    };
    // The dead zone cuts but does not rescale: with 0.3, a drag of 0.4 reads 0.4, not the part
    // beyond the zone. A negative zone is stored by its size, and a zone of 0 lets even 0.05
    // through.
    constexpr DeadZoneCase kCases[] = {{0.3f, 0.2f, 0.0f}, {0.3f, 0.4f, 0.4f}, {-0.3f, 0.2f, 0.0f}, {0.0f, 0.05f, 0.05f}};
    for (auto [deadZone, drag, expected] : kCases) {
        JoystickScene<FixedJoystick> scene;
        scene.joystick->SetDeadZone(deadZone);
        EXPECT_EQ(scene.joystick->GetDeadZone(), std::abs(deadZone));
        scene.Drag({0.0f, drag});
        EXPECT_TRUE(Near(scene.joystick->Direction(), {0.0f, expected})) << "dead zone " << deadZone << ", drag " << drag;
        EXPECT_TRUE(Near(scene.Knob().GetAnchoredPosition(), {0.0f, expected * kRingRadiusUnits}, 0.05f));
    }
}

// The drag (-1.5, 0.9) shows the order. With y zeroed first the length is 1.5 and x becomes -1;
// limiting the length first would leave x at about -0.86.
TEST(Joystick, AxisOptionsZeroTheOtherAxisBeforeTheLengthIsMeasured) {
    struct AxisCase {
        AxisOptions options;
        Vector2 drag;
        Vector2 expected;
    };
    const AxisCase cases[] = {
        {AxisOptions::Horizontal, {0.0f, 1.5f}, {0.0f, 0.0f}},
        {AxisOptions::Horizontal, {0.5f, 0.5f}, {0.5f, 0.0f}},
        {AxisOptions::Horizontal, {-1.5f, 0.9f}, {-1.0f, 0.0f}},
        {AxisOptions::Vertical, {1.5f, 0.0f}, {0.0f, 0.0f}},
        {AxisOptions::Vertical, {0.3f, 0.4f}, {0.0f, 0.4f}},
        {AxisOptions::Both, {0.3f, 0.4f}, {0.3f, 0.4f}},
    };
    for (const AxisCase& each : cases) {
        JoystickScene<FixedJoystick> scene;
        scene.joystick->SetAxisOptions(each.options);
        scene.Drag(each.drag);
        EXPECT_TRUE(Near(scene.joystick->Direction(), each.expected))
            << "options " << static_cast<int>(each.options) << ", drag (" << each.drag.x << ", " << each.drag.y << ")";
    }
}

// With both axes on, the angle from up decides which of them step: 10 degrees gives y alone, 45
// both, 80 x alone. With one axis option the sign is enough, so (-0.1, 0.6) reads -1 on x although
// it is less than 10 degrees from up. An axis without snapping keeps its value, here 0.8 × cos 45,
// about 0.57.
TEST(Joystick, SnappedAxesReadWholeStepsByTheAngleFromUp) {
    struct SnapCase {
        AxisOptions options;
        bool snapX;
        bool snapY;
        Vector2 drag;
        Vector2 expected;
    };
    // Shorter than 1, so a value that was not snapped cannot pass for a whole step.
    const float length = 0.8f;
    const SnapCase cases[] = {
        {AxisOptions::Both, true, true, FromUp(10.0f, length), {0.0f, 1.0f}},
        {AxisOptions::Both, true, true, FromUp(45.0f, length), {1.0f, 1.0f}},
        {AxisOptions::Both, true, true, FromUp(80.0f, length), {1.0f, 0.0f}},
        {AxisOptions::Both, true, true, FromUp(135.0f, length), {1.0f, -1.0f}},
        {AxisOptions::Both, true, true, FromUp(170.0f, length), {0.0f, -1.0f}},
        {AxisOptions::Both, true, true, FromUp(-100.0f, length), {-1.0f, 0.0f}},
        {AxisOptions::Both, true, true, FromUp(-30.0f, length), {-1.0f, 1.0f}},
        {AxisOptions::Both, true, false, FromUp(45.0f, length), {1.0f, FromUp(45.0f, length).y}},
        {AxisOptions::Horizontal, true, true, {0.3f, 0.2f}, {1.0f, 0.0f}},
        {AxisOptions::Horizontal, true, true, {-0.1f, 0.6f}, {-1.0f, 0.0f}},
        {AxisOptions::Vertical, true, true, {0.2f, -0.3f}, {0.0f, -1.0f}},
    };
    for (const SnapCase& each : cases) {
        JoystickScene<FixedJoystick> scene;
        scene.joystick->SetAxisOptions(each.options);
        // The options are set before the drag, since the finger does not move again before the
        // direction is read.
        scene.joystick->SetSnapX(each.snapX);
        scene.joystick->SetSnapY(each.snapY);
        scene.Drag(each.drag);
        EXPECT_TRUE(Near(scene.joystick->Direction(), each.expected, 0.01f))
            << "options " << static_cast<int>(each.options) << ", drag (" << each.drag.x << ", " << each.drag.y << ")";
    }
}

TEST(Joystick, ATouchRaisesTapThenFollowsUntilReleaseCentresEverything) {
    JoystickScene<FixedJoystick> scene;
    int taps = 0;
    int releases = 0;
    scene.joystick->OnTap.Subscribe([&] { ++taps; });
    // The expectation runs inside the handler and so sees the joystick at the moment of the event,
    // not after the frame. The count checked later proves that it ran.
    scene.joystick->OnRelease.Subscribe([&] {
        ++releases;
        EXPECT_EQ(scene.joystick->Direction(), Vector2(0.0f)) << "already idle when the release is heard";
    });
    scene.Down(scene.At({0.5f, 0.0f}));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Near(scene.joystick->Direction(), {0.5f, 0.0f})) << "a down counts as a drag";
    scene.Move(scene.At({0.0f, 0.7f}));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {0.0f, 0.7f}));
    // The finger lifts away from the centre, so the zeroed knob comes from the release and not
    // from where the touch ended.
    scene.Up(scene.At({0.0f, 0.7f}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scene.Knob().GetAnchoredPosition(), Vector2(0.0f));
    EXPECT_TRUE(Near(scene.RingCentre(), scene.AuthoredCentre())) << "a fixed ring never moves";
}

TEST(Joystick, OnACameraCanvasTheRingIsMeasuredThroughTheCanvasCamera) {
    JoystickLook look;
    look.ringPosition = {270.0f, 300.0f};
    // Built as an overlay at scale 1 and then switched. After that the ring's world position is no
    // longer in pixels, so the scene's own At() and Drag() do not fit, and the touch points are
    // measured through the camera.
    JoystickScene<FixedJoystick> scene(1.0f, look);
    Engine::SceneObject& lens = scene.world.CreateObject("UICamera");
    lens.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = lens.AddComponent<Engine::Camera>();
    scene.canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    scene.canvas->SetWorldCamera(&camera);
    scene.canvas->SetPlaneDistance(5.0f);
    // Lets the canvas take up its new mode, camera and plane before the ring is measured.
    scene.Step();

    // The ring's centre and its right edge, seen through the camera.
    const auto corners = scene.Ring().GetWorldCorners();
    const Vector2 centre(camera.WorldToScreenPoint(scene.Ring().GetTransform().GetPosition()));
    const Vector2 edge(camera.WorldToScreenPoint((corners[2] + corners[3]) * 0.5f));
    const float radius = edge.x - centre.x;
    // If the ring shrank to a point on screen, all the touches below would fall together and say
    // nothing.
    ASSERT_GT(radius, 1.0f);
    scene.Down(centre);
    scene.Move(centre + Vector2(0.0f, radius * 0.5f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {0.0f, 0.5f}, 0.01f));
    // Three radii to the left, cut to length 1.
    scene.Move(centre + Vector2(-radius * 3.0f, 0.0f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {-1.0f, 0.0f}, 0.01f));
}

TEST(Joystick, WithoutACanvasItSaysSoAndIgnoresTouches) {
    Engine::World world;
    Engine::SceneObject& holder = world.CreateObject("Loose");
    // Capturing starts before the joystick exists, so the message is caught whether it comes at
    // creation or in the first frame.
    Engine::ScopedLogCapture log;
    auto& joystick = TouchControls::AddJoystick<FixedJoystick>(world, holder.GetTransform());
    world.Step(Testing::kFrame);
    EXPECT_TRUE(log.Contains("The Joystick is not placed inside a canvas"));
    Engine::UI::PointerEventData touch;
    touch.position = {400.0f, 400.0f};
    // The handlers are called directly, as there is no canvas here to bring a touch to the
    // joystick.
    joystick.OnPointerDown(touch);
    joystick.OnDrag(touch);
    EXPECT_EQ(joystick.Direction(), Vector2(0.0f));
}

// Restores the static switch whatever a test does to it.
class TouchInputTest : public ::testing::Test {
protected:
    void TearDown() override { TouchInput::SetActive(true); }
};

TEST_F(TouchInputTest, WhileInactiveTheAxisIsZeroButTheKnobMovesAndTouchesAreStillRelayed) {
    JoystickScene<FixedJoystick> scene;
    auto& input = scene.world.CreateObject("TouchInput").AddComponent<TouchInput>();
    input.SetJoystick(scene.joystick);
    int taps = 0;
    int releases = 0;
    // These events are static and outlive the scene, while the handlers hold references to local
    // counters. The tokens are kept so that both can be removed before the counters go.
    const auto tapToken = TouchInput::OnTap.Subscribe([&] { ++taps; });
    const auto releaseToken = TouchInput::OnRelease.Subscribe([&] { ++releases; });

    scene.Drag({0.6f, 0.0f});
    EXPECT_TRUE(Near(TouchInput::Axis(), {0.6f, 0.0f}));
    // The switch gates only what Axis() returns. The joystick goes on following the finger, so the
    // knob still moves.
    TouchInput::SetActive(false);
    scene.Move(scene.At({0.0f, 0.4f}));
    EXPECT_EQ(TouchInput::Axis(), Vector2(0.0f));
    EXPECT_TRUE(Near(scene.Knob().GetAnchoredPosition(), {0.0f, 0.4f * kRingRadiusUnits}, 0.05f));
    scene.Up(scene.At({0.0f, 0.4f}));
    scene.Drag({0.2f, 0.0f});
    // Two drags have gone down and one touch has been lifted, each relayed once although the input
    // was inactive.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(releases, 1);
    TouchInput::SetActive(true);
    // The finger is still down, so the axis shows its present offset at once, without another
    // move.
    EXPECT_TRUE(Near(TouchInput::Axis(), {0.2f, 0.0f}));

    // Disabled, it relays nothing; enabled again, once per touch.
    input.SetEnabled(false);
    // Lifted while the component is disabled, so the release count stays at 1. The drag after
    // enabling brings the taps from 2 to 3; a second subscription left over from enabling would
    // make it 4.
    scene.Up(scene.At({0.2f, 0.0f}));
    input.SetEnabled(true);
    scene.Drag({0.2f, 0.0f});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(taps, 3);
    TouchInput::OnTap.Unsubscribe(tapToken);
    TouchInput::OnRelease.Unsubscribe(releaseToken);
}

TEST(FloatingJoystick, TheRingIsHiddenUntilATouchThenCentredOnItAndHiddenOnRelease) {
    JoystickScene<FloatingJoystick> scene;
    // The scene has already stepped one frame in its constructor, so the ring has had its chance
    // to hide.
    EXPECT_FALSE(scene.RingObject().IsActiveSelf());
    // Far from the authored centre at (270, 190), so a ring that stayed at home would be noticed.
    const Vector2 touch{400.0f, 600.0f};
    scene.Down(touch);
    EXPECT_TRUE(scene.RingObject().IsActiveSelf());
    EXPECT_TRUE(Near(scene.RingCentre(), touch, 0.01f));
    EXPECT_EQ(scene.joystick->Direction(), Vector2(0.0f)) << "the touch is the ring's centre";
    scene.Move(touch + Vector2(-150.0f, 0.0f));   // two radii
    EXPECT_TRUE(Near(scene.joystick->Direction(), {-1.0f, 0.0f}));
    EXPECT_TRUE(Near(scene.RingCentre(), touch, 0.01f)) << "a floating ring stays where it was shown";
    scene.Up(touch + Vector2(-150.0f, 0.0f));
    EXPECT_FALSE(scene.RingObject().IsActiveSelf());
    EXPECT_EQ(scene.joystick->Direction(), Vector2(0.0f));
}

TEST(FloatingJoystick, ATouchOutsideItsOwnRectanglePutsTheRingAtZero) {
    JoystickScene<FloatingJoystick> scene;
    // The touch area is the lower-left quarter of the screen: 540 × 960 units from the corner.
    Engine::UI::RectTransform& area = Engine::UI::RectTransform::Of(scene.joystick->GetSceneObject());
    // Anchors from 0 to 0.5 with zero offsets make the area exactly half the canvas each way.
    area.SetAnchors({0.0f, 0.0f}, {0.5f, 0.5f});
    area.SetOffsetMin({0.0f, 0.0f});
    area.SetOffsetMax({0.0f, 0.0f});
    scene.Step();
    struct PlaceCase {
        Vector2 touch;
        Vector2 anchored;
    };
    const PlaceCase cases[] = {
        {{100.0f, 150.0f}, {200.0f, 300.0f}},   // inside: pixels are half units
        {{400.0f, 150.0f}, {0.0f, 0.0f}},       // right of it
        {{100.0f, 700.0f}, {0.0f, 0.0f}},       // above it
    };
    for (auto [touch, anchored] : cases) {
        Engine::UI::PointerEventData data;
        data.position = touch;
        // Called directly, so that touches outside the area reach the joystick too.
        scene.joystick->OnPointerDown(data);
        EXPECT_TRUE(Near(scene.Ring().GetAnchoredPosition(), anchored, 0.01f)) << touch.x << ", " << touch.y;
        // Ends the touch, so the next case starts from an idle joystick.
        scene.joystick->OnPointerUp(data);
    }
}

TEST(DynamicJoystick, PastItsThresholdTheRingFollowsTheFingerFromTheNextDrag) {
    JoystickScene<DynamicJoystick> scene;
    // A negative threshold is stored by its size, so the ring here follows beyond one radius.
    scene.joystick->SetMoveThreshold(-1.0f);
    EXPECT_EQ(scene.joystick->GetMoveThreshold(), 1.0f);
    const Vector2 touch{300.0f, 400.0f};
    scene.Down(touch);
    // Taken after the down has placed the ring, as the base from which the later shifts are
    // measured.
    const Vector2 shown = scene.Ring().GetAnchoredPosition();
    // The finger is 1.5 radii out and the threshold is 1, so the ring moves by the excess of 0.5
    // radii, or 75 units. The direction is the full 1 that the old centre gives.
    scene.Move(touch + Vector2(1.5f * 75.0f, 0.0f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {1.0f, 0.0f}));
    EXPECT_TRUE(Near(scene.Ring().GetAnchoredPosition(), shown + Vector2(0.5f * kRingRadiusUnits, 0.0f), 0.01f))
        << "half a radius toward the finger";

    // The next drag measures from the moved ring: the finger is now one radius away.
    scene.Move(touch + Vector2(1.5f * 75.0f, 0.0f) + Vector2(0.0f, 0.001f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {1.0f, 0.0f}, 0.01f));
    EXPECT_TRUE(Near(scene.Ring().GetAnchoredPosition(), shown + Vector2(0.5f * kRingRadiusUnits, 0.0f), 0.05f))
        << "no further inside the threshold";
    // Half a radius from the first touch is where the ring's centre now stands, so the direction
    // is 0.
    scene.Move(touch + Vector2(0.5f * 75.0f, 0.0f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {0.0f, 0.0f}, 0.01f)) << "back on the moved centre";
}

TEST(DynamicJoystick, WithinTheThresholdTheRingStays) {
    JoystickScene<DynamicJoystick> scene;
    scene.joystick->SetMoveThreshold(2.0f);
    const Vector2 touch{300.0f, 400.0f};
    scene.Down(touch);
    const Vector2 shown = scene.Ring().GetAnchoredPosition();
    // 1.8 radii is past the ring's edge but under the threshold of 2, so the direction is cut to 1
    // and the ring keeps its place.
    scene.Move(touch + Vector2(0.0f, 1.8f * 75.0f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {0.0f, 1.0f}));
    EXPECT_TRUE(Near(scene.Ring().GetAnchoredPosition(), shown, 0.01f));
}

TEST(VariableJoystick, EachModeBehavesAsItsKindAndSwitchesAtRunTime) {
    JoystickScene<VariableJoystick> scene;
    EXPECT_EQ(scene.joystick->GetJoystickType(), JoystickType::Fixed);
    EXPECT_TRUE(scene.RingObject().IsActiveSelf()) << "fixed shows its ring from the start";
    const Vector2 touch{120.0f, 500.0f};
    // Three radii to the right of the touch, which the floating and dynamic parts share: the first
    // must ignore the excess, the second must follow it.
    const Vector2 farAway = touch + Vector2(3.0f * 75.0f, 0.0f);

    // Fixed: the ring stays at its authored place wherever the touch goes down.
    scene.Down(touch);
    // Each part ends its touch before the mode changes, so the next mode starts without a finger
    // down.
    scene.Up(touch);
    EXPECT_TRUE(Near(scene.RingCentre(), scene.AuthoredCentre()));
    EXPECT_TRUE(scene.RingObject().IsActiveSelf());

    // Floating: hidden until a touch, shown on it, not following.
    scene.joystick->SetMode(JoystickType::Floating);
    EXPECT_FALSE(scene.RingObject().IsActiveSelf());
    scene.Down(touch);
    EXPECT_TRUE(scene.RingObject().IsActiveSelf());
    EXPECT_TRUE(Near(scene.RingCentre(), touch, 0.01f));
    scene.Move(farAway);
    EXPECT_TRUE(Near(scene.RingCentre(), touch, 0.01f));
    scene.Up(farAway);
    EXPECT_FALSE(scene.RingObject().IsActiveSelf());

    // Dynamic: shown on the touch and following past the threshold.
    scene.joystick->SetMode(JoystickType::Dynamic);
    scene.Down(touch);
    scene.Move(farAway);
    // With the threshold of one radius in force, the ring follows by 3 - 1 = 2 radii, or 150
    // pixels.
    EXPECT_TRUE(Near(scene.RingCentre(), touch + Vector2(2.0f * 75.0f, 0.0f), 0.01f));
    EXPECT_TRUE(Near(scene.joystick->Direction(), {1.0f, 0.0f}));
    scene.Up(farAway);

    // Back to fixed: the ring returns to where it was authored and shows.
    scene.joystick->SetMode(JoystickType::Fixed);
    // The dynamic mode left the ring displaced, so this checks that the authored place is
    // remembered across modes and not read from where the ring last stood.
    EXPECT_TRUE(scene.RingObject().IsActiveSelf());
    EXPECT_TRUE(Near(scene.RingCentre(), scene.AuthoredCentre()));
}

// The scene is put together by hand because JoystickScene steps a frame in its constructor, and
// the type must be set before the first one. SetJoystickType is used in place of SetMode, so the
// ring is hidden by the joystick's own start in that frame.
TEST(VariableJoystick, AnAuthoredModeIsAppliedAtTheFirstFrame) {
    Engine::World world;
    Engine::UI::Screen::SetSize(world, {540, 960});
    Engine::SceneObject& root = world.CreateObject("Canvas");
    root.AddComponent<Engine::UI::Canvas>().SetScaleFactor(0.5f);
    auto& joystick = TouchControls::AddJoystick<VariableJoystick>(world, root.GetTransform());
    joystick.SetJoystickType(JoystickType::Floating);
    world.Step(Testing::kFrame);
    EXPECT_FALSE(joystick.GetTransform().Find("Background")->GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace Infrastructure
