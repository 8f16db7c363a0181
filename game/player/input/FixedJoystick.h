#pragma once
// A joystick whose ring stays where it is authored.
#include "game/player/input/Joystick.h"

namespace Infrastructure {

class FixedJoystick final : public Joystick {};

} // namespace Infrastructure
