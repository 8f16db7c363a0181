/*
 * Checks the path of a haptic request: MyVibration::Haptic hands it to the VibrationHandler, which
 * plays at most one preset per world step through its adapter. Most tests swap in an adapter that
 * records presets in the fixture's list, then request, step and compare. The rest cover the stored
 * vibration setting, a handler placed in the scene with its own ranking, survival across scene
 * loads, and the adapter used when none is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/LoggingHapticsAdapter.h"
#include "game/infrastructure/MyVibration.h"
#include "game/infrastructure/VibrationHandler.h"
#include "game/infrastructure/saving/Settings.h"
#include "tests/support/TestStore.h"

using namespace Infrastructure;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RecordingHaptics final : public IHapticsAdapter {
public:
    // Refers to the fixture's list, so a test can still read the presets after the handler has
    // taken ownership of the adapter.
    explicit RecordingHaptics(std::vector<HapticPreset>& played) : _played(played) {}
    void Play(HapticPreset preset) override { _played.push_back(preset); }

private:
    std::vector<HapticPreset>& _played;
};

class HapticsTest : public ::testing::Test {
protected:
    // Goes through Instance, so it makes a handler when the world has none. Call it before the
    // first request, or the pulses go to the default adapter.
    VibrationHandler& RecordingHandler() {
        VibrationHandler* handler = VibrationHandler::Instance();
        handler->SetAdapter(std::make_unique<RecordingHaptics>(played));
        return *handler;
    }

    // Declared before the world, so it is set up first and outlives the world on teardown.
    Testing::TestStore store;
    Engine::World world;
    std::vector<HapticPreset> played;
};

TEST_F(HapticsTest, EachFramePlaysOnlyItsMostImportantRequest) {
    using enum MyHapticTypes;
    struct Case {
        std::vector<MyHapticTypes> requests;
        std::vector<HapticPreset> played;
    };
    // Arrival order does not matter: Failure beats LightImpact both ways round. Among the impacts
    // SoftImpact wins, although HeavyImpact is requested last.
    const Case cases[] = {
        {{LightImpact, LightImpact, LightImpact}, {HapticPreset::LightImpact}},
        {{Failure, LightImpact}, {HapticPreset::Failure}},
        {{LightImpact, Failure}, {HapticPreset::Failure}},
        {{Selection, Warning, Success}, {HapticPreset::Warning}},
        {{Selection}, {HapticPreset::Selection}},
        {{MediumImpact, RigidImpact, SoftImpact, HeavyImpact}, {HapticPreset::SoftImpact}},
        {{}, {}},
    };
    RecordingHandler();
    for (const Case& c : cases) {
        played.clear();
        for (MyHapticTypes type : c.requests) MyVibration::Haptic(type);
        EXPECT_TRUE(played.empty()) << "nothing plays inside the request";
        world.Step(kFrame);
        EXPECT_EQ(played, c.played) << c.requests.size() << " requests starting with "
                                    << (c.requests.empty() ? "none" : ToString(c.requests.front()));
    }
    played.clear();
    // A second step without new requests shows that the winner was cleared after playing.
    world.Step(kFrame);
    EXPECT_TRUE(played.empty()) << "a frame's requests play once";
}

TEST_F(HapticsTest, WithVibrationOffNothingIsQueuedToReplayLater) {
    RecordingHandler();
    Settings::SetVibrationEnabled(false);
    MyVibration::Haptic(MyHapticTypes::Failure);
    world.Step(kFrame);
    // Turning vibration back on before this step would expose a request that had been kept instead
    // of dropped.
    Settings::SetVibrationEnabled(true);
    world.Step(kFrame);
    EXPECT_TRUE(played.empty());

    MyVibration::Haptic(MyHapticTypes::LightImpact);
    world.Step(kFrame);
    EXPECT_EQ(played, (std::vector<HapticPreset>{HapticPreset::LightImpact}));
}

TEST_F(HapticsTest, AStoredSettingOtherThanOneKeepsVibrationOff) {
    RecordingHandler();
    // Written straight to the stored key, because the on/off setter is not a way to store 2.
    Engine::PlayerPrefs::SetInt(Settings::VibrationKey, 2);
    MyVibration::Haptic(MyHapticTypes::Success);
    world.Step(kFrame);
    EXPECT_TRUE(played.empty());
}

TEST_F(HapticsTest, AnAuthoredOrderDecidesWhichRequestWins) {
    using enum MyHapticTypes;
    Engine::SceneObject& object = world.CreateObject("Haptics");
    // The list runs from least to most important, so LightImpact, ranked last here, wins the first
    // frame over Failure and Warning. In the second frame Success is missing from the list and
    // loses even to Failure, the lowest rank.
    auto& handler = object.AddComponent<VibrationHandler>(std::vector<MyHapticTypes>{Failure, Warning, LightImpact});
    handler.SetAdapter(std::make_unique<RecordingHaptics>(played));
    ASSERT_EQ(VibrationHandler::Instance(), &handler) << "the scene's handler is found, none is made";

    for (MyHapticTypes type : {Failure, LightImpact, Warning}) MyVibration::Haptic(type);
    world.Step(kFrame);
    for (MyHapticTypes type : {Success, Failure}) MyVibration::Haptic(type);   // Success is not ranked
    world.Step(kFrame);
    EXPECT_EQ(played, (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Failure}));
}

TEST_F(HapticsTest, TheMadeHandlerIsOneObjectKeptAcrossSceneLoads) {
    // The next scene builds only a ground object, so a handler found after the load must be the
    // one carried over.
    const int next = world.Scenes().AddToBuildList("Next", "", [](Engine::World& w) { w.CreateObject("Ground"); });
    VibrationHandler* handler = VibrationHandler::Instance();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetName(), VibrationHandler::kObjectName);
    EXPECT_EQ(VibrationHandler::Instance(), handler);

    // A Ref can tell that its object has died, which the raw pointer cannot.
    const Engine::Ref<VibrationHandler> kept(handler);
    world.Scenes().LoadScene(next);
    world.Step(kFrame);
    ASSERT_TRUE(kept.IsAlive());
    EXPECT_EQ(VibrationHandler::Instance(), handler);
    EXPECT_EQ(world.FindObjectsOfType<VibrationHandler>().size(), 1u);
}

TEST_F(HapticsTest, TheDesktopHandlerLogsOneLinePerPulseWithThePreset) {
    // No recording adapter is set here, so the handler made by the first request logs through its
    // default one. Two requests in one frame give a single line, for Failure.
    Engine::ScopedLogCapture logs;
    MyVibration::Haptic(MyHapticTypes::LightImpact);
    MyVibration::Haptic(MyHapticTypes::Failure);
    world.Step(kFrame);
    EXPECT_EQ(logs.Count("[Haptics] Pulse"), 1);
    EXPECT_TRUE(logs.Contains("[Haptics] Pulse Failure"));
}

} // namespace
