#pragma once
// How a variable joystick's ring behaves: fixed where it is authored, shown where a touch goes
// down, or following the finger as well.
namespace Infrastructure {

enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

} // namespace Infrastructure
