/*
 * Checks four HUD pieces through what a player would see or feel: a sign that animates on a
 * button, the vibration switch, the player's level display and the stage bar of the pet window.
 * The widget tests build their objects in a WidgetScene, drive them by taps, stepped frames or
 * saved-data setters, and then read back text, sprites, transforms and recorded pulses. The stage
 * bar needs no scene, because its fill is computed by a static function from parsed settings and a
 * level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/infrastructure/saving/Settings.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/buttons/AvailableSignAnimation.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/buttons/VibroButton.h"
#include "game/ui/views/PlayerLevelView.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

using Infrastructure::HapticPreset;
using Infrastructure::PlayerSavedData;

// Lets a test feed a config's Read from inline JSON, under the made-up source name "test.json" and
// in strict mode.
Engine::JsonReader ReaderOf(const std::string& text) {
    return Engine::JsonReader(Engine::Json::parse(text), "test.json", Engine::JsonReader::Mode::Strict);
}

// The rest pose is read before the sign is first shown, since the animation moves the sign's own
// transform and later positions only mean something against that start.
TEST(AvailableSign, ItHopsAndRocksWhileShownAndStandsBackInItsPoseWhenHidden) {
    WidgetScene scene;
    Engine::SceneObject& object = scene.Add("Button", {100.0f, 100.0f}, {200.0f, 200.0f});
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& sign = scene.Add("Sign", {180.0f, 180.0f}, {40.0f, 40.0f}, &object.GetTransform());
    sign.SetActive(false);
    sign.AddComponent<Buttons::AvailableSignAnimation>();
    auto& button = object.AddComponent<Buttons::InGameWindowButton>();
    button.SetAvailableSign(&sign);
    const Engine::Vector3 rest = sign.GetTransform().GetLocalPosition();

    button.AvailableChanged(true);
    EXPECT_TRUE(button.IsAvailableShown());
    // A quarter of a second is 15 frames of 1/60 s, a moment at which both the hop and the rocking
    // must be well away from rest.
    scene.StepSeconds(0.25f);
    EXPECT_GT(sign.GetTransform().GetLocalPosition().y, rest.y + 1.0f) << "up in its hop";
    EXPECT_GT(std::abs(sign.GetTransform().GetLocalEulerAngles().z), 1.0f) << "rocking";
    button.AvailableChanged(false);
    EXPECT_FALSE(button.IsAvailableShown());
    // No frame is stepped after the sign is hidden, so the pose has to be restored within
    // AvailableChanged(false) itself and not by a later update.
    EXPECT_NEAR(sign.GetTransform().GetLocalPosition().y, rest.y, 1e-4f);
    EXPECT_NEAR(sign.GetTransform().GetLocalEulerAngles().z, 0.0f, 1e-3f);
}

// Both directions of the switch must give exactly one pulse, although the button and the switch
// can each ask for one.
TEST(VibroButton, OnPlaysAPulseAfterTheSwitchAndOffTheButtonsPulseBefore) {
    WidgetScene scene;
    auto& haptics = scene.RecordHaptics();
    Engine::SceneObject& object = scene.Add("Vibro", {100.0f, 100.0f}, {200.0f, 100.0f});
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<Engine::UI::Button>();
    auto& picture = scene.Add("Picture", {100.0f, 100.0f}, {50.0f, 50.0f}, &object.GetTransform()).AddComponent<Engine::UI::Image>();
    const auto& atlas = Engine::UI::SpriteAtlas::Default();
    const Engine::UI::Sprite* on = &atlas.Get(Engine::UI::SpriteShape::Star);
    const Engine::UI::Sprite* off = &atlas.Get(Engine::UI::SpriteShape::Lock);
    auto& vibro = object.AddComponent<Buttons::VibroButton>();
    vibro.SetImages(&picture, on, off);
    scene.Step();
    EXPECT_EQ(picture.GetSprite(), on) << "on by default";

    // Off: the button's pulse plays while vibration is still on, then nothing more.
    scene.Tap({200.0f, 150.0f});
    // Pulses play at most one per frame, so the extra frames give an unwanted second pulse the
    // time to reach the list before it is counted.
    scene.Step(2);
    EXPECT_FALSE(Infrastructure::Settings::VibrationEnabled());
    EXPECT_EQ(picture.GetSprite(), off);
    EXPECT_EQ(haptics.size(), 1u);
    // The fallback is 1, so a key that was never written would read as on; only a stored 0 passes.
    EXPECT_EQ(scene.store.OpenOnDisk()->GetInt(Infrastructure::Settings::VibrationKey, 1), 0) << "remembered at once";
    // On: the button's pulse is swallowed, the switch's own plays.
    scene.Tap({200.0f, 150.0f});
    scene.Step(2);
    EXPECT_TRUE(Infrastructure::Settings::VibrationEnabled());
    EXPECT_EQ(picture.GetSprite(), on);
    // The list is never cleared, so it holds one pulse from switching off and one from switching
    // on.
    EXPECT_EQ(haptics, (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact}));
}

// Saved levels count from zero and are shown plus one, so 0 reads "1". The bar is experience over
// the need of the current level: 30 of 100 fills 0.3.
TEST(PlayerLevelView, ShowsTheLevelFromOneTheExperienceOfItsNeedAndAFullBarAtTheLastLevel) {
    WidgetScene scene;
    // The third entry has no experienceToNextLevel, as there is no level after it.
    const auto config = Gameplay::Characters::PetOwnerConfig::Read(ReaderOf(
        R"({"maxLevel": 3, "petOwnerLevels": [{"experienceToNextLevel": 100}, {"experienceToNextLevel": 200}, {}]})"));
    auto& level = scene.Add("Level", {0.0f, 0.0f}, {100.0f, 100.0f}).AddComponent<Engine::UI::Text>();
    auto& experience = scene.Add("Experience", {0.0f, 100.0f}, {300.0f, 100.0f}).AddComponent<Engine::UI::Text>();
    auto& fill = scene.Add("Fill", {0.0f, 200.0f}, {300.0f, 50.0f}).AddComponent<Engine::UI::Image>();
    PlayerSavedData::SetPetOwnerLevel(0);
    PlayerSavedData::SetPetOwnerExperience(30.0f);
    scene.world.CreateObject("View").AddComponent<Views::PlayerLevelView>().Setup({&level, &experience, &fill}, config);
    scene.Step();
    EXPECT_EQ(level.GetText(), "1");
    EXPECT_EQ(experience.GetText(), "30 / 100");
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.3f);

    // From here on no frame is stepped, so the view must follow the setters directly. The fraction
    // is cut and not rounded: 150.7 shows as 150.
    PlayerSavedData::SetPetOwnerExperience(150.7f);
    PlayerSavedData::SetPetOwnerLevel(1);
    EXPECT_EQ(level.GetText(), "2");
    EXPECT_EQ(experience.GetText(), "150 / 200");
    // The last level: experience no longer grows, the bar is full and says so.
    PlayerSavedData::SetPetOwnerLevel(2);
    EXPECT_EQ(level.GetText(), "3");
    EXPECT_EQ(experience.GetText(), "MAX");
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 1.0f);
    PlayerSavedData::SetPetOwnerLevel(9);   // a damaged level past the list reads as the last
    EXPECT_EQ(experience.GetText(), "MAX");
}

// The minimums stay as text so that a failing row can print them as written.
struct StageCase {
    const char* minimums;   // MinLevelToNextStage of Small, Default, Ultra
    int level;
    float fill;
};
// Two ranges of three stages, each half of the bar; a range that ends where it starts is done once reached.
constexpr StageCase kStageCases[] = {
    {"5, 10, -1", 7, 0.7f},  {"5, 10, -1", 0, 0.0f}, {"5, 10, -1", 12, 1.0f}, {"5, 5, -1", 3, 0.3f},
    {"5, 5, -1", 5, 1.0f},   {"0, 4, -1", 0, 0.5f},  {"-1, 10, -1", 20, 0.5f},
};

// Each range gives its progress from 0 to 1 and the bar is their mean. With 5 and 10 at level 7
// the first range is complete and the second is at 2/5, so (1 + 0.4) / 2 = 0.7. With 0 and 4 at
// level 0 the empty first range counts as done, which gives 0.5.
TEST(PetInfoWindow, TheStageBarAveragesTheProgressOverTheLevelRangesBetweenStages) {
    for (const StageCase& test : kStageCases) {
        int small = 0, grown = 0, ultra = 0;
        std::sscanf(test.minimums, "%d, %d, %d", &small, &grown, &ultra);
        const auto settings = Gameplay::Characters::PetSettingsConfig::Read(ReaderOf(
            R"({"stages": {"Small": {"minLevelToNextStage": )" + std::to_string(small) +
            R"(}, "Default": {"minLevelToNextStage": )" + std::to_string(grown) +
            R"(}, "Ultra": {"minLevelToNextStage": )" + std::to_string(ultra) + "}}}"));
        EXPECT_NEAR(Windows::PetInfoWindow::StageProgress(*settings, test.level), test.fill, 1e-5f)
            << test.minimums << " at level " << test.level;
    }
    // A single stage leaves no range between stages to average, and the expected answer is then 0
    // at whatever level is asked, here 7.
    const auto single = Gameplay::Characters::PetSettingsConfig::Read(ReaderOf(R"({"stages": {"Small": {}}})"));
    EXPECT_FLOAT_EQ(Windows::PetInfoWindow::StageProgress(*single, 7), 0.0f) << "one stage has no bar";
}

} // namespace
} // namespace UI::Testing
