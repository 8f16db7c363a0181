#pragma once
// Builds the developer tools over play for developer runs: a small DEV button at the left edge
// that opens the panel (frame counter switch, level picker, hide-all-interface, the debug actions,
// game speed, slow motion and the fake hand), the frame counter, and the fake hand's overlay. It
// is all on one overlay canvas above every window but the advertisement placeholder's.
#include <vector>

namespace Engine {
class SceneObject;
class World;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

namespace UI {
class SceneUI;
}

namespace Infrastructure {
class LevelManagerController;
}

namespace Infrastructure::DevTools {

class DevToolsTemplate {
public:
    static constexpr int kDevToolsOrder = 55;
    static constexpr int kHandOrder = 70;
    static constexpr int kMeatGrant = 100;
    static constexpr int kExperienceGrant = 50;

    struct Parts {
        LevelManagerController* levelManagerController = nullptr;
        UI::SceneUI* sceneUi = nullptr;
        std::vector<Engine::UI::CanvasGroup*> hidableCanvases;   // what the capture switches hide
    };
    // The button is enabled (and so shown) only with `enabled`.
    static Engine::SceneObject& Build(Engine::World& world, const Parts& parts, bool enabled);
};

} // namespace Infrastructure::DevTools
