#pragma once
// A world-space canvas that stays turned like the main camera, so a bar or a label floating above an
// object reads flat on the screen whichever way the camera looks (the cage's fill bar, the boss area's
// countdown). Build makes one under a parent; widgets go under its object.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
class World;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace Gameplay::Objects {

class FacingCanvas : public Engine::Component {
public:
    // A canvas of `size` canvas units centred at `localPosition` under `parent`; `worldUnitsPerCanvasUnit`
    // sizes it in the world (0.01: a hundred canvas units a metre, so font sizes read as on screen).
    static Engine::UI::Canvas& Build(Engine::World& world, Engine::Transform& parent, std::string name,
                                     Engine::Vector3 localPosition, Engine::Vector2 size,
                                     float worldUnitsPerCanvasUnit);

    // After the frame's moves, so a label follows the camera's last turn.
    void LateUpdate() override;
};

} // namespace Gameplay::Objects
