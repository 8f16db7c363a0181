#pragma once
// The authored end of a level: a round trigger on the ground that wins its level when the level's
// character walks into it. Level layouts place it as the "FinishZone" template, with "radius"
// (world units) and "color" ("#rrggbb" or "#rrggbbaa") as parameters.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class MeshRenderer;
class SphereCollider;
} // namespace Engine

namespace Infrastructure {

class FinishZone : public Engine::Component, public ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "FinishZone";
    static constexpr float kDefaultRadius = 1.5f;
    static constexpr Engine::Color kDefaultColor{0.98f, 0.84f, 0.22f, 0.85f};

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    float GetRadius() const { return _radius; }
    // Before the creation call; the template builder and the level's parameters set these.
    void Setup(float radius, Engine::Color color);

    // "radius" (within AuthoredRange::kRadius) and "color" ("#rrggbb[aa]").
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    float _radius = kDefaultRadius;
    Engine::Color _color = kDefaultColor;
    Engine::Ref<Engine::SphereCollider> _collider;
    Engine::Ref<Engine::MeshRenderer> _renderer;
};

} // namespace Infrastructure
