/*
 * Builds each pointing gesture as one endlessly looping tween sequence. A gesture call finds the
 * singleton, does nothing without it, and otherwise runs Begin, which replaces the old sequence,
 * then the step methods, and finally Loop for the pause before the repeat. The steps only queue
 * tweens on _sequence, so the order of their calls is the order of play. Stop, Pause and Restart
 * act on that same sequence, while the fades of FadeOutBoth run outside it.
 */
#include "game/tutorials/pointers/HandUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Gameplay::Tutorials {

namespace {
// Drops the depth; WarpTo and MoveTo put the hand's own z back in.
Engine::Vector2 PointOf(const Engine::Transform& transform) { return Engine::Vector2(transform.GetPosition()); }
} // namespace

void HandUI::Setup(const Parts& parts, const Settings& settings) {
    _tutorialHandImage = parts.tutorialHandImage;
    _commonCanvas = parts.commonCanvas;
    _tutorialHandCanvas = parts.tutorialHandCanvas;
    _tutorialTapCanvas = parts.tutorialTapCanvas;
    _currentCanvas = parts.currentCanvas;
    _settings = settings;
}

void HandUI::Awake() {
    Singleton<HandUI>::Awake();
    // Keeps the hand and the flash invisible until a gesture fades them in.
    if (Engine::UI::CanvasGroup* hand = _tutorialHandCanvas.Get()) hand->SetAlpha(0.0f);
    if (Engine::UI::CanvasGroup* tap = _tutorialTapCanvas.Get()) tap->SetAlpha(0.0f);
}

void HandUI::OnDestroy() {
    // The tweens act on this object's transform, so they must end with it.
    _sequence.Kill();
    Singleton<HandUI>::OnDestroy();
}

bool HandUI::IsPlaying() const { return _sequence.IsPlaying(); }

Engine::UI::Canvas* HandUI::CurrentCanvas() {
    HandUI* hand = Instance();
    return hand ? hand->_currentCanvas.Get() : nullptr;
}

// ---- the calls

void HandUI::TapAtTarget(Engine::Vector2 point, int tapCount) {
    HandUI* hand = Instance();
    if (!hand) return;
    hand->Begin();
    hand->WarpTo(point);
    hand->Show();
    hand->Tap(tapCount);
    hand->Hide();
    hand->Loop(0.0f);
}

void HandUI::TapAtTarget(Engine::Transform& target, int tapCount) {
    // The null start keeps an earlier remembered start, so a later TapAndMoveBetweenTargets can
    // still set out from it.
    if (HandUI* hand = Instance()) hand->Remember(nullptr, &target);
    TapAtTarget(PointOf(target), tapCount);
}

void HandUI::MoveToTargetAndTap(Engine::Vector2 start, Engine::Vector2 target, int tapCount) {
    HandUI* hand = Instance();
    if (!hand) return;
    hand->Begin();
    hand->WarpTo(start);
    hand->Show();
    hand->MoveTo(target);
    hand->Tap(tapCount);
    hand->Hide();
    hand->Loop(0.0f);
}

void HandUI::MoveToTargetAndTap(Engine::Transform& start, Engine::Transform& target, int tapCount) {
    if (HandUI* hand = Instance()) hand->Remember(&start, &target);
    // Both positions are read once here; the loop does not follow a transform that moves later.
    MoveToTargetAndTap(PointOf(start), PointOf(target), tapCount);
}

void HandUI::TapAndMoveBetweenTargets(std::optional<Engine::Vector2> start, std::optional<Engine::Vector2> target,
                                      int tapCount) {
    HandUI* hand = Instance();
    if (!hand) return;
    // A given point wins. A missing one takes the remembered object's position as it is now, not
    // as it was when remembered.
    const Engine::Vector2 from = start ? *start : hand->Remembered(hand->_startPoint);
    const Engine::Vector2 to = target ? *target : hand->Remembered(hand->_targetPoint);
    hand->Begin();
    hand->WarpTo(from);
    hand->Show();
    hand->Tap(tapCount);
    hand->MoveTo(to);
    hand->Tap(tapCount);
    hand->Hide();
    // The extra fade time lengthens the closing pause: with the default settings 0.1 + 0.3 = 0.4
    // seconds, against 0.1 for the other gestures.
    hand->Loop(hand->_settings.handFadeDuration);
}

void HandUI::MoveToTarget(Engine::Transform& start, Engine::Transform& target) {
    HandUI* hand = Instance();
    if (!hand) return;
    hand->Remember(&start, &target);
    hand->Begin();
    hand->WarpTo(PointOf(start));
    hand->Show();
    hand->MoveTo(PointOf(target));
    hand->Hide();
    hand->Loop(0.0f);
}

void HandUI::Stop() {
    HandUI* hand = Instance();
    if (!hand) return;
    // Killed before the fades start, or the loop would go on driving the same alphas.
    hand->_sequence.Kill();
    hand->FadeOutBoth();
}

void HandUI::Pause() {
    HandUI* hand = Instance();
    if (!hand) return;
    // These fades are not part of the sequence, so pausing it does not hold them up.
    hand->FadeOutBoth();
    hand->_sequence.Pause();
}

void HandUI::Restart() {
    if (HandUI* hand = Instance()) hand->_sequence.Restart();
}

void HandUI::SwitchCommonCanvas(bool shown) {
    if (Engine::UI::CanvasGroup* common = _commonCanvas.Get()) common->SetAlpha(shown ? 1.0f : 0.0f);
}

void HandUI::FadeOutBoth() {
    if (Engine::UI::CanvasGroup* hand = _tutorialHandCanvas.Get()) {
        Engine::Tweens::Kill(hand);
        Engine::Tweens::Fade(*hand, 0.0f, kStopFadeDuration);
    }
    if (Engine::UI::CanvasGroup* tap = _tutorialTapCanvas.Get()) {
        Engine::Tweens::Kill(tap);
        Engine::Tweens::Fade(*tap, 0.0f, kStopFadeDuration);
    }
}

// A null argument leaves that point as it was.
void HandUI::Remember(Engine::Transform* start, Engine::Transform* target) {
    if (start) _startPoint = &start->GetSceneObject();
    if (target) _targetPoint = &target->GetSceneObject();
}

Engine::Vector2 HandUI::Remembered(const Engine::Ref<Engine::SceneObject>& remembered) const {
    const Engine::SceneObject* point = remembered.Get();
    // With nothing remembered, or the object gone, the point falls back to the origin.
    return point ? PointOf(point->GetTransform()) : Engine::Vector2(0.0f);
}

// ---- the steps of a loop

void HandUI::Begin() {
    _sequence.Kill();
    Engine::UI::Image* image = _tutorialHandImage.Get();
    Engine::UI::CanvasGroup* hand = _tutorialHandCanvas.Get();
    Engine::UI::CanvasGroup* tap = _tutorialTapCanvas.Get();
    // A loop killed in mid-press leaves the hand shrunken, for example at 0.7, so the scale is put
    // back to 1 before the next one is built.
    if (image) {
        Engine::Tweens::Kill(image->GetTransform());
        image->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    }
    if (hand) Engine::Tweens::Kill(hand);
    if (tap) Engine::Tweens::Kill(tap);
    _sequence = Engine::Tweens::CreateSequence();
    // -1 repeats without end.
    _sequence.SetLoops(-1).SetLink(GetSceneObject());
    // These zero-length fades open every round, so each one starts with the hand and the flash
    // hidden, whatever alpha an interrupted loop or fade left behind.
    if (hand) _sequence.Append(Engine::Tweens::Fade(*hand, 0.0f, 0.0f));
    if (tap) _sequence.Join(Engine::Tweens::Fade(*tap, 0.0f, 0.0f));
}

// The jump is a zero-length tween rather than a direct assignment because it must happen again in
// each round: after MoveTo the hand stands at the second point and has to return to the first.
void HandUI::WarpTo(Engine::Vector2 point) {
    const float depth = GetTransform().GetPosition().z;
    _sequence.Append(Engine::Tweens::Move(GetTransform(), Engine::Vector3(point, depth), 0.0f));
}

void HandUI::Show() {
    if (Engine::UI::CanvasGroup* hand = _tutorialHandCanvas.Get()) {
        _sequence.Append(Engine::Tweens::Fade(*hand, 1.0f, _settings.handFadeDuration));
    }
    // Added even without a hand canvas, so the pause before the action remains.
    _sequence.AppendInterval(_settings.delayBeforeAction);
}

void HandUI::MoveTo(Engine::Vector2 point) {
    const float depth = GetTransform().GetPosition().z;
    _sequence.Append(Engine::Tweens::Move(GetTransform(), Engine::Vector3(point, depth), _settings.handMoveDuration)
                         .SetEase(Engine::Ease::Linear));
    _sequence.AppendInterval(_settings.delayBetweenAction);
}

void HandUI::Tap(int count) {
    Engine::UI::Image* image = _tutorialHandImage.Get();
    Engine::UI::CanvasGroup* tap = _tutorialTapCanvas.Get();
    // A count of zero or less queues no tap. With the default settings one tap takes 0.4 + 0.05 +
    // 0.05 + 0.4 = 0.9 seconds, and two take 1.8. The release back to 1 lets the next press start
    // from full size.
    for (int i = 0; i < count; ++i) {
        if (image) _sequence.Append(Engine::Tweens::Scale(image->GetTransform(), _settings.handScaleValue, _settings.handScaleDuration));
        if (tap) {
            _sequence.Append(Engine::Tweens::Fade(*tap, 1.0f, _settings.tapFadeDuration));
            _sequence.Append(Engine::Tweens::Fade(*tap, 0.0f, _settings.tapFadeDuration));
        }
        if (image) _sequence.Append(Engine::Tweens::Scale(image->GetTransform(), 1.0f, _settings.handScaleDuration));
    }
}

// Only the hand is faded here, as each tap already ends with its flash at zero.
void HandUI::Hide() {
    if (Engine::UI::CanvasGroup* hand = _tutorialHandCanvas.Get()) {
        _sequence.Append(Engine::Tweens::Fade(*hand, 0.0f, _settings.handFadeDuration));
    }
    _sequence.AppendInterval(_settings.delayBetweenAction);
}

void HandUI::Loop(float extra) { _sequence.AppendInterval(_settings.delayBetweenRestartSequence + extra); }

} // namespace Gameplay::Tutorials
