/*
 * Adds the outline's colour as emission to the mesh renderers on its object and below while the
 * component is enabled. Applying first clears the renderers recorded in _tinted, then records the
 * ones found now, so a changed hierarchy is picked up on the next Set or enable.
 */
#include "game/economy/objects/Outline.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Gameplay::Resources {

void Outline::Set(OutlineMode mode, float width, Engine::Color color) {
    _mode = mode;
    _width = std::max(0.0f, width);
    _color = color;
    // While disabled the values are only stored; OnEnable applies them later.
    if (IsActiveAndEnabled()) Apply();
}

Engine::Color Outline::Tint() const {
    // Width 5 of 20 with alpha 1 gives strength 0.25, so white adds 0.25 per channel.
    const float strength = std::clamp(_width / kFullTintWidth, 0.0f, 1.0f) * _color.a;
    return Engine::Color(_color.r * strength, _color.g * strength, _color.b * strength, 1.0f);
}

void Outline::OnEnable() { Apply(); }

void Outline::OnDisable() { Clear(); }

void Outline::Apply() {
    Clear();
    // Inactive parts too: a model switched on later must not come up untinted.
    std::vector<Engine::MeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    const Engine::Color tint = Tint();
    for (Engine::MeshRenderer* renderer : renderers) {
        renderer->SetEmission(tint);
        _tinted.emplace_back(renderer);
    }
}

void Outline::Clear() {
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : _tinted) {
        // A renderer destroyed since it was tinted is skipped.
        if (renderer) renderer->SetEmission(Engine::Color::Clear);
    }
    _tinted.clear();
}

} // namespace Gameplay::Resources
