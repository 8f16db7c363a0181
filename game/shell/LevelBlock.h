#pragma once
// A box of static level geometry: the ground slab (its top at its origin) or an obstacle (standing
// on its origin). It sizes its mesh, its static collider and the triangles the navigation mesh is
// baked from; the ground's top is walkable, an obstacle is solid. Level layouts give it "size"
// ([x, y, z] world units) and "color" ("#rrggbb") as the "Ground" and "Obstacle" templates.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
class NavMeshSource;
} // namespace Engine

namespace Infrastructure {

class LevelBlock : public Engine::Component, public ILevelParameters {
public:
    enum class Kind { Ground, Obstacle };

    static constexpr std::string_view kGroundTemplate = "Ground";
    static constexpr std::string_view kObstacleTemplate = "Obstacle";
    static constexpr Engine::Vector3 kGroundSize{40.0f, 0.5f, 40.0f};
    static constexpr Engine::Color kGroundColor{0.56f, 0.71f, 0.42f, 1.0f};
    static constexpr Engine::Vector3 kObstacleSize{1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color kObstacleColor{0.74f, 0.55f, 0.38f, 1.0f};

    static void RegisterTemplates();
    static Engine::SceneObject& Build(Engine::World& world, Kind kind);

    Kind GetKind() const { return _kind; }
    Engine::Vector3 GetSize() const { return _size; }
    Engine::Color GetColor() const { return _color; }
    // Before the creation call; the template builder and the level's parameters set these.
    void Setup(Kind kind, Engine::Vector3 size, Engine::Color color);

    // "size" ([x, y, z], each within AuthoredRange::kLevelSize) and "color" ("#rrggbb[aa]").
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Awake() override;

private:
    Engine::Vector3 LocalCenter() const;

    Kind _kind = Kind::Obstacle;
    Engine::Vector3 _size = kObstacleSize;
    Engine::Color _color = kObstacleColor;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::NavMeshSource> _navigationSource;
};

} // namespace Infrastructure
