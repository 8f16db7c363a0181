#pragma once
// The on-screen stick: a touch that goes down on it, drags and lifts becomes a direction of length
// at most 1, and the knob follows the finger inside the ring. It is the touch input's axis source
// and raises OnTap and OnRelease for the touch's start and end. This kind keeps its ring where it
// is authored; the floating, dynamic and variable kinds move it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "game/player/input/AxisOptions.h"
#include "game/player/input/IAxisSource.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace Infrastructure {

class Joystick : public Engine::Component,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IDragHandler,
                 public Engine::UI::IPointerUpHandler,
                 public IAxisSource {
public:
    Engine::Event<> OnTap;
    Engine::Event<> OnRelease;

    // The builder's wiring: the ring, the knob inside it, and the group that shows and hides the whole stick.
    void SetParts(Engine::UI::RectTransform& background, Engine::UI::RectTransform& handle,
                  Engine::UI::CanvasGroup* canvasGroup);
    Engine::UI::CanvasGroup* CGroup() const;

    // How far the knob travels, as a fraction of the ring's radius; kept as its absolute value.
    float GetHandleRange() const { return _handleRange; }
    void SetHandleRange(float range);
    // Input lengths up to this (in ring radii) count as zero; kept as its absolute value.
    float GetDeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone);
    AxisOptions GetAxisOptions() const { return _axisOptions; }
    void SetAxisOptions(AxisOptions options) { _axisOptions = options; }
    // Snapped axes read -1, 0 or 1.
    bool GetSnapX() const { return _snapX; }
    void SetSnapX(bool snap) { _snapX = snap; }
    bool GetSnapY() const { return _snapY; }
    void SetSnapY(bool snap) { _snapY = snap; }

    float Horizontal() const;
    float Vertical() const;
    Engine::Vector2 Direction() const override { return {Horizontal(), Vertical()}; }

    void Start() override;
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    // The first-frame set-up; a touch that arrives before the first frame runs it first.
    virtual void SetUp();
    // Turns the raw input of one drag (length `magnitude`, direction `normalised`) into the kept
    // input; `radius` is half the ring's size in canvas units.
    virtual void HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                             const Engine::Camera* camera);
    // Where the ring's anchored position must be for its centre to sit under a screen point;
    // (0, 0) for a point outside the stick's own rectangle.
    Engine::Vector2 ScreenPointToAnchoredPosition(Engine::Vector2 screenPosition) const;
    // The camera screen conversions go through: the canvas's for a camera canvas, else none.
    const Engine::Camera* EventCamera() const;
    void EnsureSetUp();

    Engine::UI::RectTransform* Background() const;
    void SetBackgroundShown(bool shown);

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;

    float _handleRange = 1.0f;
    float _deadZone = 0.0f;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;

    Engine::Ref<Engine::UI::RectTransform> _background;
    Engine::Ref<Engine::UI::RectTransform> _handle;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _baseRect;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Vector2 _input{0.0f};
    bool _setUp = false;
};

} // namespace Infrastructure
