/*
 * Plays a looping bounce on a badge's text and picture. Awake measures their resting height and
 * scale and builds one paused sequence from them; enabling and disabling the component then only
 * plays or pauses it.
 */
#include "game/ui/views/PetTeamNotificationAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace UI::Views {

void PetTeamNotificationAnimation::Setup(Engine::SceneObject* text, Engine::SceneObject* image, const Settings& settings) {
    _text = text;
    _image = image;
    _settings = settings;
}

void PetTeamNotificationAnimation::Awake() {
    Engine::SceneObject* text = _text.Get();
    Engine::SceneObject* image = _image.Get();
    // The resting pose is read before any tween exists, so each loop returns to the layout's own
    // values.
    if (text) _textHeight = text->GetTransform().GetLocalPosition().y;
    if (image) _imageScale = image->GetTransform().GetLocalScale();
    _sequence = Engine::Tweens::CreateSequence();
    if (text) {
        Engine::Transform& at = text->GetTransform();
        // With the default settings the text rises 10 units during the first 0.5 seconds and
        // returns by 1.0.
        _sequence.Insert(0.0f, Engine::Tweens::LocalMoveY(at, _textHeight + _settings.textMoveYValue, _settings.textMoveTime))
            .Insert(_settings.textMoveTime, Engine::Tweens::LocalMoveY(at, _textHeight, _settings.textMoveTime));
    }
    if (image) {
        Engine::Transform& at = image->GetTransform();
        _sequence.Insert(0.0f, Engine::Tweens::Scale(at, _imageScale * _settings.imageScaleFactor, _settings.imageScaleTime))
            .Insert(_settings.imageScaleTime, Engine::Tweens::Scale(at, _imageScale, _settings.imageScaleTime));
    }
    // Auto-kill is off because the same sequence is played and paused again each time the badge is
    // shown or hidden.
    _sequence.SetLoops(-1).SetAutoKill(false).SetLink(GetSceneObject());
    _sequence.Pause();
}

void PetTeamNotificationAnimation::OnEnable() { _sequence.Play(); }

void PetTeamNotificationAnimation::OnDisable() { _sequence.Pause(); }

void PetTeamNotificationAnimation::OnDestroy() { _sequence.Kill(); }

} // namespace UI::Views
