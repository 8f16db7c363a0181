#pragma once
// Which axes of a joystick may be non-zero.
namespace Infrastructure {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

} // namespace Infrastructure
