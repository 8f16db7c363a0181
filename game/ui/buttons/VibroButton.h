#pragma once
// The vibration switch in the settings panel: each tap turns haptic pulses on or off, remembered in
// the store, and its picture shows which. Turning them on plays one pulse after the switch, so the
// player feels it; turning them off plays the button's own pulse before.
#include "engine/core/Ref.h"
#include "game/ui/MyButton.h"

namespace Engine::UI {
class Image;
struct Sprite;
} // namespace Engine::UI

namespace UI::Buttons {

class VibroButton : public MyButton {
public:
    // Before the creation call.
    void SetImages(Engine::UI::Image* target, const Engine::UI::Sprite* onSprite, const Engine::UI::Sprite* offSprite);

    void ClickButton() override;
    void ChangeImage();

    Engine::UI::Image* TargetImage() const { return _targetImage.Get(); }

    void Start() override;

private:
    Engine::Ref<Engine::UI::Image> _targetImage;
    const Engine::UI::Sprite* _onSprite = nullptr;
    const Engine::UI::Sprite* _offSprite = nullptr;
};

} // namespace UI::Buttons
