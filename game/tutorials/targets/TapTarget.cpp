/*
 * Turns the target, start and destination into screen points and hands them to the shared pointing
 * hand. The points are computed once in OnStart, so later movement of the target or the camera is
 * not followed. The settings choose one of three gestures, and Clean stops the hand.
 */
#include "game/tutorials/targets/TapTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/camera/CameraProvider.h"
#include "game/tutorials/pointers/HandUI.h"

namespace Gameplay::Tutorials {

void TapTarget::SetDestination(Engine::Transform* destination) {
    _destination = destination ? &destination->GetSceneObject() : nullptr;
}

void TapTarget::SetStartPoint(Engine::Transform* start) { _startPoint = start ? &start->GetSceneObject() : nullptr; }

Engine::Vector2 TapTarget::ScreenPoint(const Engine::Transform* transform, Engine::Vector2 offset) const {
    Engine::Vector2 point(0.0f);
    if (transform) {
        const Engine::Vector3 position = transform->GetPosition();
        const Engine::Camera* camera = Providers::CameraProvider::MainCamera();
        // A world target without a main camera falls through to the branches below, ending at its
        // raw position if it has no rectangle.
        if (_settings.type == TapType::World && camera) {
            point = Engine::Vector2(camera->WorldToScreenPoint(position));
        } else if (const auto* rect = transform->GetSceneObject().GetComponent<Engine::UI::RectTransform>()) {
            // The middle of an interface element, wherever its pivot is: the hand taps the button, not its edge.
            const auto corners = rect->GetWorldCorners();
            // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
            // (300, 260) give (200, 230).
            point = Engine::Vector2((corners[0] + corners[2]) * 0.5f);
        } else {
            point = Engine::Vector2(position);
        }
    }
    const Engine::UI::Canvas* canvas = HandUI::CurrentCanvas();
    // Offsets are in canvas units: an offset of 10 on a canvas scaled by 2 moves the point 20
    // pixels.
    const float scale = canvas ? canvas->GetTransform().GetLossyScale().x : 1.0f;
    return point + offset * scale;
}

void TapTarget::OnStart() {
    TargetBase::OnStart();
    const Engine::Transform* target = TargetTransform();
    const Engine::SceneObject* destination = _destination.Get();
    const Engine::SceneObject* start = _startPoint.Get();
    const Engine::Vector2 origin = ScreenPoint(target, _settings.targetOffset);
    // Dragging takes precedence when both move flags are set. With either end missing no gesture
    // is started, yet the target still completes.
    if (_settings.moveBetweenPoints) {
        if (target && destination) {
            HandUI::TapAndMoveBetweenTargets(origin, ScreenPoint(&destination->GetTransform(), _settings.destinationOffset),
                                             _settings.tapCount);
        }
    } else if (_settings.moveFromStartPoint) {
        HandUI::MoveToTargetAndTap(ScreenPoint(start ? &start->GetTransform() : nullptr, Engine::Vector2(0.0f)), origin,
                                   _settings.tapCount);
    } else {
        HandUI::TapAtTarget(origin, _settings.tapCount);
    }
    Complete();
}

void TapTarget::Clean() { HandUI::Stop(); }

} // namespace Gameplay::Tutorials
