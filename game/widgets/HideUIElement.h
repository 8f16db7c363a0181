#pragma once
// Hides an interface element while the interface is switched off for capturing pictures of play (the
// developer tools' capture switch): its canvas group goes clear and its renderer (a picture drawn on a
// mesh in the world) off, for whichever of the two it has; switched on again they come back. The
// switch itself lives here, so every floor's elements can follow it.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class MeshRenderer;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

namespace UI {

class HideUIElement : public Engine::Component {
public:
    // The capture switch: whether the interface is shown, and its changes.
    static bool Shown() { return _shown; }
    static void SetShown(bool shown);
    static inline Engine::Event<bool> OnChangeShow;

    // Before the creation call; without them the ones on the element's own object are taken.
    void SetTargets(Engine::UI::CanvasGroup* canvasGroup, Engine::MeshRenderer* spriteRenderer);

    void Show(bool shown);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline bool _shown = true;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Connection _showChanged;   // while enabled
};

} // namespace UI
