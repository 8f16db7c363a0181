#pragma once
// Flashes a model when it is hit: the emission of its renderers rises to the flash colour and
// falls back to nothing, each half over the flash duration. A new flash starts from wherever the
// running one has got to.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class MeshRenderer;
}

namespace Gameplay::Characters {

class Flasher : public Engine::Component {
public:
    // A builder's wiring; when never set, every renderer on this object and below it at creation.
    void SetRenderers(const std::vector<Engine::MeshRenderer*>& renderers);
    void SetFlashColor(Engine::Color color) { _flashColor = color; }
    void SetFlashDuration(float seconds) { _flashDuration = seconds; }

    void DoFlash();
    bool IsFlashing() const { return _elapsed >= 0.0f; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float elapsed);

    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderers;
    std::vector<Engine::Color> _startEmissions;   // per renderer, where the running flash began
    Engine::Color _flashColor = Engine::Color::White;
    float _flashDuration = 0.2f;                  // seconds for each half
    float _elapsed = -1.0f;                       // negative while idle
    bool _renderersSet = false;
};

} // namespace Gameplay::Characters
