#pragma once
// Keeps a world-space label or bar turned like the main camera, so it reads flat on the screen
// whichever way the camera looks (a cage's fill bar, a boss area's countdown, an experience
// pop-up); with yOnly it turns about the vertical only. It finds the camera on its first late call.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Camera;
class Transform;
class World;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace UI {

class LookAtCamera : public Engine::Component {
public:
    // A world-space canvas of `size` canvas units centred at `localPosition` under `parent`, turned to the
    // camera; `worldUnitsPerCanvasUnit` sizes it in the world (0.01: a hundred canvas units a metre, so
    // font sizes read as on screen). Widgets go under its object.
    static Engine::UI::Canvas& BuildCanvas(Engine::World& world, Engine::Transform* parent, std::string name,
                                           Engine::Vector3 localPosition, Engine::Vector2 size,
                                           float worldUnitsPerCanvasUnit);

    void SetYOnly(bool yOnly) { _yOnly = yOnly; }
    bool YOnly() const { return _yOnly; }

    // After the frame's moves, so a label follows the camera's last turn.
    void LateUpdate() override;

private:
    bool _yOnly = false;
    Engine::Ref<Engine::Camera> _mainCamera;
};

} // namespace UI
