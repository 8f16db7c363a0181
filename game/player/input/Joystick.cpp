/*
 * Turns pointer positions into a steering vector measured in ring radii and moves the handle to
 * match. A press sets the joystick up if needed, raises OnTap and is then handled as a drag; a
 * drag computes the raw input, lets HandleInput apply the dead zone and the length limit, and
 * places the handle from the result. Release clears the input. Horizontal and Vertical read the
 * stored input and can snap it to whole steps.
 */
#include "game/player/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Infrastructure {

namespace {

constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
constexpr float kNormaliseEpsilon = 0.00001f;

// The unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float UnsignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    const float lengthsSquared = Engine::SqrMagnitude(from) * Engine::SqrMagnitude(to);
    if (lengthsSquared < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(from, to) / std::sqrt(lengthsSquared), -1.0f, 1.0f);
    return std::acos(cosine) * Engine::kRadiansToDegrees;
}

} // namespace

void Joystick::SetParts(Engine::UI::RectTransform& background, Engine::UI::RectTransform& handle,
                        Engine::UI::CanvasGroup* canvasGroup) {
    _background = background;
    _handle = handle;
    _canvasGroup = canvasGroup;
}

Engine::UI::CanvasGroup* Joystick::CGroup() const { return _canvasGroup.Get(); }

Engine::UI::RectTransform* Joystick::Background() const { return _background.Get(); }

void Joystick::SetHandleRange(float range) { _handleRange = std::abs(range); }

void Joystick::SetDeadZone(float deadZone) { _deadZone = std::abs(deadZone); }

void Joystick::Start() { EnsureSetUp(); }

void Joystick::EnsureSetUp() {
    if (_setUp) return;
    // Set before the call, so an EnsureSetUp reached from inside a SetUp override returns at once.
    // Start and the first pointer event may come in either order.
    _setUp = true;
    SetUp();
}

void Joystick::SetUp() {
    // Passing the stored values through their own setters makes a negative one positive.
    SetHandleRange(_handleRange);
    SetDeadZone(_deadZone);
    _baseRect = Engine::UI::RectTransform::Of(GetSceneObject());
    _canvas = GetSceneObject().GetComponentInParent<Engine::UI::Canvas>(true);
    if (!_canvas) Engine::Log::Error("The Joystick is not placed inside a canvas");
    if (Engine::UI::RectTransform* background = _background.Get()) background->SetPivot(kCentre);
    if (Engine::UI::RectTransform* handle = _handle.Get()) {
        // With anchors and pivot at the centre, anchored position zero is the middle of the ring,
        // which OnDrag and OnPointerUp rely on.
        handle->SetAnchors(kCentre, kCentre);
        handle->SetPivot(kCentre);
        handle->SetAnchoredPosition(Engine::Vector2(0.0f));
    }
}

const Engine::Camera* Joystick::EventCamera() const {
    const Engine::UI::Canvas* canvas = _canvas.Get();
    // Only a ScreenSpaceCamera canvas supplies its camera; for other modes the screen conversions
    // are given null.
    if (!canvas || canvas->GetRenderMode() != Engine::UI::RenderMode::ScreenSpaceCamera) return nullptr;
    return canvas->GetWorldCamera();
}

void Joystick::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    EnsureSetUp();
    OnTap.Raise();
    OnDrag(eventData);
}

void Joystick::OnDrag(const Engine::UI::PointerEventData& eventData) {
    EnsureSetUp();
    const Engine::UI::Canvas* canvas = _canvas.Get();
    Engine::UI::RectTransform* background = _background.Get();
    if (!canvas || !background) return;
    const Engine::Camera* camera = EventCamera();
    const Engine::Vector2 centre =
        Engine::UI::RectTransformUtility::WorldToScreenPoint(camera, background->GetTransform().GetPosition());
    const Engine::Vector2 radius = background->GetSize() * 0.5f;
    // The ring size is in canvas units and the pointer in screen pixels, hence the scale factor.
    // For a ring 200 wide at scale 2, a finger 50 pixels right of the centre gives 50 / (100 * 2)
    // = 0.25.
    _input = (eventData.position - centre) / (radius * canvas->GetScaleFactor());
    // The locked axis is cleared before the length is taken, so movement along it counts neither
    // towards the dead zone nor towards the limit.
    if (_axisOptions == AxisOptions::Horizontal) _input.y = 0.0f;
    if (_axisOptions == AxisOptions::Vertical) _input.x = 0.0f;
    const float magnitude = Engine::Magnitude(_input);
    const Engine::Vector2 normalised = magnitude > kNormaliseEpsilon ? _input / magnitude : Engine::Vector2(0.0f);
    // The magnitude is passed uncapped because DynamicJoystick needs the excess: at 1.5 with a
    // threshold of 1 it moves the ring by half a radius.
    HandleInput(magnitude, normalised, radius, camera);
    if (Engine::UI::RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 /*radius*/,
                           const Engine::Camera* /*camera*/) {
    if (magnitude > _deadZone) {
        // Input past the ring's edge keeps its direction at length 1, so (3, 4) becomes (0.6,
        // 0.8). A length exactly equal to the dead zone counts as inside it.
        if (magnitude > 1.0f) _input = normalised;
    } else {
        _input = Engine::Vector2(0.0f);
    }
}

void Joystick::OnPointerUp(const Engine::UI::PointerEventData& /*eventData*/) {
    _input = Engine::Vector2(0.0f);
    if (Engine::UI::RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(Engine::Vector2(0.0f));
    // Raised after the input is cleared, so a listener that reads the joystick gets zero.
    OnRelease.Raise();
}

float Joystick::Horizontal() const { return _snapX ? SnapFloat(_input.x, AxisOptions::Horizontal) : _input.x; }

float Joystick::Vertical() const { return _snapY ? SnapFloat(_input.y, AxisOptions::Vertical) : _input.y; }

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    // Without this, a resting axis would take the negative sign below.
    if (value == 0.0f) return value;
    const float sign = value > 0.0f ? 1.0f : -1.0f;
    if (_axisOptions != AxisOptions::Both) return sign;
    // The angle is measured from straight up, which splits the circle into eight directions. At 10
    // degrees the horizontal axis gives 0 and the vertical 1; at 45 both give 1, so a snapped
    // diagonal is longer than 1.
    const float angle = UnsignedAngle(_input, {0.0f, 1.0f});
    if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

Engine::Vector2 Joystick::ScreenPointToAnchoredPosition(Engine::Vector2 screenPosition) const {
    const Engine::UI::RectTransform* base = _baseRect.Get();
    const Engine::UI::RectTransform* background = _background.Get();
    if (!base || !background) return Engine::Vector2(0.0f);
    Engine::Vector2 local(0.0f);
    if (!Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screenPosition, EventCamera(),
                                                                              local)) {
        return Engine::Vector2(0.0f);
    }
    const Engine::Vector2 size = base->GetSize();
    // Adding the pivot offset measures the point from the base's lower corner, and subtracting the
    // anchor measures it from the ring's anchor. With width 1000, pivot 0.5 and anchor 0, a local
    // x of -300 becomes -300 - 0 + 500 = 200.
    return local - background->GetAnchorMax() * size + base->GetPivot() * size;
}

void Joystick::SetBackgroundShown(bool shown) {
    if (Engine::UI::RectTransform* background = _background.Get()) background->GetSceneObject().SetActive(shown);
}

} // namespace Infrastructure
