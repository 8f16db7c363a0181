// The tutorial's pointers: the darkened screen with its holes, the looping hand, the one-time camera
// show of a new object and the label that flips to face the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/infrastructure/saving/BoolDataValueSavable.h"
#include "game/tutorials/pointers/BlackoutDemonstrator.h"
#include "game/tutorials/pointers/CameraShow.h"
#include "game/tutorials/pointers/CanvasRotator.h"
#include "game/tutorials/pointers/HandUI.h"
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"
#include "game/tutorials/targets/CameraTarget.h"
#include "tests/game/tutorials/TutorialScene.h"

namespace {

using namespace TutorialTesting;
using namespace Gameplay::Tutorials;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::Image;

// Averages two opposite corners, so the result does not depend on the pivot. The "Upgrades" button
// at {40, 40} with size {160, 80} has the corners (40, 40) and (200, 120), which gives (120, 80).
// At canvas scale 1 this is also a screen point, so it can go straight to Hit.
Vector2 Centre(Image& image) {
    const auto corners = image.GetRectTransform().GetWorldCorners();
    return Vector2((corners[0] + corners[2]) * 0.5f);
}

// The buttons are member initialisers that call AddUi, which needs the canvas. That works because
// the TutorialScene base, whose constructor makes the canvas, is complete before these members
// start.
struct BlackoutScene : TutorialScene {
    Image& upgrades = Button("Upgrades", {40, 40}, {160, 80});
    Image& collection = Button("Collection", {340, 40}, {160, 80});

    // Gives the image a real sprite, so that the later comparison of a hole's sprite with its
    // image's compares two set pointers and not two nulls.
    Image& Button(const char* name, Vector2 corner, Vector2 size) {
        auto& image = AddUi<Image>(name, corner, size);
        image.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
        image.GetSceneObject().AddComponent<Engine::UI::Button>();
        return image;
    }
    // Asks the canvas system what a touch at this screen point would land on; null means that
    // nothing there catches it.
    Engine::UI::Graphic* Hit(Vector2 point) { return world.System<Engine::UI::CanvasSystem>().Raycast(point); }
};

TEST(Blackout, HolesOverEveryImageLetTouchesThroughAndTheDarknessCatchesTheRest) {
    BlackoutScene scene;
    scene.Frames(1);
    // The scale of 1.1 grows each hole around its image: 160 × 80 becomes 176 × 88. The last
    // argument is the duration, and with 0 the end state can be checked after a couple of frames.
    BlackoutDemonstrator::ShowBlackout({&scene.upgrades, &scene.collection}, 1.1f, 0.0f);
    scene.Frames(2);
    ImageDemonstratorWithBlackout* overlay = BlackoutDemonstrator::Existing();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetTransform().GetParent(), &scene.canvas->GetTransform()) << "in the images' canvas";
    // Later siblings are drawn over earlier ones, so being the last child of the canvas puts the
    // darkness above both buttons.
    EXPECT_EQ(overlay->GetTransform().GetSiblingIndex(), scene.canvas->GetTransform().GetChildCount() - 1) << "on top";

    const std::vector<Image*> masks = overlay->Masks();
    // The masks come in the order of the list passed to ShowBlackout; the loop below relies on
    // this when it pairs index 0 with "Upgrades" and index 1 with "Collection".
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[1]->GetTransform().GetParent(), &masks[0]->GetTransform()) << "each hole inside the one before";
    // The darkness hangs under the innermost mask, so every inverted mask above it cuts its own
    // hole. As a child of the first mask alone it would stay solid over the second button.
    EXPECT_EQ(overlay->Blackout()->GetTransform().GetParent(), &masks[1]->GetTransform());
    for (std::size_t i = 0; i < masks.size(); ++i) {
        Image& image = i == 0 ? scene.upgrades : scene.collection;
        const Engine::UI::Mask* mask = masks[i]->GetSceneObject().GetComponent<Engine::UI::Mask>();
        ASSERT_TRUE(mask && mask->IsInverted());
        EXPECT_EQ(masks[i]->GetSprite(), image.GetSprite()) << "shaped like its image";
        // Equal centres together with the sizes below prove that the hole grows evenly to all
        // sides. For "Upgrades" it spans x from 32 to 208 around a button that spans 40 to 200.
        EXPECT_LT(Engine::Distance(Centre(*masks[i]), Centre(image)), 0.01f) << i;
        const Vector2 size = masks[i]->GetRectTransform().GetSize();
        EXPECT_NEAR(size.x, 176.0f, 0.01f) << i;
        EXPECT_NEAR(size.y, 88.0f, 0.01f) << i;
    }

    EXPECT_EQ(scene.Hit(Centre(scene.upgrades)), &scene.upgrades) << "through the first hole";
    EXPECT_EQ(scene.Hit(Centre(scene.collection)), &scene.collection) << "through the second hole";
    // The point (270, 600) is far from both holes, and (530, 950) lies 10 pixels inside the corner
    // of the 540 × 960 screen. The second matters because the darkness is a child of small hole
    // rectangles and must still cover the whole screen.
    EXPECT_EQ(scene.Hit({270, 600}), overlay->Blackout()) << "caught by the darkness";
    EXPECT_EQ(scene.Hit({530, 950}), overlay->Blackout()) << "to the screen's corner";

    BlackoutDemonstrator::HideBlackout(0.0f);
    scene.Frames(2);
    // The overlay is read through the old pointer: hiding switches the object off and must not
    // destroy it.
    EXPECT_FALSE(overlay->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(scene.Hit({270, 600}), nullptr) << "nothing catches touches once hidden";
}

TEST(Blackout, AnEmptyListChangesNothingAndALaterShowWinsOverAHideInProgress) {
    BlackoutScene scene;
    scene.Frames(1);
    BlackoutDemonstrator::ShowBlackout(scene.upgrades, 1.0f, 0.0f);
    scene.Frames(2);
    ImageDemonstratorWithBlackout* overlay = BlackoutDemonstrator::Existing();
    ASSERT_NE(overlay, nullptr);
    // The explicit vector type picks the overload that takes a list, unlike the single image
    // passed above.
    BlackoutDemonstrator::ShowBlackout(std::vector<Image*>{}, 1.0f, 0.0f);
    scene.Frames(1);
    ASSERT_EQ(overlay->Masks().size(), 1u) << "the empty list left the hole alone";

    // The hide takes 0.3 s, or 18 frames, and only 5 of them run before the next show. That show
    // therefore arrives while the hide is still fading.
    BlackoutDemonstrator::HideBlackout(0.3f);
    scene.Frames(5);
    BlackoutDemonstrator::ShowBlackout(scene.collection, 1.0f, 0.0f);
    // A full second runs well past the moment when the interrupted hide would have ended. If its
    // ending were still pending, it would deactivate the overlay within this time and the next
    // check would fail.
    scene.Seconds(1.0f);
    EXPECT_TRUE(overlay->GetSceneObject().IsActiveSelf()) << "the hide's end does not switch the new darkening off";
    ASSERT_EQ(overlay->Masks().size(), 1u);
    EXPECT_LT(Engine::Distance(Centre(*overlay->Masks()[0]), Centre(scene.collection)), 0.01f);
    // A show replaces the earlier holes and does not add to them, so the centre of the first
    // button is dark again.
    EXPECT_EQ(scene.Hit(Centre(scene.upgrades)), overlay->Blackout()) << "the old hole is closed";
}

TEST(Blackout, AnOverlayWhoseCanvasWentIsMadeAgain) {
    BlackoutScene scene;
    scene.Frames(1);
    BlackoutDemonstrator::ShowBlackout(scene.upgrades, 1.0f, 0.0f);
    scene.Frames(1);
    // The overlay is a child of this canvas and is destroyed with it. From here on scene.canvas
    // and both button references dangle, which is why the test builds its second canvas and image
    // by hand and not through AddUi.
    scene.world.DestroyImmediate(scene.canvas->GetSceneObject());
    scene.Frames(1);
    // The lookup has to notice that the overlay is gone; a remembered raw pointer would be
    // returned here as a dangling one.
    EXPECT_EQ(BlackoutDemonstrator::Existing(), nullptr);
    auto& other = scene.world.CreateObject("Other").AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject& buttonObject = scene.world.CreateObject("Button", &other.GetTransform());
    auto& image = buttonObject.AddComponent<Image>();
    BlackoutDemonstrator::ShowBlackout(image, 1.0f, 0.0f);
    ASSERT_NE(BlackoutDemonstrator::Existing(), nullptr);
    EXPECT_EQ(BlackoutDemonstrator::Existing()->GetTransform().GetParent(), &other.GetTransform());
}

// ---- the hand

struct HandScene : TutorialScene {
    // The declaration order matters: members are initialised from top to bottom, and MakeHand
    // takes the addresses of the image and of both groups, so `hand` has to stay last.
    Image& image = AddUi<Image>("Hand", {0, 0}, {60, 60});
    Engine::UI::CanvasGroup& handGroup = image.GetSceneObject().AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::CanvasGroup& tapGroup = AddUi<Engine::UI::CanvasGroup>("Tap", {0, 0}, {60, 60});
    HandUI& hand = MakeHand();

    // Puts HandUI on an object of its own, apart from the image. The tests therefore read the
    // position from the hand's object, but the press from the scale of the image and the
    // visibility from the alpha of the groups.
    HandUI& MakeHand() {
        Engine::SceneObject& pointer = world.CreateObject("Pointer", &canvas->GetTransform());
        auto& made = pointer.AddComponent<HandUI>();
        made.Setup({&image, nullptr, &handGroup, &tapGroup, canvas}, {});
        return made;
    }
};

TEST(HandUI, TappingTwiceLoopsAppearTapTapDisappearPause) {
    HandScene scene;
    // The call is static and names no hand; it reaches the one that HandScene has set up.
    HandUI::TapAtTarget(Vector2(200.0f, 300.0f), 2);
    // The loop with the default timings: appear 0.3 + 0.35, two taps of 0.9, hide 0.3 + 0.1, pause 0.1.
    const HandUI::Settings settings;
    const float tap = 2.0f * settings.handScaleDuration + 2.0f * settings.tapFadeDuration;
    // With the timings above this is 0.3 + 0.35 + 1.8 + 0.3 + 0.1 + 0.1 = 2.95 s.
    const float loop = settings.handFadeDuration + settings.delayBeforeAction + 2.0f * tap + settings.handFadeDuration +
                       settings.delayBetweenAction + settings.delayBetweenRestartSequence;
    std::string seen;   // A appear, T tap, D disappear: each noted when it starts
    bool shown = false;
    bool pressed = false;
    bool flashing = false;
    // 1.9 loops of 2.95 s are 336 frames. They end about 2.65 s into the second loop, after its
    // taps are over at 2.45 s and the hand is more than half faded, but before a third appearance
    // could add another 'A'.
    const int frames = static_cast<int>(loop * 60.0f * 1.9f);
    // Each frame is compared with the one before, so a state that lasts many frames is noted once,
    // when it begins. The thresholds lie between the two ends of each animation, which keeps the
    // test independent of the exact curve.
    for (int frame = 0; frame < frames; ++frame) {
        scene.Frames(1);
        const bool nowShown = scene.handGroup.GetAlpha() > 0.5f;
        const bool nowPressed = scene.image.GetTransform().GetLocalScale().x < 0.85f;
        const bool nowFlashing = scene.tapGroup.GetAlpha() > 0.5f;
        if (nowShown && !shown) seen += 'A';
        if (!nowShown && shown) seen += 'D';
        if (nowPressed && !pressed) seen += 'T';
        // The press is checked only in the frame where the flash crosses half alpha, because the
        // flash may outlast the press while it fades.
        if (nowFlashing && !flashing) {
            EXPECT_TRUE(nowPressed) << "the flash comes while the hand presses";
        }
        shown = nowShown;
        pressed = nowPressed;
        flashing = nowFlashing;
    }
    EXPECT_EQ(seen, "ATTDATTD") << "one loop and most of the next";
    EXPECT_LT(Engine::Distance(Vector2(scene.hand.GetTransform().GetPosition()), Vector2(200.0f, 300.0f)), 0.01f);
}

TEST(HandUI, MovingBetweenPointsTapsAtBothAndStopFadesItOut) {
    HandScene scene;
    // The two points differ only in y, so the height of the hand alone tells which of them it has
    // reached.
    HandUI::TapAndMoveBetweenTargets(Vector2(100.0f, 100.0f), Vector2(100.0f, 500.0f), 1);
    float highest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        scene.Frames(1);
        // Keeps the maximum because the sequence loops and the hand may have left the upper point
        // again by the last frame. The comparison with 500 also fails if the hand overshoots the
        // point by more than half a unit.
        highest = std::max(highest, scene.hand.GetTransform().GetPosition().y);
    }
    EXPECT_NEAR(highest, 500.0f, 0.5f);
    HandUI::Stop();
    // Stopping is a fade and not a cut: 0.4 s leaves room for the 0.3 s fade, after which both the
    // hand and its flash must be fully transparent.
    scene.Seconds(0.4f);
    EXPECT_FALSE(scene.hand.IsPlaying());
    EXPECT_FLOAT_EQ(scene.handGroup.GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(scene.tapGroup.GetAlpha(), 0.0f);
}

// ---- the camera show

TEST(CameraShow, ANewObjectIsShownOnceAndGrowsFromNothing) {
    TutorialScene scene;
    int started = 0;
    int ended = 0;
    // Both events are static and outlive this test, while the handlers hold references to its
    // local counters. The tokens are kept so that the handlers can be removed at the end.
    const auto startToken = CameraShow::OnStartShow.Subscribe([&] { ++started; });
    const auto endToken = CameraShow::OnEndShow.Subscribe([&] { ++ended; });
    // Builds a show for the given object. Both calls use the same key, "build-area", so the second
    // show counts as the same object to the save even though it points at another scene object.
    const auto build = [&scene](Engine::SceneObject& shown) -> CameraShow& {
        Engine::SceneObject& root = CameraShow::Build(scene.world);
        auto* camera = root.GetComponent<CameraTarget>();
        camera->Init(&shown.GetTransform(), 0.1f, 0.3f, 0.4f);
        auto* show = root.GetComponent<CameraShow>();
        show->Setup(camera, "build-area");
        return *show;
    };
    Engine::SceneObject& shown = scene.world.CreateObject("BuildArea");
    shown.SetActive(false);
    CameraShow& first = build(shown);
    // The object is inactive throughout this half second, which is longer than the show's first
    // delay of 0.1 s, so a show that ignored the inactivity would have started by now.
    scene.Seconds(0.5f);
    EXPECT_EQ(started, 0) << "waits for the object to appear";
    shown.SetActive(true);
    scene.Frames(2);
    EXPECT_FLOAT_EQ(shown.GetTransform().GetLocalScale().x, 0.0f) << "hidden until the camera is there";
    scene.Seconds(2.0f);
    EXPECT_FALSE(first.IsShowing());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(shown.GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
    // The stored key is a fixed prefix followed by the name given to Setup. Changing either would
    // make objects already seen by players show again.
    EXPECT_EQ(scene.store->GetInt("BoolDataValue SHOW build-area", 0), 1);

    Engine::SceneObject& again = scene.world.CreateObject("BuildAreaAgain");
    CameraShow& second = build(again);
    scene.Seconds(2.0f);
    EXPECT_FALSE(second.IsShowing());
    EXPECT_EQ(started, 1) << "shown at most once per save";
    // A show that is skipped must leave the scale alone; had it prepared the growth first, this
    // object would be stuck at 0.
    EXPECT_FLOAT_EQ(again.GetTransform().GetLocalScale().x, 1.0f);
    CameraShow::OnStartShow.Unsubscribe(startToken);
    CameraShow::OnEndShow.Unsubscribe(endToken);
}

// ---- the label that faces the camera

TEST(CanvasRotator, TheLabelFlipsWhenTheCameraComesRoundToTheOtherSide) {
    TutorialScene scene;
    Engine::SceneObject& cameraObject = scene.world.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& target = scene.world.CreateObject("Gate");
    Engine::SceneObject& label = scene.world.CreateObject("Label", &target.GetTransform());
    auto& rotator = label.AddComponent<CanvasRotator>();
    // The flip takes 0.2 s, so the half second waited for each case below is enough for it to
    // settle.
    rotator.Setup(&label.GetTransform(), &target.GetTransform(), 0.2f);
    rotator.SetCamera(&camera);

    // The yaws alternate between the two sides, so each case after the first forces a flip. For 45
    // the range is -45 to 135 and holds 0, so the label is up; for 250 it is 160 to 340, which
    // holds neither 0 nor 360, so it is down.
    struct Case {
        float cameraYaw;
        bool up;
    };
    // With the target facing yaw 0: up while 0 lies between the camera's yaw - 90 and + 90.
    for (const Case c : {Case{0.0f, true}, Case{170.0f, false}, Case{45.0f, true}, Case{250.0f, false}}) {
        cameraObject.GetTransform().SetEulerAngles(Vector3(0.0f, c.cameraYaw, 0.0f));
        scene.Seconds(0.5f);
        EXPECT_EQ(rotator.IsUp(), c.up) << "camera yaw " << c.cameraYaw;
        const float roll = label.GetTransform().GetLocalEulerAngles().z;
        // The same half turn can be reported as 180 or as -180. Adding 360 and taking the
        // remainder turns both into 180.
        EXPECT_NEAR(std::fmod(roll + 360.0f, 360.0f), c.up ? 0.0f : 180.0f, 0.5f) << "camera yaw " << c.cameraYaw;
        EXPECT_NEAR(label.GetTransform().GetLocalScale().x, 1.0f, 1e-3f) << "popped back to full size";
    }
}

} // namespace
