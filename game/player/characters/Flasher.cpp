/*
 * Drives the emission of a set of renderers through a timed rise and fall, with the elapsed time
 * as the only state: DoFlash sets it to zero, Update advances it, and a negative value means idle.
 */
#include "game/player/characters/Flasher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace Gameplay::Characters {

void Flasher::SetRenderers(const std::vector<Engine::MeshRenderer*>& renderers) {
    _renderers.assign(renderers.begin(), renderers.end());
    _startEmissions.assign(_renderers.size(), Engine::Color::Clear);
    _renderersSet = true;
}

void Flasher::Awake() {
    if (_renderersSet) return;
    SetRenderers(GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>(true));
}

void Flasher::DoFlash() {
    for (size_t i = 0; i < _renderers.size(); ++i) {
        _startEmissions[i] = _renderers[i] ? _renderers[i]->GetEmission() : Engine::Color::Clear;
    }
    _elapsed = 0.0f;
}

void Flasher::Update() {
    if (_elapsed < 0.0f) return;
    _elapsed += GetWorld().GetTime().deltaTime;
    Apply(_elapsed);
    if (_elapsed >= 2.0f * _flashDuration) _elapsed = -1.0f;
}

void Flasher::OnDisable() {
    if (_elapsed < 0.0f) return;
    // The end time gives t = 1 in the falling half, so a model disabled in mid-flash is left with
    // clear emission.
    Apply(2.0f * _flashDuration);
    _elapsed = -1.0f;
}

void Flasher::Apply(float elapsed) {
    const bool rising = elapsed < _flashDuration;
    // With a duration of 0.2, elapsed 0.3 is halfway down: (0.3 - 0.2) / 0.2 = 0.5. A zero
    // duration skips the division and goes straight to clear.
    const float t = _flashDuration > 0.0f ? (rising ? elapsed : elapsed - _flashDuration) / _flashDuration : 1.0f;
    for (size_t i = 0; i < _renderers.size(); ++i) {
        if (!_renderers[i]) continue;
        const Engine::Color emission = rising ? Engine::Lerp(_startEmissions[i], _flashColor, t)
                                              : Engine::Lerp(_flashColor, Engine::Color::Clear, t);
        _renderers[i]->SetEmission(emission);
    }
}

} // namespace Gameplay::Characters
