#include "game/shell/LevelBlock.h"

#include <array>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Infrastructure {

void LevelBlock::RegisterTemplates() {
    Engine::Templates::Register(std::string(kGroundTemplate),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world, Kind::Ground); });
    Engine::Templates::Register(std::string(kObstacleTemplate),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world, Kind::Obstacle); });
}

namespace {

constexpr float kBackdropSize = 400.0f;    // world units: past the far edge of every camera view
constexpr float kBackdropDrop = 0.08f;     // below the ground's top, so the playable ground stands out
constexpr Engine::Color kBackdropColor{0.43f, 0.58f, 0.35f, 1.0f};

// The land beyond the level's ground: without it the screen shows empty sky under the horizon near
// the level's edges. It is only seen: no collider, no navigation, no shadow of its own.
void AddBackdrop(Engine::World& world, Engine::Transform& ground) {
    Engine::SceneObject& backdrop =
        Engine::CreatePrimitivePart(world, ground, "Backdrop", Engine::PrimitiveShape::Plane,
                                    Engine::Vector3(0.0f, -kBackdropDrop, 0.0f),
                                    Engine::Vector3(kBackdropSize, 1.0f, kBackdropSize), kBackdropColor);
    backdrop.GetComponent<Engine::MeshRenderer>()->SetCastsShadow(false);
}

} // namespace

Engine::SceneObject& LevelBlock::Build(Engine::World& world, Kind kind) {
    return world.Construct([kind](Engine::World& w) -> Engine::SceneObject& {
        const bool ground = kind == Kind::Ground;
        Engine::SceneObject& root = w.CreateObject(std::string(ground ? kGroundTemplate : kObstacleTemplate));
        Engine::SceneObject& visual = w.CreateObject("Mesh", &root.GetTransform());
        auto& renderer = visual.AddComponent<Engine::MeshRenderer>();
        // The ground receives the blob shadows; it must not cast one over itself.
        renderer.SetCastsShadow(!ground);
        auto& block = root.AddComponent<LevelBlock>();
        block._renderer = renderer;
        block._collider = root.AddComponent<Engine::BoxCollider>();
        block._navigationSource = root.AddComponent<Engine::NavMeshSource>();
        block.Setup(kind, ground ? kGroundSize : kObstacleSize, ground ? kGroundColor : kObstacleColor);
        if (ground) AddBackdrop(w, root.GetTransform());
        return root;
    });
}

void LevelBlock::Setup(Kind kind, Engine::Vector3 size, Engine::Color color) {
    _kind = kind;
    _size = size;
    _color = color;
}

void LevelBlock::ReadLevelParameters(const Engine::JsonReader& parameters) {
    parameters.RejectUnknownFields({"size", "color"});
    parameters.Read("size", _size, AuthoredRange::kLevelSize).Read("color", _color);
}

Engine::Vector3 LevelBlock::LocalCenter() const {
    // A ground 0.5 high gets its centre at y -0.25 and spans -0.5 to 0; an obstacle 1 high gets
    // 0.5 and spans 0 to 1.
    return {0.0f, _kind == Kind::Ground ? -_size.y * 0.5f : _size.y * 0.5f, 0.0f};
}

void LevelBlock::Awake() {
    const Engine::Vector3 center = LocalCenter();
    if (Engine::MeshRenderer* renderer = _renderer.Get()) {
        auto& rendering = GetWorld().System<Engine::RenderSystem>();
        renderer->SetColor(_color);
        renderer->GetTransform().SetLocalPosition(center);
        if (_kind == Kind::Ground) {
            // Built at its size: a unit box stretched to a wide floor gets normals so long that
            // the lighting's reduced precision loses them, and the floor turns dark.
            const Engine::Vector3 size = _size;
            const std::string key = "LevelBlock.Ground " + std::to_string(size.x) + " " + std::to_string(size.y) + " " +
                                    std::to_string(size.z);
            renderer->SetMesh(rendering.SharedMesh(key, [size] { return Engine::MeshFactory::Box(size); }));
        } else {
            renderer->SetMesh(rendering.Primitive(Engine::PrimitiveShape::Box));
            renderer->GetTransform().SetLocalScale(_size);
        }
    }
    if (Engine::BoxCollider* collider = _collider.Get()) {
        collider->SetCenter(center);
        collider->SetSize(_size);
    }
    Engine::NavMeshSource* source = _navigationSource.Get();
    if (!source) return;
    // Baked from where the level put the block; static geometry does not move afterwards.
    const Engine::Transform& transform = GetTransform();
    const Engine::Vector3 worldSize = _size * transform.GetLossyScale();
    Engine::NavMeshGeometry& geometry = source->GetGeometry();
    geometry.Clear();
    if (_kind == Kind::Ground) {
        geometry.AddGround(transform.GetPosition(), {worldSize.x, worldSize.z});
    } else {
        geometry.AddBox(transform.TransformPoint(center), worldSize, transform.GetRotation());
    }
}

} // namespace Infrastructure
