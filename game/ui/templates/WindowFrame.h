#pragma once
// The frame every pop-up window is built in: a full-screen object under the windows' canvas with its
// own canvas group (starting invisible), a dimmer that keeps touches from the play behind, a centred
// panel with a title, and a close button at the panel's corner.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
namespace UI {
class CanvasGroup;
class Text;
} // namespace UI
} // namespace Engine

namespace UI::Buttons {
class MyButton;
}

namespace UI::Build {

struct WindowFrame {
    Engine::SceneObject* root = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::UI::Text* title = nullptr;
    Buttons::MyButton* closeButton = nullptr;   // null when not asked for
};

// `panelSize` in canvas units; the title sits at the panel's top. The window's parent is the
// windows' canvas (or any full-screen rectangle); null puts it at the scene's root.
WindowFrame BuildWindowFrame(Engine::World& world, std::string name, Engine::Transform* parent,
                             std::string_view title, Engine::Vector2 panelSize, bool closeButton = true);

} // namespace UI::Build
