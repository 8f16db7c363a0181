/*
 * Covers the camera settings file and the rig built from it. The settings tests write a JSON
 * document to a temporary folder, point the authored data root at it and load; since that root is
 * shared by the whole process, they put it back to "assets" afterwards. The rig test skips the
 * file, fills the settings in code, and follows a player target through one world step to the main
 * camera's position, field of view and screen projection.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/camera/CameraRig.h"
#include "tests/support/TempFolder.h"

namespace Gameplay::Providers {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Loads `document` as the camera file and returns the error's text. A load that succeeds leaves
// the text empty, which makes the caller's searches fail, so a fault that goes unnoticed shows up
// as a test failure.
std::string FaultOf(const Testing::TempFolder& folder, std::string_view document) {
    folder.Write("config/camera.json", document);
    Engine::AuthoredData::SetRoot(folder.Path());
    std::string fault;
    try {
        CameraRig::Settings::Load();
    } catch (const Engine::AuthoringError& error) {
        fault = error.what();
    }
    Engine::AuthoredData::SetRoot("assets");
    return fault;
}

TEST(CameraRigSettings, AWrongFieldStopsTheLoadNamingTheField) {
    Testing::TempFolder folder;
    struct FaultCase {
        const char* document;
        const char* expected;
    };
    // Each document holds one wrong field, and the expected text starts with the path to it from
    // the document's root. In the second case the valid pitch next to the misspelt name must not
    // be blamed.
    constexpr FaultCase kCases[] = {
        {R"({"zoom": 2})", "/zoom: unknown field"},
        {R"({"player": {"pitch": 50, "distanse": 9}})", "/player/distanse: unknown field"},
        {R"({"player": {"distance": 0}})", "/player/distance: expected a number from 0.1 to 1000, found 0"},
        {R"({"target": {"fieldOfView": -40}})", "/target/fieldOfView: expected a number from 1 to 179, found -40"},
        {R"({"petTarget": 3})", "/petTarget: expected an object"},
        {R"({"shake": {"amplitude": 0}})", "/shake/amplitude: expected a number from 0.001 to 100, found 0"},
        {R"({"shake": {"strength": 1}})", "/shake/strength: unknown field"},
        {R"({"blendTime": -1})", "/blendTime: expected a number from 0 to 3600, found -1"},
        {R"({"blendTime": "slow"})", "/blendTime: expected a number"},
        {R"({"background": "blue"})", "/background: expected a colour"},
    };
    for (auto [document, expected] : kCases) {
        const std::string fault = FaultOf(folder, document);
        // Two separate searches, because the message has to name the file as well as the field.
        EXPECT_NE(fault.find("camera.json: "), std::string::npos) << fault;
        EXPECT_NE(fault.find(expected), std::string::npos) << document << " gave: " << fault;
    }
}

TEST(CameraRigSettings, ANullFarViewLeavesItToTheProviderAndTheShippedFileLoads) {
    Testing::TempFolder folder;
    folder.Write("config/camera.json", R"({"farPlayer": null, "player": {"distance": 9}})");
    Engine::AuthoredData::SetRoot(folder.Path());
    const CameraRig::Settings settings = CameraRig::Settings::Load();
    EXPECT_FALSE(settings.farPlayer.has_value());
    // Shows that the null did not stop the rest of the document from being read.
    EXPECT_EQ(settings.player.distance, 9.0f);

    // Built from the source directory, so finding the shipped file does not depend on where the
    // test is run.
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    const CameraRig::Settings shipped = CameraRig::Settings::Load();
    // Reset before the ASSERT below, which returns from the test when it fails and would leave the
    // root changed for later tests.
    Engine::AuthoredData::SetRoot("assets");
    ASSERT_TRUE(shipped.farPlayer.has_value());
    EXPECT_GT(shipped.farPlayer->distance, shipped.player.distance) << "the far view is the wider one";
}

TEST(CameraRig, TheMainCameraIsTaggedAndDrivenByTheBrainThroughThePlayerView) {
    Engine::World world;
    CameraRig::Settings settings;
    settings.player = {60.0f, 0.0f, 10.0f, 35.0f};
    CameraRig::Build(world, settings);
    Engine::SceneObject& player = world.CreateObject("Player");
    player.GetTransform().SetPosition({3.0f, 0.0f, 5.0f});
    CameraProvider::SetPlayerTarget(&player.GetTransform());
    // The target is set beforehand, so a single step has to bring the main camera all the way to
    // the player's view.
    world.Step(kFrame);

    Engine::Camera* main = Engine::Camera::Main(world);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, CameraProvider::MainCamera());
    EXPECT_EQ(main->GetFieldOfView(), 35.0f);
    // Ten units back along a view pitched 60 degrees down: above and behind the player.
    const Engine::Vector3 camera = main->GetTransform().GetPosition();
    // With a distance of 10 and a pitch of 60 degrees, y is about 8.66 and z is 5 - 5 = 0.
    EXPECT_NEAR(camera.y, 10.0f * std::sin(60.0f * Engine::kDegreesToRadians), 0.2f);
    EXPECT_NEAR(camera.z, 5.0f - 10.0f * std::cos(60.0f * Engine::kDegreesToRadians), 0.2f);
    EXPECT_NEAR(camera.x, 3.0f, 0.2f);
    const Engine::Vector3 onScreen = main->WorldToScreenPoint(player.GetTransform().GetPosition());
    EXPECT_NEAR(onScreen.x, 270.0f, 5.0f) << "the player stands in the middle of the default screen";
    EXPECT_NEAR(onScreen.y, 480.0f, 5.0f);
}

} // namespace
} // namespace Gameplay::Providers
