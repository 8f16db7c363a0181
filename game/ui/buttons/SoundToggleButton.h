#pragma once
// A sound switch in the settings panel, for the effects or for the music: each tap turns it on or off,
// remembered in the store at once, and its label says which. Sound and vibration switch apart. Turning
// the effects on plays the button's click after the switch, so the player hears them come back.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/MyButton.h"

namespace Engine::UI {
class Text;
}

namespace UI::Buttons {

enum class SoundSetting { Effects, Music };

class SoundToggleButton : public MyButton {
public:
    // Before the creation call: which setting, and the label that shows "<name> ON" or "<name> OFF".
    void SetSetting(SoundSetting setting, Engine::UI::Text* label, std::string name);

    SoundSetting Setting() const { return _setting; }
    bool IsOn() const;

    void ClickButton() override;
    void ChangeLabel();

    void Start() override;

private:
    SoundSetting _setting = SoundSetting::Effects;
    Engine::Ref<Engine::UI::Text> _label;
    std::string _name;
};

} // namespace UI::Buttons
