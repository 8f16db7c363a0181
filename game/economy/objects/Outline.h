#pragma once
// The highlight that makes a resource object stand out from the ground: an emission tint of the
// renderers on its object and below, in the outline's colour, stronger the wider the outline. The
// renderer has no outline pass; the tint is what stands in for one. Resource::Init adds it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class MeshRenderer;
}

namespace Gameplay::Resources {

enum class OutlineMode {
    VisibleOnly,   // on the parts in view; the tint can do no other
    Always,        // also through what stands in front, once the renderer can draw that
};

class Outline : public Engine::Component {
public:
    static constexpr float kFullTintWidth = 20.0f;   // the width at which the tint is the whole colour

    void Set(OutlineMode mode, float width, Engine::Color color);
    OutlineMode Mode() const { return _mode; }
    float Width() const { return _width; }   // 0 or more
    Engine::Color GetColor() const { return _color; }
    // What is added to the renderers' lit colour.
    Engine::Color Tint() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    void Clear();

    OutlineMode _mode = OutlineMode::VisibleOnly;
    float _width = 2.0f;
    Engine::Color _color = Engine::Color::White;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _tinted;
};

} // namespace Gameplay::Resources
