#pragma once
// The behaviour of a character that stays where it is: every request is ignored.
#include "game/player/movement/MovementBehaviour.h"

namespace Gameplay::Characters {

class NoMovement : public MovementBehaviour {
public:
    void Move(Engine::Vector3 /*input*/) override {}
    void Warp(Engine::Vector3 /*position*/) override {}
    bool IsStopped() const override { return true; }
};

} // namespace Gameplay::Characters
