/*
 * Flips one of two stored sound settings at a tap and rewrites the label to match. The button
 * holds no on/off state of its own: IsOn asks Settings each time, so the label and the next tap
 * follow the stored value. A tap writes the setting, saves it, tells GameSounds and only then
 * redraws.
 */
#include "game/ui/buttons/SoundToggleButton.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/saving/Settings.h"

namespace UI::Buttons {

using Infrastructure::Settings;

void SoundToggleButton::SetSetting(SoundSetting setting, Engine::UI::Text* label, std::string name) {
    _setting = setting;
    _label = label;
    _name = std::move(name);
}

bool SoundToggleButton::IsOn() const {
    return _setting == SoundSetting::Effects ? Settings::SoundEffectsEnabled() : Settings::MusicEnabled();
}

void SoundToggleButton::Start() { ChangeLabel(); }

void SoundToggleButton::ClickButton() {
    if (!IsInteractable()) return;
    MyButton::ClickButton();
    // Taken before the setter runs, so it is the value to store: a setting that is on gives false
    // here.
    const bool enabled = !IsOn();
    if (_setting == SoundSetting::Effects) {
        Settings::SetSoundEffectsEnabled(enabled);
    } else {
        Settings::SetMusicEnabled(enabled);
    }
    // A setting the player chose is kept even if the game is killed right after.
    Engine::PlayerPrefs::Save();
    Infrastructure::GameSounds::SettingsChanged();
    if (enabled && _setting == SoundSetting::Effects) Infrastructure::GameSounds::Play(Infrastructure::SoundCue::ButtonPress);
    ChangeLabel();
}

void SoundToggleButton::ChangeLabel() {
    // An empty label reference skips the text; the setting has still changed.
    if (Engine::UI::Text* label = _label.Get()) label->SetText(_name + (IsOn() ? " ON" : " OFF"));
}

} // namespace UI::Buttons
