/*
 * Checks which renderers RenderSystem gathers and in what order, how a main camera is chosen and
 * converts points, and what reaches the screen. The tests without a fixture need no window: they
 * read draw items, meshes or camera results straight from a World. The RenderSystemDrawing tests
 * use an offscreen GL context, attach a Renderer to the world's system, step the world to draw,
 * then look at captured pixels or the renderer's counters. The system is handed pointers to
 * objects the test owns, so those tests detach them before the end.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "tests/engine/render/OffscreenContext.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Gives each renderer a mesh, a colour and a place, so it is ready to be gathered and a test can
// then spoil one condition through the returned reference. The mesh id comes from this world's own
// RenderSystem.
MeshRenderer& AddRenderer(World& world, const char* name, Vector3 position, Color color,
                          Transform* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(world.System<RenderSystem>().Primitive(PrimitiveShape::Box));
    renderer.SetColor(color);
    return renderer;
}

// With main false the camera stays untagged, and Camera::Main has to pass over it.
Camera& AddCamera(World& world, Vector3 position, bool main = true) {
    SceneObject& object = world.CreateObject("Camera");
    if (main) object.SetTag(Camera::kMainCameraTag);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<Camera>();
}

TEST(RenderSystem, GathersEnabledRenderersOfActiveObjectsOnly) {
    World world;
    AddRenderer(world, "shown", {1.0f, 2.0f, 3.0f}, Color::Red);
    AddRenderer(world, "disabled", Vectors::Zero, Color::Green).SetEnabled(false);
    SceneObject& hiddenParent = world.CreateObject("hidden parent");
    AddRenderer(world, "child of inactive", Vectors::Zero, Color::Blue, &hiddenParent.GetTransform());
    // Only the parent is switched off; the child's own object and renderer stay on, so the
    // parent's state alone must hide it.
    hiddenParent.SetActive(false);
    SceneObject& destroyed = AddRenderer(world, "destroyed", Vectors::Zero, Color::Yellow).GetSceneObject();
    AddRenderer(world, "no mesh", Vectors::Zero, Color::Black).SetMesh(kNoMesh);
    world.Destroy(destroyed);
    // Carries out the queued Destroy, so that of the five renderers only "shown" is left to
    // gather.
    world.Step(kFrame);

    std::vector<DrawItem> items;
    world.System<RenderSystem>().GatherDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].color, Color::Red);
    // Column 3 of a glm transform holds the translation.
    EXPECT_EQ(Vector3(items[0].world[3]), Vector3(1.0f, 2.0f, 3.0f));

    hiddenParent.SetActive(true);
    // items still holds the earlier entry. A size of 2, not 3, shows that gathering replaces the
    // list's contents; the second entry is the child whose parent is active again.
    world.System<RenderSystem>().GatherDrawItems(items);
    EXPECT_EQ(items.size(), 2u);
}

// Renderers that leave and come back, many times a frame, keep the order they registered in.
TEST(RenderSystem, GathersInRegistrationOrderAfterRenderersLeaveAndComeBack) {
    World world;
    MeshRenderer& red = AddRenderer(world, "red", Vectors::Zero, Color::Red);
    MeshRenderer& green = AddRenderer(world, "green", Vectors::Zero, Color::Green);
    MeshRenderer& blue = AddRenderer(world, "blue", Vectors::Zero, Color::Blue);
    // Coming back counts as registering anew, at the end, so the order becomes red, blue, green.
    // No frame passes between the switches, so an entry left over from an earlier round would show
    // as a duplicate or in the wrong place.
    for (int i = 0; i < 100; ++i) {
        green.SetEnabled(false);
        green.SetEnabled(true);
    }
    red.SetEnabled(false);
    std::vector<DrawItem> items;
    world.System<RenderSystem>().GatherDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, Color::Blue);
    EXPECT_EQ(items[1].color, Color::Green);
    // Red now queues behind green: blue, green, red. With blue off, green and red remain.
    red.SetEnabled(true);
    blue.SetEnabled(false);
    world.System<RenderSystem>().GatherDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, Color::Green);
    EXPECT_EQ(items[1].color, Color::Red);
}

TEST(RenderSystem, PrimitivesAreMadeOncePerShape) {
    World world;
    auto& system = world.System<RenderSystem>();
    const MeshId box = system.Primitive(PrimitiveShape::Box);
    EXPECT_EQ(system.Primitive(PrimitiveShape::Box), box);
    EXPECT_NE(system.Primitive(PrimitiveShape::Sphere), box);
    ASSERT_NE(system.GetMesh(box), nullptr);
    // Six faces of two triangles each: 6 * 2 * 3 = 36.
    EXPECT_EQ(system.GetMesh(box)->indices.size(), 36u);
    EXPECT_EQ(system.GetMesh(99), nullptr);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    // Comes first and is enabled, so it would be chosen if the tag were ignored.
    AddCamera(world, Vectors::Zero, false);
    Camera& disabled = AddCamera(world, Vectors::Zero);
    disabled.SetEnabled(false);
    Camera& main = AddCamera(world, Vectors::Zero);
    EXPECT_EQ(Camera::Main(world), &main);
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(world), &main) << "enabled later, so it comes later";
    main.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world), &disabled);
}

TEST(Camera, ConvertsBetweenWorldAndScreenPointsOnTheWorldsScreen) {
    World world;
    Camera& camera = AddCamera(world, {0.0f, 1.0f, -5.0f});
    const Vector2 screen(RenderSystem::kDefaultScreenSize);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The camera looks along +z with a vertical view of 60 degrees. At 5 m the upper half of the
    // view is 5 * tan(30°), about 2.89 m, so a point that far up lands on the top edge, y =
    // screen.y; sideways the reach scales with width over height. The screen point's z is the
    // distance ahead: from z = -5 to z = 5 is 10.
    const Case cases[] = {
        {{0.0f, 1.0f, 5.0f}, {screen.x / 2.0f, screen.y / 2.0f, 10.0f}},
        {{0.0f, 1.0f + 5.0f * std::tan(glm::radians(30.0f)), 0.0f}, {screen.x / 2.0f, screen.y, 5.0f}},
        {{5.0f * std::tan(glm::radians(30.0f)) * screen.x / screen.y, 1.0f, 0.0f}, {screen.x, screen.y / 2.0f, 5.0f}},
    };
    for (const Case& testCase : cases) {
        const Vector3 projected = camera.WorldToScreenPoint(testCase.world);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(projected[axis], testCase.screen[axis], 0.01f) << axis;
        // Starts from the table's screen point, not from projected, so an error in one direction
        // cannot cancel one in the other.
        const Vector3 back = camera.ScreenToWorldPoint(testCase.screen);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(back[axis], testCase.world[axis], 1e-4f) << axis;
    }
    EXPECT_LT(camera.WorldToScreenPoint({0.0f, 1.0f, -10.0f}).z, 0.0f) << "behind the camera";

    // The new size must count for a camera that already exists: half of 100 is 50.
    world.System<RenderSystem>().SetScreenSize({100, 200});
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 1.0f, 5.0f}).x, 50.0f, 0.01f);
}

class RenderSystemDrawing : public Testing::OffscreenContext {};

TEST_F(RenderSystemDrawing, DrawsTheSceneThroughTheMainCameraThenTheOverlay) {
    Renderer renderer;
    Overlay overlay;
    ASSERT_TRUE(renderer.Initialize());
    ASSERT_TRUE(overlay.Initialize());
    {
        // The inner scope ends the world while renderer and overlay still exist.
        World world;
        auto& system = world.System<RenderSystem>();
        system.SetScreenSize(_pixels);
        system.Attach(&renderer, &overlay);
        int overlayPasses = 0;
        system.SetOverlayPass([&](Overlay& target) {
            target.DrawQuad({0.0f, 0.0f, 10.0f, 10.0f}, kFullTexture, Color::Green);
            ++overlayPasses;
        });

        // Without a camera the middle stays black, yet the overlay pass still runs; this is the
        // first of the two passes counted below.
        world.Step(kFrame);
        EXPECT_TRUE(Testing::NearColor(Capture().At(_pixels.x / 2, _pixels.y / 2), {0, 0, 0}, 1)) << "no camera";

        Camera& camera = AddCamera(world, {0.0f, 1.0f, -5.0f});
        camera.SetBackgroundColor(Color::Grey);
        AddRenderer(world, "box", {0.0f, 1.0f, 0.0f}, Color::Red);
        world.Step(kFrame);
        const Image image = Capture();
        // The box's exact shade is left open. Red above 120 with green below 60 is enough to tell
        // it from the grey background, whose channels are all 128.
        EXPECT_GT(image.At(_pixels.x / 2, _pixels.y / 2)[0], 120);
        EXPECT_LT(image.At(_pixels.x / 2, _pixels.y / 2)[1], 60);
        EXPECT_TRUE(Testing::NearColor(image.At(_pixels.x - 1, _pixels.y - 1), {128, 128, 128}, 2));
        // Lies within the overlay's 10 x 10 quad, while the far corner checked above shows only
        // background.
        EXPECT_TRUE(Testing::NearColor(image.At(5, 5), {0, 255, 0}, 1));
        EXPECT_EQ(overlayPasses, 2);
        EXPECT_EQ(renderer.MeshCount(), 1) << "uploaded once, on first draw";
        // Draws the same box again; a count still at 1 means its mesh was reused, not uploaded a
        // second time.
        world.Step(kFrame);
        EXPECT_EQ(renderer.MeshCount(), 1);
        system.Attach(nullptr, nullptr);
    }
}

// A sphere a few pixels tall is drawn with its coarser mesh; near, with its own.
TEST_F(RenderSystemDrawing, SmallLookingPrimitivesDrawTheirLowerDetail) {
    Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    World world;
    auto& system = world.System<RenderSystem>();
    system.SetScreenSize(_pixels);
    system.Attach(&renderer, nullptr);
    AddCamera(world, {0.0f, 1.0f, -5.0f});
    MeshRenderer& sphere = AddRenderer(world, "sphere", {0.0f, 1.0f, 0.0f}, Color::Red);
    const MeshId mesh = system.Primitive(PrimitiveShape::Sphere);
    sphere.SetMesh(mesh);
    const MeshId lower = system.LowerDetail(mesh);
    ASSERT_NE(lower, kNoMesh);
    // Three indices make one triangle.
    const auto trianglesOf = [&](MeshId id) { return static_cast<long long>(system.GetMesh(id)->indices.size() / 3); };
    EXPECT_LT(trianglesOf(lower), trianglesOf(mesh));

    world.Step(kFrame);
    // The sphere is the only thing drawn, so the frame's total must equal its mesh exactly. The
    // next check expects the lower mesh's count alone, so the figure must not add up over frames.
    EXPECT_EQ(renderer.Stats().triangles, trianglesOf(mesh));
    // Now 155 m from the camera, where the view is about 179 m tall; on a screen 320 pixels high a
    // metre covers less than two pixels.
    sphere.GetTransform().SetPosition({0.0f, 1.0f, 150.0f});
    world.Step(kFrame);
    EXPECT_EQ(renderer.Stats().triangles, trianglesOf(lower));
    system.Attach(nullptr, nullptr);
}

} // namespace
} // namespace Engine
