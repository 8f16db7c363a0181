/*
 * Follows a touch from the raycast that picks a graphic to the handlers that receive its events.
 * The graphic hit is the starting point; from there the search climbs to the nearest object with
 * an enabled handler. A press fixes the receiver of the later drag and up events for that pointer,
 * while a click depends on where the release happens. HandlerProbe components record what arrives,
 * and most checks compare the recorded sequence as a whole, so a missing, extra or misplaced event
 * fails.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/HandlerProbe.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Names = std::vector<std::string>;
using Testing::HandlerProbe;
using Testing::UiScene;

TEST(EventSystem, RaycastPicksTheTopmostGraphicLaterSiblingsAndCanvasesOnTop) {
    UiScene scene;
    Image& back = scene.Add<Image>("back", {0, 0}, {300, 300});
    Image& inside = scene.Add<Image>("inside back", back.GetTransform(), {50, 50}, {100, 100});
    Image& front = scene.Add<Image>("front", {100, 100}, {300, 300});
    auto& system = scene.world.System<CanvasSystem>();
    // Each point is covered by one more image than the one before: (20, 20) by back alone, (75,
    // 75) by inside as well, and (120, 120) by all three.
    EXPECT_EQ(system.Raycast({20, 20}), &back);
    EXPECT_EQ(system.Raycast({75, 75}), &inside) << "children draw over their parent";
    EXPECT_EQ(system.Raycast({120, 120}), &front) << "a later sibling is on top, whatever its parent holds";
    EXPECT_EQ(system.Raycast({1000, 1000}), nullptr);

    front.GetTransform().SetAsFirstSibling();
    // Now front draws before back, and so before back's child too; inside reaches to 150 and takes
    // the point.
    EXPECT_EQ(system.Raycast({120, 120}), &inside);

    // A canvas with a higher sorting order is on top even when it was made first.
    Canvas& popups = scene.MakeCanvas("popups", 5);
    Image& popup = scene.Add<Image>("popup", popups.GetTransform(), {0, 0}, {150, 150});
    Canvas& hud = scene.MakeCanvas("hud", 1);
    scene.Add<Image>("hud bar", hud.GetTransform(), {0, 0}, {150, 150});
    EXPECT_EQ(system.Raycast({120, 120}), &popup);
}

TEST(EventSystem, RaycastSkipsWhatCannotBeTouched) {
    UiScene scene;
    Image& below = scene.Add<Image>("below", {0, 0}, {200, 200});
    Image& above = scene.Add<Image>("above", {0, 0}, {200, 200});
    auto& system = scene.world.System<CanvasSystem>();
    // Pairs a change with its undoing. Checking again after restore shows that the effect is not
    // permanent and lets the next row start from the same scene. The lambdas capture nothing, so
    // plain function pointers can hold them.
    struct Case {
        const char* name;
        void (*change)(Image&);
        void (*restore)(Image&);
    };
    const Case cases[] = {
        {"not a raycast target", [](Image& i) { i.SetRaycastTarget(false); }, [](Image& i) { i.SetRaycastTarget(true); }},
        {"disabled", [](Image& i) { i.SetEnabled(false); }, [](Image& i) { i.SetEnabled(true); }},
        {"inactive", [](Image& i) { i.GetSceneObject().SetActive(false); }, [](Image& i) { i.GetSceneObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        c.change(above);
        EXPECT_EQ(system.Raycast({100, 100}), &below) << c.name;
        c.restore(above);
        EXPECT_EQ(system.Raycast({100, 100}), &above) << c.name;
    }
    // Both images are touchable again at this point, so a null result can come only from the
    // canvas.
    scene.canvas->SetEnabled(false);
    EXPECT_EQ(system.Raycast({100, 100}), nullptr) << "a disabled canvas";
}

TEST(EventSystem, DragAndUpGoToTheDownReceiverEvenAfterThePointerLeavesIt) {
    UiScene scene;
    Image& stick = scene.Add<Image>("stick", {0, 0}, {200, 200});
    auto& probe = stick.GetSceneObject().AddComponent<HandlerProbe>();
    Image& other = scene.Add<Image>("other", {500, 0}, {200, 200});
    auto& otherProbe = other.GetSceneObject().AddComponent<HandlerProbe>();

    scene.Down({100, 100});
    scene.Move({150, 120});
    scene.Move({600, 100});   // over the other element now
    scene.Up({610, 90});
    // Three drags come from two moves: a release at a new position sends a drag there before the
    // up.
    EXPECT_EQ(probe.Names(), (Names{"down", "drag", "drag", "drag", "up"}));
    EXPECT_TRUE(otherProbe.events.empty());
    ASSERT_EQ(probe.events.size(), 5u);
    EXPECT_EQ(probe.events[1].position, Vector2(150, 120));
    // Deltas count from the pointer's previous position, not from the press: (150, 120) - (100,
    // 100) here, then (600, 100) - (150, 120) = (450, -20).
    EXPECT_EQ(probe.events[1].delta, Vector2(50, 20));
    EXPECT_EQ(probe.events[2].delta, Vector2(450, -20));
    EXPECT_EQ(probe.events[3].position, Vector2(610, 90)) << "the release point reaches the drag first";
}

TEST(EventSystem, ClickOnlyWhenReleasedOverTheSameElement) {
    UiScene scene;
    auto& first = scene.Add<Image>("first", {0, 0}, {200, 200}).GetSceneObject().AddComponent<HandlerProbe>();
    auto& second = scene.Add<Image>("second", {300, 0}, {200, 200}).GetSceneObject().AddComponent<HandlerProbe>();

    scene.Down({100, 100});
    scene.Up({400, 100});
    // The drag comes from the release itself, which is 300 pixels away from the press.
    EXPECT_EQ(first.Names(), (Names{"down", "drag", "up"}));
    EXPECT_TRUE(second.events.empty()) << "up over another element is no click for it either";

    // The probe keeps adding to its list, so it is emptied before each new gesture.
    first.events.clear();
    scene.Down({100, 100});
    scene.Move({400, 100});
    scene.Move({120, 80});
    scene.Up({120, 80});
    // The release is where the last move ended, so it adds no third drag. Whether to click is
    // decided by the element under the release, not by the path taken to it.
    EXPECT_EQ(first.Names(), (Names{"down", "drag", "drag", "up", "click"})) << "leaving and coming back still clicks";

    first.events.clear();
    // This is the gap between the two images, 200 to 300. With no receiver fixed at the press, the
    // release over the first image gives it neither an up nor a click.
    scene.Down({250, 100});   // on nothing
    scene.Up({100, 100});
    EXPECT_TRUE(first.events.empty());
}

TEST(EventSystem, EventsBubbleToTheNearestParentWithAHandler) {
    UiScene scene;
    Image& card = scene.Add<Image>("card", {0, 0}, {300, 300});
    auto& cardProbe = card.GetSceneObject().AddComponent<HandlerProbe>();
    Image& slot = scene.Add<Image>("slot", card.GetTransform(), {0, 0}, {300, 300});
    Text& label = scene.Add<Text>("label", slot.GetTransform(), {0, 0}, {300, 300});
    auto& button = slot.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });
    // Makes sure that the touch lands on the label, which has no handler, so the click below can
    // arrive only by climbing to the slot.
    ASSERT_EQ(scene.world.System<CanvasSystem>().Raycast({10, 10}), &label);

    scene.Tap({10, 10});
    EXPECT_EQ(clicks, 1) << "the label's parent button";
    EXPECT_TRUE(cardProbe.events.empty()) << "bubbling stops at the first handler";

    // Disabling the Button leaves its object and image in place, so the search goes on past the
    // slot to the card.
    button.SetEnabled(false);
    scene.Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // A tap presses and releases at one point, so there is no drag in the list.
    EXPECT_EQ(cardProbe.Names(), (Names{"down", "up", "click"})) << "a disabled handler is passed over";
}

TEST(EventSystem, PointersAreTrackedSeparately) {
    UiScene scene;
    auto& left = scene.Add<Image>("left", {0, 0}, {200, 200}).GetSceneObject().AddComponent<HandlerProbe>();
    auto& right = scene.Add<Image>("right", {500, 0}, {200, 200}).GetSceneObject().AddComponent<HandlerProbe>();
    // The two touches overlap, and the second to go down is the first to come up. State shared
    // between pointers would give the left image's drag or up to the wrong probe.
    scene.Down({100, 100}, 0);
    scene.Down({600, 100}, 1);
    scene.Move({110, 100}, 0);
    scene.Up({600, 100}, 1);
    scene.Up({110, 100}, 0);
    EXPECT_EQ(left.Names(), (Names{"down", "drag", "up", "click"}));
    EXPECT_EQ(right.Names(), (Names{"down", "up", "click"}));
}

TEST(EventSystem, IsPointerOverUIAnswersForTheLastKnownPosition) {
    UiScene scene;
    Image& hud = scene.Add<Image>("hud", {0, 0}, {200, 200});
    auto* events = EventSystem::Current();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->IsPointerOverUI(0)) << "an unseen pointer";
    scene.Down({100, 100});
    // Being over a raycast target is enough here; no handler is needed, as the null pressed object
    // below shows.
    EXPECT_TRUE(events->IsPointerOverUI(0));
    EXPECT_EQ(events->GetPressedObject(0), nullptr) << "nothing on the hud handles a press";
    scene.Up({100, 100});
    scene.Down({500, 500}, 1);
    EXPECT_FALSE(events->IsPointerOverUI(1));
    hud.SetRaycastTarget(false);
    // Pointer 0 was released at (100, 100), and that position is still used. The answer changes
    // with no new input, so it is worked out when asked and not stored with the last event.
    EXPECT_FALSE(events->IsPointerOverUI(0));
}

} // namespace
} // namespace Engine::UI
