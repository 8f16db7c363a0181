/*
 * Renders small scenes off screen and checks the captured pixels and the renderer's counters. The
 * fixture brings up the context first, then the renderer and three shared meshes, and places the
 * camera at height 1, five units back on Z. A test changes the camera, lighting or shadow settings
 * if it needs to, then passes its items to Draw, which renders and captures in one step. The
 * counters are read after that draw and describe it. Where exact colours matter, the tests pick
 * lighting that leaves one possible value per surface.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"
#include "tests/engine/render/OffscreenContext.h"

namespace Engine {
namespace {

// Half of 255 is 127.5, so the tests expect 128 with a tolerance of 2 and accept rounding either
// way.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The scale is applied to the mesh before the translation, so the position stays in world units
// whatever the scale is.
Matrix4 At(Vector3 position, Vector3 scale = Vectors::One) {
    return glm::scale(glm::translate(Matrix4(1.0f), position), scale);
}

// The limits are wide enough for a shaded red face, yet they refuse the grey background, whose
// green and blue of about 128 are over 60, and white surfaces for the same reason.
bool IsReddish(std::array<std::uint8_t, 4> pixel) { return pixel[0] > 120 && pixel[1] < 60 && pixel[2] < 60; }

class RendererTest : public Testing::OffscreenContext {
protected:
    void SetUp() override {
        OffscreenContext::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the renderer would be initialised with no working context.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(_renderer.Initialize());
        _box = _renderer.AddMesh(MeshFactory::Box());
        _sphere = _renderer.AddMesh(MeshFactory::Sphere());
        _floor = _renderer.AddMesh(MeshFactory::Plane({20.0f, 20.0f}));
        _camera.position = {0.0f, 1.0f, -5.0f};
        // The viewport covers the whole target, so picture coordinates and the pixel positions
        // computed by the tests agree.
        _camera.viewport = {0.0f, 0.0f, static_cast<float>(_pixels.x), static_cast<float>(_pixels.y)};
        _camera.clearColor = kGrey;
    }

    // Renders with the fixture's current camera and returns the picture. Settings must be in place
    // before the call.
    Image Draw(std::span<const DrawItem> items) {
        _renderer.Render(_camera, items);
        return Capture();
    }

    // Centre of the pixels that pass, in screen pixels; (-1, -1) when none does.
    template <typename Test>
    static Vector2 Centroid(const Image& image, Test test) {
        Vector2 sum(0.0f);
        int count = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (!test(image.At(x, y))) continue;
                // Uses pixel indices, not pixel centres, so a picture that passes everywhere
                // averages half a pixel below Middle(). The limits of 20 and 5 pixels used on the
                // result make that harmless.
                sum += Vector2(static_cast<float>(x), static_cast<float>(y));
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<float>(count) : Vector2(-1.0f);
    }

    Vector2 Middle() const { return Vector2(_pixels) * 0.5f; }

    Renderer _renderer;
    CameraView _camera;
    // The ids hold kNoMesh until SetUp has added the meshes, so items must be built inside the
    // tests.
    MeshId _box = kNoMesh;
    MeshId _sphere = kNoMesh;
    MeshId _floor = kNoMesh;
};

TEST_F(RendererTest, BoxInFrontOfTheCameraCoversTheCentreOnTheClearColour) {
    const DrawItem box{_box, At({0.0f, 1.0f, 0.0f}), Color::Red};
    const Image image = Draw({&box, 1});
    EXPECT_TRUE(IsReddish(image.At(_pixels.x / 2, _pixels.y / 2)));
    EXPECT_TRUE(Testing::NearColor(image.At(0, 0), {128, 128, 128}, 2));
    EXPECT_TRUE(Testing::NearColor(image.At(_pixels.x - 1, _pixels.y - 1), {128, 128, 128}, 2));
}

// Catches a right-handed matrix or a mirrored camera: the picture would be flipped.
TEST_F(RendererTest, ObjectsAppearWhereALeftHandedCameraSeesThem) {
    struct Case {
        const char* name;
        Vector3 cameraPosition;
        Vector3 cameraAngles;
        Vector3 boxPosition;
        // Y counts upward: a box above the camera's axis is expected at a larger y, so row 0 of
        // the image is the bottom one.
        Vector2 direction;   // from the screen's middle
    };
    const Case cases[] = {
        {"right", {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, {1.5f, 1.0f, 0.0f}, {1.0f, 0.0f}},
        {"left", {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, {-1.5f, 1.0f, 0.0f}, {-1.0f, 0.0f}},
        {"up", {0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, {0.0f, 1.0f}},
        // Turned to look along +X: its right is -Z.
        {"yawed right", {-5.0f, 1.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {0.0f, 1.0f, -1.5f}, {1.0f, 0.0f}},
        // Looking down at the ground from above, with +Z at the top of the screen.
        {"from above", {0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, {0.0f, 1.0f}},
    };
    for (const Case& testCase : cases) {
        _camera.position = testCase.cameraPosition;
        _camera.rotation = Euler(testCase.cameraAngles);
        const DrawItem box{_box, At(testCase.boxPosition), Color::Red};
        const Vector2 centroid = Centroid(Draw({&box, 1}), IsReddish);
        // A centroid of real pixels is at least 0, so a negative x can only be the "none found"
        // result. Going on would measure an offset from (-1, -1).
        ASSERT_GE(centroid.x, 0.0f) << testCase.name << ": the box is not on screen";
        const Vector2 offset = centroid - Middle();
        // The dot product is the distance moved along the expected direction, so a flipped picture
        // gives a negative number and fails.
        EXPECT_GT(glm::dot(offset, testCase.direction), 20.0f) << testCase.name;
        // Swapping x and y turns an axis direction into the other axis: (1, 0) becomes (0, 1), and
        // the box may drift less than 5 pixels that way. This works only while the directions in
        // the table lie along an axis.
        EXPECT_LT(std::abs(glm::dot(offset, Vector2(testCase.direction.y, testCase.direction.x))), 5.0f) << testCase.name;
    }
}

// With only the directional light, the face the camera sees is bright when the light falls on
// it; if the front faces were culled instead of the back ones, the dark far face would show.
TEST_F(RendererTest, LightFallsOnTheFacesItFacesAndBackFacesAreCulled) {
    Lighting lighting;
    // With no ambient light, a face the directional light misses is fully black, which makes the
    // second half of the test exact.
    lighting.ambientSky = lighting.ambientGround = Color::Black;
    lighting.color = Color::White;
    const DrawItem box{_box, At({0.0f, 1.0f, 0.0f}), Color::White};
    const Vector2Int middle(Middle());

    lighting.direction = Vectors::Forward;   // travelling away from the camera, onto the near face
    _renderer.SetLighting(lighting);
    EXPECT_TRUE(Testing::NearColor(Draw({&box, 1}).At(middle.x, middle.y), {255, 255, 255}, 3));

    // The light now travels toward the camera and reaches the far face, so the near face must turn
    // black. The pair of checks also refuses a renderer that ignores the direction, which could
    // pass one of them but not both.
    lighting.direction = Vectors::Back;
    _renderer.SetLighting(lighting);
    EXPECT_TRUE(Testing::NearColor(Draw({&box, 1}).At(middle.x, middle.y), {0, 0, 0}, 3));
}

TEST_F(RendererTest, EmissionIsAddedAfterLighting) {
    Lighting dark;
    dark.color = dark.ambientSky = dark.ambientGround = Color::Black;
    _renderer.SetLighting(dark);
    // Red base, blue emission and no light: the base adds nothing, and the emission must arrive
    // whole. Multiplying emission by the base colour would give black instead.
    const DrawItem box{_box, At({0.0f, 1.0f, 0.0f}), Color::Red, Color{0.0f, 0.0f, 1.0f, 1.0f}};
    const Vector2Int middle(Middle());
    EXPECT_TRUE(Testing::NearColor(Draw({&box, 1}).At(middle.x, middle.y), {0, 0, 255}, 3));
}

// Each batch points the instance attributes at its own range: a wrong offset swaps colours.
TEST_F(RendererTest, SameMeshItemsDrawInOneInstancedCallWithTheirOwnColours) {
    std::vector<DrawItem> items;
    // In view but hidden behind the sphere, so they take instance slots before the others.
    for (int i = 0; i < 100; ++i) items.push_back({_box, At({0.0f, 1.0f, 10.0f}, Vector3(0.01f)), Color::Grey});
    items.push_back({_box, At({-1.5f, 1.0f, 0.0f}), Color::Red});
    items.push_back({_sphere, At({0.0f, 1.0f, 0.0f}), Color::Green});
    items.push_back({_box, At({1.5f, 1.0f, 0.0f}), Color::Blue});
    Lighting flat;
    flat.color = Color::Black;
    // Equal ambient from sky and ground lights faces alike whichever way they point, so a surface
    // shows its own colour.
    flat.ambientSky = flat.ambientGround = Color::White;
    _renderer.SetLighting(flat);

    const Image image = Draw(items);
    // The box items stand on both sides of the sphere in the list, yet 102 boxes make one call and
    // the sphere the other.
    EXPECT_EQ(_renderer.Stats().drawCalls, 2);
    // 100 small boxes plus the three large items. A lower count would mean the small ones were
    // culled and no longer shift the instance ranges.
    EXPECT_EQ(_renderer.Stats().instances, 103);
    const int y = _pixels.y / 2;
    // Pixels per world unit at depth 5, where half the view's height is 5 * tan(30°), about 2.89
    // units. The width cancels out: a target 200 pixels high gives 100 / 2.89, about 34.6, and the
    // 1.5 units below become 51 pixels.
    const float unitsToPixels = static_cast<float>(_pixels.x) / 2.0f / (5.0f * std::tan(glm::radians(30.0f)) *
                                                                         static_cast<float>(_pixels.x) / static_cast<float>(_pixels.y));
    const int offset = static_cast<int>(1.5f * unitsToPixels);
    EXPECT_TRUE(Testing::NearColor(image.At(_pixels.x / 2 - offset, y), {255, 0, 0}, 3));
    EXPECT_TRUE(Testing::NearColor(image.At(_pixels.x / 2, y), {0, 255, 0}, 3));
    EXPECT_TRUE(Testing::NearColor(image.At(_pixels.x / 2 + offset, y), {0, 0, 255}, 3));
}

TEST_F(RendererTest, SeeThroughItemsBlendOverWhatIsBehindThemButNotOverWhatIsInFront) {
    Lighting flat;
    flat.color = Color::Black;
    flat.ambientSky = flat.ambientGround = Color::White;
    _renderer.SetLighting(flat);
    const Vector2Int middle(Middle());
    // Listed first, yet drawn after the opaque box behind it.
    const DrawItem glass{_box, At({0.0f, 1.0f, -2.0f}, Vector3(0.5f)), Color{0.0f, 0.0f, 1.0f, 0.5f}};
    const DrawItem wall{_box, At({0.0f, 1.0f, 0.0f}), Color::Red};
    const DrawItem items[] = {glass, wall};
    // Half of the blue glass over the red wall is 0.5 * 255 in both channels, about 128. Drawing
    // in list order would let the glass hide the wall or blend with the grey background.
    EXPECT_TRUE(Testing::NearColor(Draw(items).At(middle.x, middle.y), {128, 0, 128}, 4));

    // This one lies behind the opaque wall, so the depth test must reject it although it is
    // blended later.
    const DrawItem hidden{_box, At({0.0f, 1.0f, 2.0f}), Color{0.0f, 0.0f, 1.0f, 0.5f}};
    const DrawItem behind[] = {hidden, wall};
    EXPECT_TRUE(Testing::NearColor(Draw(behind).At(middle.x, middle.y), {255, 0, 0}, 3));
}

TEST_F(RendererTest, BlobShadowDarkensTheGroundUnderCastersOnly) {
    _camera.position = {0.0f, 8.0f, 0.0f};
    _camera.rotation = Euler(90.0f, 0.0f, 0.0f);
    Lighting flat;
    flat.color = Color::Black;
    flat.ambientSky = flat.ambientGround = Color::White;
    // The white floor is then 255 wherever no shadow falls, so a value under 235 below can be read
    // as darkening.
    _renderer.SetLighting(flat);
    BlobShadowSettings shadows;
    shadows.sizeScale = 3.0f;   // well beyond the box, so the test can look beside it
    shadows.softness = 0.2f;
    _renderer.SetShadows(shadows);
    const DrawItem floor{_floor, Matrix4(1.0f), Color::White};
    struct Case {
        const char* name;
        float height;
        bool castsShadow;
        bool darkened;
    };
    const Case cases[] = {
        {"resting", 0.5f, true, true},
        {"not a caster", 0.5f, false, false},
        {"far above the fade height", 20.0f, true, false},
        {"below the ground", -2.0f, true, false},
    };
    // Beside the box, where the wide shadow shows and the box does not.
    const Vector2Int beside(_pixels.x / 2 + 20, _pixels.y / 2);
    for (const Case& testCase : cases) {
        const DrawItem caster{_box, At({0.0f, testCase.height, 0.0f}, Vector3(0.6f)), Color::Red, Color::Clear,
                              testCase.castsShadow};
        const DrawItem items[] = {floor, caster};
        const Image image = Draw(items);
        const auto pixel = image.At(beside.x, beside.y);
        // Makes sure the sample lies on the floor. On the red box the red channel would be high
        // and read as "not darkened".
        EXPECT_FALSE(IsReddish(pixel)) << testCase.name;
        EXPECT_EQ(pixel[0] < 235, testCase.darkened) << testCase.name << ": " << int(pixel[0]);
        // The corner must show bare floor: a shadow reaching it would darken it, and a floor too
        // small would leave the grey clear colour.
        EXPECT_TRUE(Testing::NearColor(image.At(0, 0), {255, 255, 255}, 2)) << testCase.name;
    }
}

// Behind the camera, beside its view and beyond its far plane: none is drawn, and none of their shadows.
TEST_F(RendererTest, ItemsOutsideTheViewAreCulled) {
    // The last sphere, at z = 200, is 205 units from the camera and so past this limit.
    _camera.farPlane = 100.0f;
    const DrawItem items[] = {{_box, At({0.0f, 1.0f, 0.0f}), Color::Red},
                              {_box, At({0.0f, 1.0f, -10.0f}), Color::Red, Color::Clear, true},
                              {_sphere, At({-50.0f, 1.0f, 0.0f}), Color::Red, Color::Clear, true},
                              {_sphere, At({0.0f, 1.0f, 200.0f}), Color::Red}};
    Draw(items);
    EXPECT_EQ(_renderer.Stats().culled, 3);
    EXPECT_EQ(_renderer.Stats().instances, 1);
    // Six faces of two triangles.
    EXPECT_EQ(_renderer.Stats().triangles, 12) << "a box's";
    EXPECT_EQ(_renderer.Stats().shadows, 0);
}

TEST_F(RendererTest, ItemsWithUnknownMeshesAreSkipped) {
    // The fixture adds three meshes, and 99 is none of their ids. It covers an id that looks
    // valid, next to the explicit kNoMesh.
    const DrawItem items[] = {{kNoMesh, Matrix4(1.0f), Color::Red}, {99, Matrix4(1.0f), Color::Red}};
    const Image image = Draw(items);
    EXPECT_EQ(_renderer.Stats().drawCalls, 0);
    // The target must still be cleared when no item can be drawn.
    EXPECT_TRUE(Testing::NearColor(image.At(_pixels.x / 2, _pixels.y / 2), {128, 128, 128}, 2));
}

} // namespace
} // namespace Engine
