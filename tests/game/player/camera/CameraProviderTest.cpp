/*
 * Drives the four camera views through the provider's static calls and checks what they leave
 * behind: priorities, rotations, distances, follow targets, blend and shake gain. The fixture
 * builds the rig, creates a player and makes it the player target, so a test calls Rig() before it
 * uses a static accessor. Live() then steps one frame and asks the brain which view it chose. The
 * shake tests add Run(), which steps many frames and samples the gain after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/camera/CameraRig.h"

namespace Gameplay::Providers {
namespace {

using CameraType = CameraProvider::CameraType;
constexpr float kFrame = 1.0f / 60.0f;

// With the optional emptied, no far view is authored and the provider makes one from the player
// view.
CameraRig::Settings WithoutFarView() {
    CameraRig::Settings settings;
    settings.farPlayer.reset();
    return settings;
}

class CameraProviderTest : public ::testing::Test {
protected:
    // The rig is built before the target is set, because SetPlayerTarget acts through the provider
    // that the rig holds. The world owns both objects, so the returned reference and _player are
    // good only while _world lives.
    CameraProvider& Rig(const CameraRig::Settings& settings = {}) {
        Engine::SceneObject& rig = CameraRig::Build(_world, settings);
        _player = &_world.CreateObject("Player");
        CameraProvider::SetPlayerTarget(&_player->GetTransform());
        return *rig.GetComponent<CameraProvider>();
    }

    // The views are looked up again on each call, so the answer follows the provider that exists
    // now. The switch has no default; the null at the end is for a value outside the enumerators.
    Engine::VirtualCamera* View(CameraType type) const {
        switch (type) {
            case CameraType::PlayerCamera: return CameraProvider::Player();
            case CameraType::FarPlayerCamera: return CameraProvider::FarPlayer();
            case CameraType::TargetCamera: return CameraProvider::Target();
            case CameraType::PetTargetCamera: return CameraProvider::PetTarget();
        }
        return nullptr;
    }

    // The step comes first because the brain makes its choice during a frame. Reading ActiveCamera
    // right after a priority change would give the earlier choice.
    Engine::VirtualCamera* Live() {
        _world.Step(kFrame);
        return CameraProvider::Brain()->ActiveCamera();
    }

    Engine::World _world;
    // Null until Rig() has run.
    Engine::SceneObject* _player = nullptr;
};

TEST_F(CameraProviderTest, CreationShowsThePlayerViewAndCopiesAMissingFarViewBesideIt) {
    CameraRig::Settings settings = WithoutFarView();
    // 11 and 35 are set on the player view alone, so finding them on the far view shows that they
    // were copied from there.
    settings.player.distance = 11.0f;
    settings.player.fieldOfView = 35.0f;
    CameraProvider& provider = Rig(settings);

    Engine::VirtualCamera* player = CameraProvider::Player();
    Engine::VirtualCamera* far = CameraProvider::FarPlayer();
    // Fatal on failure, since the lines below dereference the pointer.
    ASSERT_NE(far, nullptr) << "made at creation";
    EXPECT_NE(far, player);
    EXPECT_EQ(far->GetTransform().GetParent(), player->GetTransform().GetParent());
    EXPECT_LT(Engine::Angle(far->GetTransform().GetRotation(), player->GetTransform().GetRotation()), 0.01f);
    EXPECT_EQ(far->fieldOfView, 35.0f);
    float distance = 0.0f;
    EXPECT_TRUE(CameraProvider::TryGetDistance(far, distance));
    EXPECT_EQ(distance, 11.0f);
    EXPECT_EQ(provider.DefaultDistance(), 11.0f);

    // The player view starts at 1 and the other three at 0, so the brain has a single highest view
    // to choose.
    EXPECT_EQ(player->GetPriority(), 1);
    for (CameraType other : {CameraType::FarPlayerCamera, CameraType::TargetCamera, CameraType::PetTargetCamera}) {
        EXPECT_EQ(View(other)->GetPriority(), 0) << static_cast<int>(other);
    }
    EXPECT_EQ(Live(), player);
    EXPECT_EQ(far->GetFollow(), &_player->GetTransform()) << "the copy follows the player too";
}

TEST_F(CameraProviderTest, EachShowGivesOnlyItsViewPriorityAndTheBrainGoesThere) {
    Rig();
    struct ShowCase {
        // A plain function pointer is enough: the static methods fit it directly, and a lambda
        // that captures nothing converts to it, which lets ShowPetTarget take its argument.
        void (*show)();
        CameraType type;
    };
    // The rig starts on the player view, so ShowPlayer stands after three other shows; placed
    // first, it would pass even if it did nothing.
    const ShowCase cases[] = {
        {CameraProvider::ShowTarget, CameraType::TargetCamera},
        {CameraProvider::ShowFarPlayer, CameraType::FarPlayerCamera},
        {[] { CameraProvider::ShowPetTarget(0.0f); }, CameraType::PetTargetCamera},
        {CameraProvider::ShowPlayer, CameraType::PlayerCamera},
        {[] { CameraProvider::UpdatePriority(CameraType::TargetCamera); }, CameraType::TargetCamera},
    };
    for (const ShowCase& each : cases) {
        each.show();
        // All four views are read after each show, so a view that kept its 1 from the case before
        // is caught as well.
        for (CameraType type : {CameraType::PlayerCamera, CameraType::FarPlayerCamera, CameraType::TargetCamera,
                                CameraType::PetTargetCamera}) {
            EXPECT_EQ(View(type)->GetPriority(), type == each.type ? 1 : 0)
                << "showing " << static_cast<int>(each.type) << ", view " << static_cast<int>(type);
        }
        EXPECT_EQ(Live(), View(each.type));
    }
}

// The yaw is rotY plus the offset, moved by half turns until it lies from -90 to 90, both ends
// included. 400 gives 280, and two half turns down make -80. -150 gives -270, and one half turn up
// makes -90, where it stops. 30 and 210 give -90 and 90, which stay as they are.
TEST_F(CameraProviderTest, ThePetShotTurnsByTheOffsetFoldedIntoAHalfTurnAndKeepsItsPitch) {
    CameraRig::Settings settings;
    settings.petTarget.pitch = 25.0f;
    Rig(settings);
    struct AngleCase {
        float rotY;
        float yaw;
    };
    // With the offset of -120: 0 gives -120, one half turn up; 250 gives 130, one half turn down.
    constexpr AngleCase kCases[] = {{0.0f, 60.0f}, {250.0f, -50.0f}, {30.0f, -90.0f},
                                    {-150.0f, -90.0f}, {400.0f, -80.0f}, {210.0f, 90.0f}};
    for (auto [rotY, yaw] : kCases) {
        CameraProvider::ShowPetTarget(rotY);
        const Engine::Quaternion expected = Engine::Euler(25.0f, yaw, 0.0f);
        // The angle between the two rotations is compared, not their components, so rounding in
        // the quaternions does not matter.
        EXPECT_LT(Engine::Angle(CameraProvider::PetTarget()->GetTransform().GetRotation(), expected), 0.01f)
            << "rotY " << rotY;
    }
}

// With the pitch at 0 the expected rotation is the yaw alone.
TEST_F(CameraProviderTest, AnAuthoredOffsetChangesThePetShot) {
    CameraRig::Settings settings;
    settings.petAngleOffset = 45.0f;
    settings.petTarget.pitch = 0.0f;
    Rig(settings);
    CameraProvider::ShowPetTarget(100.0f);   // 145, one half turn down
    EXPECT_LT(Engine::Angle(CameraProvider::PetTarget()->GetTransform().GetRotation(), Engine::Euler(0.0f, -35.0f, 0.0f)),
              0.01f);
}

// It uses no fixture because no rig may exist here. The stray view has priority 3, which is
// neither the 1 nor the 0 that a show hands out, so a call that reached it would be noticed. The
// targets passed are real transforms, so the missing provider is the one thing that can stop the
// calls.
TEST(CameraProviderAbsent, EveryOperationDoesNothingWithoutAProvider) {
    Engine::World world;
    Engine::SceneObject& stray = world.CreateObject("Stray");
    auto& view = stray.AddComponent<Engine::VirtualCamera>();
    view.SetPriority(3);
    CameraProvider::ShowPlayer();
    CameraProvider::ShowFarPlayer();
    CameraProvider::ShowTarget();
    CameraProvider::ShowPetTarget(10.0f);
    CameraProvider::UpdatePriority(CameraType::PlayerCamera);
    CameraProvider::SetPlayerTarget(&stray.GetTransform());
    CameraProvider::SetTarget(&stray.GetTransform());
    CameraProvider::SetBlend(1.0f);
    CameraProvider::ChangeDistance(2.0f, 2.0f);
    CameraProvider::Shake();
    world.Step(kFrame);
    EXPECT_EQ(view.GetPriority(), 3);
    EXPECT_EQ(CameraProvider::Player(), nullptr);
    EXPECT_EQ(CameraProvider::Brain(), nullptr);
    EXPECT_EQ(CameraProvider::MainCamera(), nullptr);
}

TEST_F(CameraProviderTest, ShowsAfterTheProviderIsDestroyedLeaveTheViewsAlone) {
    CameraProvider& provider = Rig();
    // Taken while the provider still lives, since the static lookups go through it. Only the
    // component is destroyed below; the view stays in the world and can still be read.
    Engine::VirtualCamera* target = CameraProvider::Target();
    _world.DestroyImmediate(provider);
    CameraProvider::ShowTarget();
    EXPECT_EQ(target->GetPriority(), 0);
    EXPECT_EQ(CameraProvider::Player(), nullptr);
}

TEST_F(CameraProviderTest, ChangeDistanceScalesTheDistanceFoundAtCreationAndOneRestoresIt) {
    CameraProvider& provider = Rig(WithoutFarView());
    const float found = provider.DefaultDistance();
    // With a base of 0 every product would be 0 and the comparisons would prove nothing.
    ASSERT_GT(found, 0.0f);
    struct DistanceCase {
        float multiplier;
        float farMultiplier;
    };
    constexpr DistanceCase kCases[] = {{1.5f, 2.0f}, {0.5f, 1.25f}, {1.0f, 1.0f}};
    for (auto [multiplier, farMultiplier] : kCases) {
        CameraProvider::ChangeDistance(multiplier, farMultiplier);
        float player = 0.0f;
        float far = 0.0f;
        ASSERT_TRUE(CameraProvider::TryGetDistance(CameraProvider::Player(), player));
        ASSERT_TRUE(CameraProvider::TryGetDistance(CameraProvider::FarPlayer(), far));
        EXPECT_FLOAT_EQ(player, found * multiplier) << "not compounded on the last change";
        EXPECT_FLOAT_EQ(far, found * farMultiplier);
    }
}

TEST_F(CameraProviderTest, AViewWithoutAFramingBodyKeepsItsPlaceAndReportsNoDistance) {
    Rig();
    Engine::VirtualCamera* far = CameraProvider::FarPlayer();
    // Without a body the view has no distance to scale, so ChangeDistance must pass it by and the
    // position set by hand must survive.
    far->ClearBody();
    far->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    CameraProvider::ChangeDistance(2.0f, 3.0f);
    // Starts at 0 so that the -1 below can only come from the failed call, which writes its output
    // too. It is reset for the null view for the same reason.
    float distance = 0.0f;
    EXPECT_FALSE(CameraProvider::TryGetDistance(far, distance));
    EXPECT_EQ(distance, -1.0f);
    EXPECT_EQ(far->GetBody(), nullptr);
    EXPECT_EQ(far->CalculateState(0.0).position, Engine::Vector3(1.0f, 2.0f, 3.0f));

    distance = 0.0f;
    EXPECT_FALSE(CameraProvider::TryGetDistance(nullptr, distance));
    EXPECT_EQ(distance, -1.0f);
}

TEST_F(CameraProviderTest, ThePlayerTargetReachesBothFollowViewsAndOtherTargetsOnlyTheirOwn) {
    Rig();
    Engine::SceneObject& cage = _world.CreateObject("Cage");
    Engine::SceneObject& pet = _world.CreateObject("Pet");
    // These are set after the player target, so if either one spilled over, the two follow views
    // would no longer point at the player.
    CameraProvider::SetTarget(&cage.GetTransform());
    CameraProvider::SetPetTarget(&pet.GetTransform());
    for (CameraType type : {CameraType::PlayerCamera, CameraType::FarPlayerCamera}) {
        EXPECT_EQ(View(type)->GetFollow(), &_player->GetTransform());
        EXPECT_EQ(View(type)->GetLookAt(), &_player->GetTransform());
    }
    EXPECT_EQ(CameraProvider::Target()->GetFollow(), &cage.GetTransform());
    EXPECT_EQ(CameraProvider::Target()->GetLookAt(), &cage.GetTransform());
    EXPECT_EQ(CameraProvider::PetTarget()->GetFollow(), &pet.GetTransform());

    // The framing body keeps the view its distance behind the target along its own forward.
    _player->GetTransform().SetPosition({4.0f, 0.0f, 7.0f});
    Engine::VirtualCamera* player = CameraProvider::Player();
    const Engine::CameraState state = player->CalculateState(0.0);
    // Rig() was built from default settings, so a fresh Settings holds the same distance.
    EXPECT_NEAR(Engine::Distance(state.position, {4.0f, 0.0f, 7.0f}), CameraRig::Settings{}.player.distance, 0.2f);
}

TEST_F(CameraProviderTest, SetBlendTakesACurveAsCustomAndEasesInAndOutWithout) {
    Rig();
    // A linear curve has two keys, so a length of 2 shows that the curve itself reached the brain.
    const Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    CameraProvider::SetBlend(0.8f, &curve);
    Engine::CameraBrain* brain = CameraProvider::Brain();
    EXPECT_EQ(brain->defaultBlend.style, Engine::BlendStyle::Custom);
    EXPECT_EQ(brain->defaultBlend.curve.Length(), 2);
    EXPECT_EQ(brain->defaultBlend.time, 0.8f);

    // Leaving the curve out must also undo the Custom style set by the call before.
    CameraProvider::SetBlend(0.3f);
    EXPECT_EQ(brain->defaultBlend.style, Engine::BlendStyle::EaseInOut);
    EXPECT_EQ(brain->defaultBlend.time, 0.3f);

    // This frame makes the player view live, so that the switch to the far view has something to
    // blend from.
    Live();
    CameraProvider::ShowFarPlayer();
    Live();
    EXPECT_TRUE(brain->IsBlending());
    // 20 frames of 1/60 s are about 0.33 s, just past the blend time of 0.3 s.
    for (int frame = 0; frame < 20; ++frame) Live();
    EXPECT_FALSE(brain->IsBlending()) << "done after 0.3 s";
}

class CameraShakeTest : public CameraProviderTest {
protected:
    // The highest and the last amplitude gain over `seconds` of frames.
    std::pair<float, float> Run(float seconds) {
        float highest = 0.0f;
        float gain = 0.0f;
        // The time starts at 0 on each call but the world carries on, so Run(0.2) followed by
        // Run(1.2) covers 1.4 s of one shake history. The gain is read after the step, once that
        // frame has written it.
        for (float time = 0.0f; time < seconds; time += kFrame) {
            _world.Step(kFrame);
            gain = CameraProvider::Player()->GetNoise()->amplitudeGain;
            highest = std::max(highest, gain);
        }
        return {highest, gain};
    }
};

TEST_F(CameraShakeTest, ZeroArgumentsTakeTheAuthoredDefaultsAndTheGainRisesThenFalls) {
    CameraRig::Settings settings;
    // Amplitude 2, frequency 3 and a duration of 1 s, which the zeros passed to Shake stand for.
    settings.shake = {2.0f, 3.0f, 1.0f};
    Rig(settings);
    CameraProvider::Shake(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(CameraProvider::Player()->GetNoise()->frequencyGain, 3.0f);
    // The rise takes half the duration, so one frame past 0.5 s has reached the peak. The 0.6 s
    // that follow end after 1 s in total, when the gain must be 0.
    const auto [risen, atHalf] = Run(0.5f + kFrame);
    EXPECT_NEAR(risen, 2.0f, 0.05f);
    const auto [highest, last] = Run(0.6f);
    EXPECT_LE(highest, 2.0f + 1e-4f);
    EXPECT_EQ(last, 0.0f) << "back to still after the whole duration";
}

TEST_F(CameraShakeTest, ANewShakeCutsARiseShortSoItNeverPeaks) {
    Rig();
    CameraProvider::Shake(4.0f, 1.0f, 1.0f);
    // 0.2 s is still inside the rise, which lasts until 0.5 s. If the first shake went on it would
    // climb to 4, so a highest gain of 1 shows that only the second one writes. 1.2 s are enough
    // for that one to end.
    Run(0.2f);
    CameraProvider::Shake(1.0f, 2.0f, 1.0f);
    const auto [highest, last] = Run(1.2f);
    EXPECT_LE(highest, 1.0f + 1e-4f) << "the first rise and its fall are gone";
    EXPECT_EQ(last, 0.0f);
    EXPECT_EQ(CameraProvider::Player()->GetNoise()->frequencyGain, 2.0f);
}

TEST_F(CameraShakeTest, ANewShakeLetsAFallThatIsUnderWayFinish) {
    Rig();
    CameraProvider::Shake(4.0f, 1.0f, 1.0f);
    Run(0.6f);   // into the fall, which ends at 1 s
    CameraProvider::Shake(1.0f, 1.0f, 0.2f);
    // The second shake ends at about 0.8 s and this run at about 0.85 s, so a gain above 0.1 can
    // only come from the first fall. The next 0.3 s pass the end of that fall at 1 s.
    const auto [highest, afterSecond] = Run(0.25f);
    EXPECT_GT(afterSecond, 0.1f) << "the first fall still writes once the short shake is over";
    EXPECT_EQ(Run(0.3f).second, 0.0f);
    (void)highest;
}

} // namespace
} // namespace Gameplay::Providers
