/*
 * Runs one scenario for both the effects and the music switch: tap off, reload the store, tap on
 * again. At each stage the setting and, around the taps, the label are compared, and the other
 * settings must stay untouched.
 */
#include "game/ui/buttons/SoundToggleButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/Settings.h"
#include "tests/game/ui/WidgetScene.h"

namespace {

using Infrastructure::Settings;
using UI::Buttons::SoundSetting;
using UI::Buttons::SoundToggleButton;

// One row per switch: the setting it drives, the label's prefix and the key looked up on disk.
struct SwitchCase {
    SoundSetting setting;
    const char* name;
    const char* key;
};
const SwitchCase kSwitches[] = {
    {SoundSetting::Effects, "SOUND", Settings::SoundEffectsKey},
    {SoundSetting::Music, "MUSIC", Settings::MusicKey},
};

// Anything other than Effects is read as Music.
bool IsOn(SoundSetting setting) {
    return setting == SoundSetting::Effects ? Settings::SoundEffectsEnabled() : Settings::MusicEnabled();
}

// The scene is created inside the loop, so the second switch does not inherit widgets from the
// first.
TEST(SoundToggleButton, EachSwitchTurnsItsOwnSettingAndIsRememberedAcrossARestart) {
    for (const SwitchCase& test : kSwitches) {
        UI::Testing::WidgetScene scene;
        Engine::SceneObject& object = scene.Add("Switch", {100.0f, 100.0f}, {200.0f, 100.0f});
        object.AddComponent<Engine::UI::Image>();
        object.AddComponent<Engine::UI::Button>();
        auto& label = scene.Add("Label", {100.0f, 100.0f}, {200.0f, 100.0f}, &object.GetTransform()).AddComponent<Engine::UI::Text>();
        auto& toggle = object.AddComponent<SoundToggleButton>();
        toggle.SetSetting(test.setting, &label, test.name);
        scene.Step();
        EXPECT_EQ(label.GetText(), std::string(test.name) + " ON") << "on on a fresh install";

        scene.Tap({200.0f, 150.0f});
        EXPECT_FALSE(IsOn(test.setting)) << test.name;
        EXPECT_EQ(label.GetText(), std::string(test.name) + " OFF");
        // With 1 as the fallback, a missing key would read as on, so 0 shows that the tap was
        // written out.
        EXPECT_EQ(scene.store.OpenOnDisk()->GetInt(test.key, 1), 0) << test.name << " is remembered at once";

        scene.store.Reopen();
        EXPECT_FALSE(IsOn(test.setting)) << test.name << " after a restart";
        const SoundSetting other = test.setting == SoundSetting::Effects ? SoundSetting::Music : SoundSetting::Effects;
        EXPECT_TRUE(IsOn(other)) << "the other sound setting stays on";
        EXPECT_TRUE(Settings::VibrationEnabled()) << "haptics and sound are apart";

        // The widget has lived through the reopened store and must toggle from the reloaded value,
        // off, back to on.
        scene.Tap({200.0f, 150.0f});
        EXPECT_TRUE(IsOn(test.setting)) << test.name;
        EXPECT_EQ(label.GetText(), std::string(test.name) + " ON");
    }
}

} // namespace
