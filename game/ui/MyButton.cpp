/*
 * Puts one interactable flag between the engine button's click and the game's OnClick, and turns
 * that flag into a look by swapping a sprite or tinting. Awake reuses the image and engine button
 * already on the object, or adds them, then subscribes to the click, which ends in the virtual
 * ClickButton so a derived button can extend it. Toggle sets the flag before it touches the scale,
 * so a button being hidden stops answering at once.
 */
#include "game/ui/MyButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/MyVibration.h"

namespace UI::Buttons {

namespace {

constexpr Engine::Color kBlockedTint{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

void MyButton::SetSprites(bool changeSprite, const Engine::UI::Sprite* interactableSprite,
                          const Engine::UI::Sprite* blockSprite) {
    _changeSprite = changeSprite;
    _intractableSprite = interactableSprite;
    _blockSprite = blockSprite;
}

void MyButton::SetFace(Engine::UI::Graphic* face) {
    _face = face;
    // The colour is captured once here and SetInteractable multiplies from it, so repeated
    // blocking doesn't keep darkening the face: a channel of 0.8 becomes 0.4 each time and returns
    // to 0.8.
    if (face) _faceColor = face->GetColor();
}

void MyButton::Awake() {
    Engine::SceneObject& object = GetSceneObject();
    _image = object.GetComponent<Engine::UI::Image>();
    if (!_image) _image = &object.AddComponent<Engine::UI::Image>();
    _button = object.GetComponent<Engine::UI::Button>();
    if (!_button) _button = &object.AddComponent<Engine::UI::Button>();
    Listen(_button->OnClick, this, &MyButton::EngineButtonClicked);
}

void MyButton::OnDestroy() {
    _scaleSequence.Kill();
}

void MyButton::ClickButton() {
    if (!_interactable) return;
    OnClick.Raise();
    Infrastructure::MyVibration::Haptic(Infrastructure::MyHapticTypes::LightImpact);
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::ButtonPress);
}

void MyButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (Engine::UI::Graphic* face = _face.Get()) face->SetColor(interactable ? _faceColor : _faceColor * kBlockedTint);
    Engine::UI::Image* image = _image.Get();
    if (!image) return;
    if (_changeSprite) {
        image->SetSprite(interactable ? _intractableSprite : _blockSprite);
        return;
    }
    image->SetColor(interactable ? Engine::Color::White : kBlockedTint);
}

void MyButton::Toggle(bool value, bool immediate) {
    // A pop still running would go on writing the scale after an immediate call has set it.
    _scaleSequence.Kill();
    SetInteractable(value);
    Engine::Transform& transform = GetTransform();
    const float end = value ? 1.0f : 0.0f;
    if (immediate) {
        transform.SetLocalScale(Engine::Vector3(end));
        return;
    }
    _scaleSequence = Engine::Tweens::CreateSequence();
    _scaleSequence.Append(Engine::Tweens::Scale(transform, kPopScale, _scalerDuration))
        .Append(Engine::Tweens::Scale(transform, end, _scalerDuration))
        .SetLink(GetSceneObject());
}

} // namespace UI::Buttons
