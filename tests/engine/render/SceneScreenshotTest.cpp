/*
 * Draws one game-like scene with the renderer, lays overlay text over it, captures the result and
 * keeps it as a picture. The automatic checks are loose ones: the number of shadows, the floor at
 * the capsule's feet against bare floor, and a lit floor. Order matters: the scene is rendered
 * first, the overlay goes on top between Begin and End, and Capture comes last so the picture
 * holds both.
 */
#include <gtest/gtest.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenContext.h"
#include "tests/support/Screenshots.h"

namespace Engine {
namespace {

Matrix4 Pose(Vector3 position, Vector3 angles = Vectors::Zero, Vector3 scale = Vectors::One) {
    return glm::scale(glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(Euler(angles)), scale);
}

// The sum is an int from 0 to 765, so it does not wrap at 255.
int Brightness(std::array<std::uint8_t, 4> pixel) { return pixel[0] + pixel[1] + pixel[2]; }

// A small scene with everything the renderer does, kept as a picture in the build folder so a
// person can look at lighting, shadows and text after a change.
class SceneScreenshotTest : public Testing::OffscreenContext {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the portrait size is already in
    // place there.
    SceneScreenshotTest() { _size = {540, 960}; }
};

TEST_F(SceneScreenshotTest, GameLikeSceneHasShadowsUnderCastersAndText) {
    Renderer renderer;
    Overlay overlay;
    ASSERT_TRUE(renderer.Initialize());
    ASSERT_TRUE(overlay.Initialize());
    const MeshId floor = renderer.AddMesh(MeshFactory::Plane({30.0f, 30.0f}));
    const MeshId box = renderer.AddMesh(MeshFactory::Box());
    const MeshId sphere = renderer.AddMesh(MeshFactory::Sphere());
    const MeshId capsule = renderer.AddMesh(MeshFactory::Capsule());
    const MeshId cylinder = renderer.AddMesh(MeshFactory::Cylinder());
    const MeshId cone = renderer.AddMesh(MeshFactory::Cone());
    const MeshId ring = renderer.AddMesh(MeshFactory::Torus(1.5f, 0.05f));

    const Vector3 capsulePosition(-1.0f, 1.0f, -1.0f);
    const DrawItem items[] = {
        {floor, Pose(Vectors::Zero), Color{0.55f, 0.75f, 0.45f, 1.0f}},
        {box, Pose({-2.5f, 0.5f, 1.0f}, {0.0f, 30.0f, 0.0f}), Color::Red, Color::Clear, true},
        {box, Pose({2.5f, 0.75f, 2.0f}, Vectors::Zero, Vector3(1.5f)), Color{0.2f, 0.4f, 0.9f, 1.0f}, Color::Clear, true},
        {box, Pose({1.5f, 0.25f, -2.5f}, {0.0f, 45.0f, 0.0f}, Vector3(0.5f)), Color::Yellow, Color::Clear, true},
        {sphere, Pose({0.5f, 1.6f, 1.5f}), Color::White, Color::Clear, true},
        {capsule, Pose(capsulePosition), Color{1.0f, 0.55f, 0.1f, 1.0f}, Color::Clear, true},
        {cylinder, Pose({-3.0f, 0.5f, -2.5f}, Vectors::Zero, {1.0f, 0.5f, 1.0f}), Color{0.6f, 0.3f, 0.8f, 1.0f},
         Color::Clear, true},
        {cone, Pose({3.0f, 0.5f, -1.0f}), Color{0.3f, 0.8f, 0.8f, 1.0f}, Color::Clear, true},
        {ring, Pose({capsulePosition.x, 0.02f, capsulePosition.z}), Color::White, Color{0.6f, 0.6f, 0.6f, 1.0f}},
        {box, Pose({0.0f, 0.6f, -4.0f}, Vectors::Zero, {3.0f, 1.2f, 0.2f}), Color{0.5f, 0.9f, 1.0f, 0.4f}},
    };
    CameraView camera;
    camera.position = {0.0f, 9.0f, -10.0f};
    camera.rotation = Euler(40.0f, 0.0f, 0.0f);
    camera.viewport = {0.0f, 0.0f, static_cast<float>(_pixels.x), static_cast<float>(_pixels.y)};
    camera.clearColor = Color{0.45f, 0.65f, 0.85f, 1.0f};
    renderer.Render(camera, items);
    // Three boxes, the sphere, the capsule, the cylinder and the cone set the caster flag; the
    // floor, the ring and the see-through box leave it out.
    EXPECT_EQ(renderer.Stats().shadows, 7);

    // Where the capsule's feet meet the ground, and a bare patch of floor to compare with.
    const Matrix4 viewProjection = camera.ViewProjection();
    const auto toScreen = [&](Vector3 world) {
        // Dividing by w gives -1 to 1 on each axis for points in view, which is then mapped to
        // pixels: (0, 0) becomes (270, 480) on a 540 by 960 target. Nothing is clamped, so the
        // points passed in must be on screen.
        const Vector4 clip = viewProjection * Vector4(world, 1.0f);
        const Vector2 ndc = Vector2(clip) / clip.w;
        return Vector2Int((ndc * 0.5f + 0.5f) * Vector2(_pixels));
    };
    // Shifted 0.45 towards the camera, since the capsule itself hides the ground behind it.
    const Vector2Int shadowed = toScreen({capsulePosition.x, 0.0f, capsulePosition.z - 0.45f});
    const Vector2Int bare = toScreen({0.0f, 0.0f, -2.5f});

    overlay.Begin(_pixels);
    const float top = static_cast<float>(_pixels.y);
    // y counts up from the bottom edge, so this panel spans 60 to 10 pixels below the top, with 10
    // pixels free at either side.
    overlay.DrawQuad({10.0f, top - 60.0f, static_cast<float>(_pixels.x) - 20.0f, 50.0f}, kFullTexture,
                     Color::Black.WithAlpha(0.45f));
    overlay.DrawText("Level 3  \xE2\x80\xA2  1.2K", {20.0f, top - 50.0f}, 30.0f, Color::White);
    overlay.DrawText("Pets freed: 2/5", {20.0f, 20.0f}, 20.0f, Color::Yellow);
    overlay.End();

    const Image image = Capture();
    EXPECT_TRUE(::Testing::KeepScreenshot(image, "render-scene"));

    // A margin of 60 over three channels means about 20 per channel, more than rounding could
    // cause.
    EXPECT_LT(Brightness(image.At(shadowed.x, shadowed.y)), Brightness(image.At(bare.x, bare.y)) - 60);
    EXPECT_GT(Brightness(image.At(bare.x, bare.y)), 300);   // the floor is lit, not black
}

} // namespace
} // namespace Engine
