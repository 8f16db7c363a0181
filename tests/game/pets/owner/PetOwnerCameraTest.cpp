// The pet owner widens the camera while a finger steers and brings it back when the finger lifts,
// unless control is taken away for a show.
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/camera/CameraRig.h"
#include "game/player/input/TouchInput.h"
#include "tests/support/TestStore.h"

namespace {

using Gameplay::Providers::CameraProvider;

class PetOwnerCamera : public ::testing::Test {
protected:
    // The rig is built before the owner that moves its cameras. The two times differ so that a
    // blend shows which way it was set, and both are exact in binary, so they can be compared
    // without a tolerance. The one step lets the owner start before a test raises touches.
    void SetUp() override {
        Gameplay::Providers::CameraRig::Build(_world, Gameplay::Providers::CameraRig::Settings());
        Gameplay::Characters::PetOwner::Settings settings;
        settings.cameraFarMoveTime = 0.25f;
        settings.cameraReturnMoveTime = 0.75f;
        _world.CreateObject("Owner").AddComponent<Gameplay::Characters::PetOwner>().Setup({}, nullptr, settings);
        _world.Step(1.0f / 60.0f);
    }
    // The flag is static and one test switches it off; without this the tests after it would run
    // with touch control disabled.
    void TearDown() override { Infrastructure::TouchInput::SetActive(true); }

    Testing::TestStore _store;
    Engine::World _world;
};

TEST_F(PetOwnerCamera, ATouchWidensTheViewAndItsEndReturnsWithTheCurve) {
    Infrastructure::TouchInput::OnTap.Raise();
    EXPECT_EQ(CameraProvider::FarPlayer()->GetPriority(), 1);
    // The wide camera has to rise and the normal one drop, otherwise both would claim the view.
    EXPECT_EQ(CameraProvider::Player()->GetPriority(), 0);
    EXPECT_EQ(CameraProvider::Brain()->defaultBlend.time, 0.25f);
    EXPECT_EQ(CameraProvider::Brain()->defaultBlend.style, Engine::BlendStyle::EaseInOut);

    Infrastructure::TouchInput::OnRelease.Raise();
    EXPECT_EQ(CameraProvider::Player()->GetPriority(), 1);
    EXPECT_EQ(CameraProvider::Brain()->defaultBlend.time, 0.75f);
    EXPECT_EQ(CameraProvider::Brain()->defaultBlend.style, Engine::BlendStyle::Custom);
}

TEST_F(PetOwnerCamera, WhileControlIsTakenAwayAShowKeepsItsShot) {
    // The shot is set up first and control taken away after it. Both touch events are then raised,
    // and neither may take the priority from the target camera.
    CameraProvider::ShowTarget();
    Infrastructure::TouchInput::SetActive(false);
    Infrastructure::TouchInput::OnTap.Raise();
    Infrastructure::TouchInput::OnRelease.Raise();
    EXPECT_EQ(CameraProvider::Target()->GetPriority(), 1);
}

} // namespace
