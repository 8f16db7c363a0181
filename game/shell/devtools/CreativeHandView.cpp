/*
 * Plays the press and release of a hand picture and turns keys and pointer events into calls on
 * it. CreativeHand polls the input each frame and, while active, passes pointer down to
 * TapToTarget and pointer up to UntapToTarget on the CreativeHandView singleton. A release that
 * comes during the press is only remembered in _isUntapTap, and the press sequence acts on it when
 * it ends. _isShowHandAlways makes the hand follow the pointer and keeps it from fading after a
 * release.
 */
#include "game/shell/devtools/CreativeHandView.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Infrastructure::DevTools {

void CreativeHandView::Setup(const Parts& parts) {
    _handImage = parts.handImage;
    _handCanvas = parts.handCanvas;
    _tapCanvas = parts.tapCanvas;
    _canvas = parts.canvas;
}

void CreativeHandView::Update() {
    if (_isShowHandAlways) MoveTo(GetWorld().GetInput().GetPointerPosition(0));
}

// Converts screen pixels to canvas units: at a scale factor of 0.5, pixel x 540 becomes 1080.
// Without a canvas, or with a factor not above zero, pixels are used as they are, which also
// avoids dividing by zero.
void CreativeHandView::MoveTo(Engine::Vector2 pixels) {
    const Engine::UI::Canvas* canvas = _canvas.Get();
    const float scale = canvas && canvas->GetScaleFactor() > 0.0f ? canvas->GetScaleFactor() : 1.0f;
    Engine::UI::RectTransform::Of(GetSceneObject()).SetAnchoredPosition(pixels / scale);
}

void CreativeHandView::KillTweens() {
    // The sequence alone is not enough: the hand's fades are also started outside it, so tweens
    // are killed by target too.
    _tapSequence.Kill();
    if (Engine::UI::CanvasGroup* hand = _handCanvas.Get()) Engine::Tweens::Kill(hand);
    if (Engine::UI::CanvasGroup* tap = _tapCanvas.Get()) Engine::Tweens::Kill(tap);
    if (Engine::UI::Image* image = _handImage.Get()) Engine::Tweens::Kill(image->GetTransform());
}

void CreativeHandView::ShowHand() {
    if (Engine::UI::CanvasGroup* hand = _handCanvas.Get()) {
        Engine::Tweens::Kill(hand);
        Engine::Tweens::Fade(*hand, 1.0f, kHandFadeDuration);
    }
    // HideHand ends by scaling the picture to zero, so the size has to be restored here.
    if (Engine::UI::Image* image = _handImage.Get()) image->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    _isShowHandAlways = true;
}

void CreativeHandView::HideHand() {
    _isShowHandAlways = false;
    Engine::UI::CanvasGroup* hand = _handCanvas.Get();
    if (!hand) return;
    Engine::Tweens::Kill(hand);
    // The fade ends later, when the picture may be gone, so the callback holds a Ref and checks
    // it.
    Engine::Ref<Engine::UI::Image> image = _handImage;
    Engine::Tweens::Fade(*hand, 0.0f, kHandFadeDuration).OnComplete([image] {
        if (Engine::UI::Image* picture = image.Get()) picture->GetTransform().SetLocalScale(Engine::Vector3(0.0f));
    });
}

void CreativeHandView::ShowAlways(bool always) {
    if (always) {
        ShowHand();
    } else {
        HideHand();
    }
}

void CreativeHandView::TapToTarget(Engine::Vector2 position) {
    Engine::UI::Image* image = _handImage.Get();
    Engine::UI::CanvasGroup* hand = _handCanvas.Get();
    Engine::UI::CanvasGroup* tap = _tapCanvas.Get();
    if (!image || !hand || !tap) return;
    _isTap = true;
    image->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    MoveTo(position);
    // Has to come before the fade below, which targets the same hand group and would be killed
    // with the old tweens.
    KillTweens();
    Engine::Tweens::Fade(*hand, 1.0f, kHandFadeDuration);
    _tapSequence = Engine::Tweens::CreateSequence();
    _tapSequence.Append(Engine::Tweens::Scale(image->GetTransform(), kHandScaleValue, kHandScaleDuration))
        .Append(Engine::Tweens::Fade(*tap, 1.0f, kTapFadeDuration))
        .AppendInterval(kTapHold)
        .AppendCallback([this] {
            _isTap = false;
            if (_isUntapTap) UntapToTarget();
        });
    _tapSequence.SetLink(GetSceneObject());
}

void CreativeHandView::UntapToTarget() {
    _isUntapTap = true;
    // The press plays to its end first; it lets go then.
    if (_isTap) return;
    Engine::UI::Image* image = _handImage.Get();
    Engine::UI::CanvasGroup* hand = _handCanvas.Get();
    Engine::UI::CanvasGroup* tap = _tapCanvas.Get();
    _isUntapTap = false;
    if (!image || !hand || !tap) return;
    KillTweens();
    _tapSequence = Engine::Tweens::CreateSequence();
    _tapSequence.Append(Engine::Tweens::Fade(*tap, 0.0f, kTapFadeDuration))
        .Append(Engine::Tweens::Scale(image->GetTransform(), 1.0f, kHandScaleDuration));
    if (!_isShowHandAlways) _tapSequence.Append(Engine::Tweens::Fade(*hand, 0.0f, kHandFadeDuration));
    _tapSequence.SetLink(GetSceneObject());
}

void CreativeHand::SetActive(bool active) {
    _active = active;
    if (active) return;
    if (CreativeHandView* view = CreativeHandView::Instance()) {
        view->SetShowHandAlways(false);
        view->HideHand();
    }
}

void CreativeHand::Update() {
    const Engine::Input& input = GetWorld().GetInput();
    // Tested before the _active check, or the keys could not switch the hand on again.
    if (input.GetKey(_activateFirstKey) && input.GetKeyDown(_activateSecondKey)) SetActive(!_active);
    if (!_active) return;
    CreativeHandView* view = CreativeHandView::Instance();
    if (!view) return;
    if (input.GetPointerDown(0)) view->TapToTarget(input.GetPointerPosition(0));
    if (input.GetPointerUp(0)) view->UntapToTarget();
    if (input.GetKey(_switchAlwaysFirstKey) && input.GetKeyDown(_switchAlwaysSecondKey)) {
        view->ShowAlways(!view->IsShowHandAlways());
    }
}

} // namespace Infrastructure::DevTools
