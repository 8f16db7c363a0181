#pragma once
// The fake finger for recording videos: a hand picture that presses where the real pointer
// presses (it shrinks and shows a tap mark, holds it, then lets go), and that can also follow the
// pointer all the time.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "game/infrastructure/Singleton.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace Infrastructure::DevTools {

class CreativeHandView : public Singleton<CreativeHandView> {
public:
    static constexpr float kHandScaleDuration = 0.4f;
    static constexpr float kTapFadeDuration = 0.05f;
    static constexpr float kHandScaleValue = 0.7f;
    static constexpr float kHandFadeDuration = 0.25f;
    static constexpr float kTapHold = 0.2f;

    struct Parts {
        Engine::UI::Image* handImage = nullptr;
        Engine::UI::CanvasGroup* handCanvas = nullptr;
        Engine::UI::CanvasGroup* tapCanvas = nullptr;
        Engine::UI::Canvas* canvas = nullptr;   // the overlay the hand is drawn on, for pixel positions
    };
    // Before the creation call. The view's object is the hand's root, moved to the pointer.
    void Setup(const Parts& parts);

    bool IsShowHandAlways() const { return _isShowHandAlways; }
    void SetShowHandAlways(bool always) { _isShowHandAlways = always; }
    bool IsTapping() const { return _isTap; }

    void ShowHand();
    void HideHand();
    void ShowAlways(bool always);
    // `position` in screen pixels, origin bottom-left.
    void TapToTarget(Engine::Vector2 position);
    void UntapToTarget();

    void Update() override;

private:
    void MoveTo(Engine::Vector2 pixels);
    void KillTweens();

    Engine::Ref<Engine::UI::Image> _handImage;
    Engine::Ref<Engine::UI::CanvasGroup> _handCanvas;
    Engine::Ref<Engine::UI::CanvasGroup> _tapCanvas;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Sequence _tapSequence;
    bool _isTap = false;
    bool _isUntapTap = false;
    bool _isShowHandAlways = false;
};

// Desktop keys for the fake finger: left Control + Q switches it on and off; while on, presses and
// releases of the pointer become the hand's taps, and left Control + W keeps the hand shown.
class CreativeHand : public Engine::Component {
public:
    static constexpr std::int32_t kLeftControl = 0x400000E0;   // the platform's key code

    bool IsActive() const { return _active; }
    void SetActive(bool active);

    void Update() override;

private:
    std::int32_t _activateFirstKey = kLeftControl;
    std::int32_t _activateSecondKey = 'q';
    std::int32_t _switchAlwaysFirstKey = kLeftControl;
    std::int32_t _switchAlwaysSecondKey = 'w';
    bool _active = false;
};

} // namespace Infrastructure::DevTools
