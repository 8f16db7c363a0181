#pragma once
// The button every window and HUD control is built on: an engine button and an image on the same
// object. A click raises OnClick and plays a light haptic pulse while the button is interactable;
// a blocked button still takes the touch but does nothing. Toggle shows or hides it with a pop.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
struct Sprite;
} // namespace Engine::UI

namespace UI::Buttons {

class MyButton : public Engine::Component {
public:
    static constexpr float kDefaultScalerDuration = 0.25f;
    static constexpr float kPopScale = 1.25f;

    Engine::Event<> OnClick;

    // Before the creation call. With `changeSprite`, the image shows `interactableSprite` or
    // `blockSprite` instead of being tinted.
    void SetScalerDuration(float seconds) { _scalerDuration = seconds; }
    void SetSprites(bool changeSprite, const Engine::UI::Sprite* interactableSprite,
                    const Engine::UI::Sprite* blockSprite);
    // A coloured face drawn over the button's white image: it darkens with the image while blocked.
    void SetFace(Engine::UI::Graphic* face);

    bool IsInteractable() const { return _interactable; }
    Engine::UI::Button* GetButton() const { return _button.Get(); }
    Engine::UI::Image* GetImage() const { return _image.Get(); }

    // The engine button's click: OnClick, then a light pulse, when interactable.
    virtual void ClickButton();
    // White (or the interactable sprite) when interactable, grey (or the blocked sprite) when not.
    void SetInteractable(bool interactable);
    // Interactable and scaled to 1, or blocked and scaled to 0: at once, or popping through 1.25
    // over twice the scaler duration.
    void Toggle(bool value, bool immediate);
    void Show(bool immediate) { Toggle(true, immediate); }
    void Hide(bool immediate) { Toggle(false, immediate); }

    void Awake() override;
    void OnDestroy() override;

private:
    void EngineButtonClicked() { ClickButton(); }

    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Graphic> _face;
    Engine::Color _faceColor = Engine::Color::White;
    Engine::Sequence _scaleSequence;
    const Engine::UI::Sprite* _intractableSprite = nullptr;
    const Engine::UI::Sprite* _blockSprite = nullptr;
    float _scalerDuration = kDefaultScalerDuration;
    bool _changeSprite = false;
    bool _interactable = true;
};

} // namespace UI::Buttons
