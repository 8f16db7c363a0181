#include "game/player/input/DynamicJoystick.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Infrastructure {

void DynamicJoystick::SetMoveThreshold(float threshold) { _moveThreshold = std::abs(threshold); }

void DynamicJoystick::SetUp() {
    SetMoveThreshold(_moveThreshold);
    FloatingJoystick::SetUp();
}

void DynamicJoystick::HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                                  const Engine::Camera* camera) {
    // This drag's input still measures from where the ring was; the next one from where it went.
    Engine::UI::RectTransform* background = Background();
    if (background && magnitude > _moveThreshold) {
        background->SetAnchoredPosition(background->GetAnchoredPosition() + normalised * (magnitude - _moveThreshold) * radius);
    }
    FloatingJoystick::HandleInput(magnitude, normalised, radius, camera);
}

} // namespace Infrastructure
