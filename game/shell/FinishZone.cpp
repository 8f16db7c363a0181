#include "game/shell/FinishZone.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/shell/Level.h"
#include "game/shell/PlayerSpawner.h"

namespace Infrastructure {

namespace {

// The disc lies just above the ground so it never flickers into it.
constexpr float kDiscHeight = 0.02f;
// The trigger reaches up to the character's middle, so a body standing on the ground is inside.
constexpr float kTriggerLift = 0.5f;

} // namespace

void FinishZone::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

Engine::SceneObject& FinishZone::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& zone = root.AddComponent<FinishZone>();
        auto& collider = root.AddComponent<Engine::SphereCollider>();
        collider.SetTrigger(true);
        zone._collider = collider;
        Engine::SceneObject& disc = w.CreateObject("Disc", &root.GetTransform());
        auto& renderer = disc.AddComponent<Engine::MeshRenderer>();
        renderer.SetCastsShadow(false);
        zone._renderer = renderer;
        return root;
    });
}

void FinishZone::Setup(float radius, Engine::Color color) {
    _radius = radius;
    _color = color;
}

void FinishZone::ReadLevelParameters(const Engine::JsonReader& parameters) {
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"radius", "color"});
    parameters.Read("radius", _radius, AuthoredRange::kRadius).Read("color", _color);
}

void FinishZone::Awake() {
    if (Engine::SphereCollider* collider = _collider.Get()) {
        collider->SetRadius(_radius);
        collider->SetCenter({0.0f, kTriggerLift, 0.0f});
    }
    if (Engine::MeshRenderer* renderer = _renderer.Get()) {
        renderer->SetMesh(GetWorld().System<Engine::RenderSystem>().Primitive(Engine::PrimitiveShape::Disc));
        renderer->SetColor(_color);
        Engine::Transform& disc = renderer->GetTransform();
        disc.SetLocalPosition({0.0f, kDiscHeight, 0.0f});
        disc.SetLocalScale({_radius * 2.0f, 1.0f, _radius * 2.0f});
    }
}

void FinishZone::OnTriggerEnter(Engine::Collider& other) {
    // The character's zones are triggers too; only its body finishes the level.
    if (other.IsTrigger()) return;
    Level* level = GetSceneObject().GetComponentInParent<Level>(true);
    const PlayerSpawner* spawner = level ? level->GetPlayerSpawner() : nullptr;
    const Engine::SceneObject* character = spawner ? spawner->Character() : nullptr;
    if (!character) return;
    const Engine::Rigidbody* body = other.GetAttachedRigidbody();
    const Engine::SceneObject& owner = body ? body->GetSceneObject() : other.GetSceneObject();
    if (&owner == character) level->Win();
}

} // namespace Infrastructure
