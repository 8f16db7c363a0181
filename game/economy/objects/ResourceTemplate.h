#pragma once
// The generic resource object ("Resource") that the pool lends out and Init gives a kind: a root with
// the Resource and a rigid body, and a "Model" child whose renderer shows the kind's shape. Its collider
// is built from the kind's collider mesh at Init, and its outline added there too.
#include <string_view>

#include "game/economy/objects/Resource.h"

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Resources {

class ResourceTemplate {
public:
    static constexpr std::string_view kTemplateName = "Resource";
    static constexpr std::string_view kModelName = "Model";

    struct Settings {
        Resource::Settings resource{.autoCollider = true, .enableOutline = true};
        float mass = 1.0f;          // kilograms
        float drag = 0.1f;          // so a pushed-out object comes to rest where it lands
        float angularDrag = 0.5f;
    };

    // Registering again replaces the builder (and its settings).
    static void RegisterTemplate();
    static void RegisterTemplate(const Settings& settings);
    static Engine::SceneObject& Build(Engine::World& world);
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Resources
