/*
 * Flips the stored vibration setting at a tap and swaps the picture to match. The button keeps no
 * flag of its own: both the tap and ChangeImage read Settings, so ChangeImage has to run after the
 * setter.
 */
#include "game/ui/buttons/VibroButton.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/infrastructure/MyVibration.h"
#include "game/infrastructure/saving/Settings.h"

namespace UI::Buttons {

void VibroButton::SetImages(Engine::UI::Image* target, const Engine::UI::Sprite* onSprite,
                            const Engine::UI::Sprite* offSprite) {
    _targetImage = target;
    _onSprite = onSprite;
    _offSprite = offSprite;
}

void VibroButton::Start() { ChangeImage(); }

void VibroButton::ClickButton() {
    if (!IsInteractable()) return;
    MyButton::ClickButton();
    const bool enabled = !Infrastructure::Settings::VibrationEnabled();
    Infrastructure::Settings::SetVibrationEnabled(enabled);
    // A setting the player chose is kept even if the game is killed right after.
    Engine::PlayerPrefs::Save();
    // Only a switch to on gets this extra pulse, and it comes after the setter has stored the new
    // value.
    if (enabled) Infrastructure::MyVibration::Haptic(Infrastructure::MyHapticTypes::LightImpact);
    ChangeImage();
}

void VibroButton::ChangeImage() {
    if (Engine::UI::Image* image = _targetImage.Get()) {
        image->SetSprite(Infrastructure::Settings::VibrationEnabled() ? _onSprite : _offSprite);
    }
}

} // namespace UI::Buttons
