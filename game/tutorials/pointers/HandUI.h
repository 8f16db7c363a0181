#pragma once
// The pointing hand of the tutorial, a scene singleton on its own overlay canvas: it fades in at a point,
// taps (the hand presses while a flash blinks), may move to a second point, fades out, and loops for as
// long as the step runs. Every call replaces the running loop. Points are screen pixels (the hand's own
// world position on its overlay canvas); the transform calls take a transform's position at the call.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/infrastructure/Singleton.h"

namespace Engine {
class Transform;
namespace UI {
class Canvas;
class CanvasGroup;
class Image;
} // namespace UI
} // namespace Engine

namespace Gameplay::Tutorials {

class HandUI : public Infrastructure::Singleton<HandUI> {
public:
    struct Parts {
        Engine::UI::Image* tutorialHandImage = nullptr;       // scaled for taps
        Engine::UI::CanvasGroup* commonCanvas = nullptr;      // switched by ShowCommonCanvas / HideCommonCanvas
        Engine::UI::CanvasGroup* tutorialHandCanvas = nullptr;   // fades the hand
        Engine::UI::CanvasGroup* tutorialTapCanvas = nullptr;    // the tap flash
        Engine::UI::Canvas* currentCanvas = nullptr;          // the canvas the hand lives in
    };
    struct Settings {
        float delayBeforeAction = 0.35f;           // seconds after the hand has faded in
        float handScaleDuration = 0.4f;            // seconds of a press, and of its release
        float tapFadeDuration = 0.05f;             // seconds of the flash in, and out
        float handScaleValue = 0.7f;               // the hand's scale while pressed
        float handFadeDuration = 0.3f;             // seconds
        float delayBetweenAction = 0.1f;           // seconds after a move and after hiding
        float delayBetweenRestartSequence = 0.1f;  // seconds before the loop starts again
        float handMoveDuration = 0.7f;             // seconds of a move between points
    };
    static constexpr float kStopFadeDuration = 0.25f;

    // Before the creation call.
    void Setup(const Parts& parts, const Settings& settings);
    const Settings& GetSettings() const { return _settings; }

    static void TapAtTarget(Engine::Vector2 point, int tapCount);
    static void TapAtTarget(Engine::Transform& target, int tapCount);
    static void MoveToTargetAndTap(Engine::Vector2 start, Engine::Vector2 target, int tapCount);
    static void MoveToTargetAndTap(Engine::Transform& start, Engine::Transform& target, int tapCount);
    // A missing point is taken from the transform remembered by the last transform call.
    static void TapAndMoveBetweenTargets(std::optional<Engine::Vector2> start, std::optional<Engine::Vector2> target,
                                         int tapCount);
    static void MoveToTarget(Engine::Transform& start, Engine::Transform& target);
    // Ends the loop and fades the hand and the flash out.
    static void Stop();
    // From the loop's beginning.
    static void Restart();
    // Fades out, then holds the loop where it is.
    static void Pause();
    static Engine::UI::Canvas* CurrentCanvas();

    void SwitchCommonCanvas(bool shown);
    void ShowCommonCanvas() { SwitchCommonCanvas(true); }
    void HideCommonCanvas() { SwitchCommonCanvas(false); }

    // A hand loop is playing (not stopped, not paused).
    bool IsPlaying() const;
    Engine::UI::Image* HandImage() const { return _tutorialHandImage.Get(); }
    Engine::UI::CanvasGroup* HandCanvas() const { return _tutorialHandCanvas.Get(); }
    Engine::UI::CanvasGroup* TapCanvas() const { return _tutorialTapCanvas.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Begin();
    void WarpTo(Engine::Vector2 point);
    void Show();
    void MoveTo(Engine::Vector2 point);
    void Tap(int count);
    void Hide();
    void Loop(float extra);
    Engine::Vector2 Remembered(const Engine::Ref<Engine::SceneObject>& remembered) const;
    void Remember(Engine::Transform* start, Engine::Transform* target);
    void FadeOutBoth();

    Settings _settings;
    Engine::Ref<Engine::UI::Image> _tutorialHandImage;
    Engine::Ref<Engine::UI::CanvasGroup> _commonCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _tutorialHandCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _tutorialTapCanvas;
    Engine::Ref<Engine::UI::Canvas> _currentCanvas;
    Engine::Sequence _sequence;
    Engine::Ref<Engine::SceneObject> _startPoint;    // remembered by the transform calls
    Engine::Ref<Engine::SceneObject> _targetPoint;
};

} // namespace Gameplay::Tutorials
