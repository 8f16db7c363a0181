/*
 * Checks how masks turn into draw commands and how they limit raycasts. A mask opens with
 * BeginMask, draws its shape, ends the shape, draws its children and closes with EndMask, and its
 * stencil reference is one higher than that of the mask around it. Most scenes come from Blackout,
 * a dark sheet with two inverted masks chained above it in the hierarchy; a plain mask is tested
 * on its own scene. The tests compare the list returned by Draw and then ask CanvasSystem what a
 * touch at a given point would hit.
 */
#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/engine/ui/UiScene.h"

namespace Engine::UI {
namespace {

using Type = UiDrawList::CommandType;
using Testing::UiScene;

// One expected draw command: its kind, its stencil reference and, for a quad, whether it is a
// mask's shape or a visible graphic.
struct Step {
    Type type;
    int reference;
    bool maskShape = false;   // for quads
};

void ExpectCommands(const UiDrawList& list, const std::vector<Step>& expected) {
    // The counts are asserted first because the loop indexes the command list by the expected
    // steps.
    ASSERT_EQ(list.Commands().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const UiDrawList::Command& command = list.Commands()[i];
        EXPECT_EQ(command.type, expected[i].type) << "command " << i;
        EXPECT_EQ(command.stencilReference, expected[i].reference) << "command " << i;
        // A quad command points into Quads() by index, and the quad holds its own copy of the
        // reference, so both copies are compared.
        if (command.type == Type::Quad) {
            EXPECT_EQ(list.Quads()[command.index].maskShape, expected[i].maskShape) << "command " << i;
            EXPECT_EQ(list.Quads()[command.index].stencilReference, expected[i].reference) << "command " << i;
        }
    }
}

// The tutorial's darkening: holes over what to look at, each mask a child of the previous one.
struct Blackout {
    // The order of these members matters: an initialiser uses the scene and the objects above it,
    // with the second hole parented to the first and the darkness to the second. That chain is
    // what puts the darkness under both masks.
    UiScene scene;
    Image& target = scene.Add<Image>("button", {100, 100}, {200, 100});
    Button& button = target.GetSceneObject().AddComponent<Button>();
    RectTransform& overlay = scene.Add("overlay", {0, 0}, {1080, 1920});
    Image& firstHole = Hole("first hole", overlay.GetTransform(), {100, 100});
    Image& secondHole = Hole("second hole", firstHole.GetTransform(), {600, 1000});
    Image& darkness = scene.Add<Image>("darkness", secondHole.GetTransform(), {0, 0}, {1, 1});

    Blackout() {
        // The negative margin grows the darkness far beyond its 200 x 100 parent, so it covers
        // points such as (500, 500) that lie outside the holes.
        darkness.GetRectTransform().Stretch(-2000.0f);
        darkness.SetColor(Color::Black.WithAlpha(0.7f));
    }

    Image& Hole(const char* name, Transform& parent, Vector2 screenCorner) {
        Image& hole = scene.Add<Image>(name, parent, {0, 0}, {200, 100});
        // The position is set in world space after parenting, so the second hole lands at (600,
        // 1000) even though its parent sits at (100, 100).
        hole.GetTransform().SetPosition({screenCorner, 0.0f});
        hole.SetSprite(&SpriteAtlas::Default().Get(SpriteShape::RoundedRectangle));
        hole.GetSceneObject().AddComponent<Mask>().SetInverted(true);
        return hole;
    }
};

TEST(Mask, ChainedInvertedMasksCutOneHoleEachWithRisingReferences) {
    Blackout blackout;
    // The overlay has no graphic and adds no command. The holes add only their shapes, not visible
    // quads of their own. EndMask commands come in reverse order, 2 before 1, as the masks are
    // nested.
    ExpectCommands(blackout.scene.Draw(), {
                                              {Type::Quad, 0},               // the button, unmasked
                                              {Type::BeginMask, 1},
                                              {Type::Quad, 1, true},         // first hole's shape
                                              {Type::EndMaskShape, 1},
                                              {Type::BeginMask, 2},
                                              {Type::Quad, 2, true},         // second hole's shape
                                              {Type::EndMaskShape, 2},
                                              {Type::Quad, 2},               // the darkness, outside both
                                              {Type::EndMask, 2},
                                              {Type::EndMask, 1},
                                          });
    const UiDrawList& list = blackout.scene.Draw();
    EXPECT_TRUE(list.Commands()[1].inverted);
    EXPECT_EQ(list.Quads()[1].corners[0], Vector2(100.0f, 100.0f)) << "the first hole is over the button";
    EXPECT_EQ(list.MaskDepth(), 0) << "every mask is closed";
}

TEST(Mask, ShapesStayOpaqueWhileTheDarkeningFades) {
    Blackout blackout;
    blackout.overlay.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.25f);
    blackout.firstHole.SetColor(Color::Red.WithAlpha(0.0f));
    const UiDrawList& list = blackout.scene.Draw();
    // Quads are numbered in draw order: 0 the button, 1 and 2 the hole shapes, 3 the darkness.
    const UiDrawList::Quad& shape = list.Quads()[1];
    ASSERT_TRUE(shape.maskShape);
    EXPECT_EQ(shape.color, Color::White) << "only the sprite's alpha cuts the hole";
    // The darkness does take the group's alpha: 0.7 * 0.25 = 0.175.
    EXPECT_NEAR(list.Quads()[3].color.a, 0.7f * 0.25f, 1e-6f);
}

TEST(Mask, TouchesGoThroughTheHoleToWhatIsUnderIt) {
    Blackout blackout;
    int clicks = 0;
    blackout.button.OnClick.Subscribe([&] { ++clicks; });
    auto& system = blackout.scene.world.System<CanvasSystem>();
    // The first hole spans (100, 100) to (300, 200). Its own image lies above the button there,
    // yet the button's image is returned, so an inverted mask's graphic must not catch the touch
    // inside its hole.
    EXPECT_EQ(system.Raycast({150, 150}), &blackout.target) << "in the first hole";
    EXPECT_EQ(system.Raycast({700, 1050}), nullptr) << "in the second hole there is nothing";
    EXPECT_EQ(system.Raycast({500, 500}), &blackout.darkness) << "the darkness blocks elsewhere";
    blackout.scene.Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    // This point is outside both the hole and the button, so the count stays at 1.
    blackout.scene.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(Mask, PlainMaskShowsItsChildrenInsideAndItsOwnGraphicOnRequest) {
    UiScene scene;
    Image& window = scene.Add<Image>("window", {0, 0}, {200, 200});
    auto& mask = window.GetSceneObject().AddComponent<Mask>();
    // The content spans x from -100 to 300 while the window spans 0 to 200, so it sticks out on
    // both sides.
    Image& content = scene.Add<Image>("content", window.GetTransform(), {-100, 0}, {400, 400});
    ExpectCommands(scene.Draw(), {{Type::BeginMask, 1},
                                  {Type::Quad, 1, true},
                                  {Type::EndMaskShape, 1},
                                  {Type::Quad, 1},     // the window itself
                                  {Type::Quad, 1},     // the content, clipped
                                  {Type::EndMask, 1}});
    mask.SetShowMaskGraphic(false);
    // Down from three quads to two: the mask's shape is still drawn, since it does the clipping,
    // and only the window's visible quad goes.
    EXPECT_EQ(scene.Draw().Quads().size(), 2u);

    auto& system = scene.world.System<CanvasSystem>();
    EXPECT_EQ(system.Raycast({100, 100}), &content);
    // x = 250 is within the content's own rectangle, so only the mask can turn this hit away.
    EXPECT_EQ(system.Raycast({250, 100}), nullptr) << "content outside the mask is not there";

    // A mask needs its graphic: without it the content draws unclipped.
    window.SetEnabled(false);
    ExpectCommands(scene.Draw(), {{Type::Quad, 0}});
}

} // namespace
} // namespace Engine::UI
