#pragma once
// The caught alien's body ("AlienResource"), lent by the pool to the pet owner: a root with the AlienResource
// and a rigid body, and no model of its own, since the alien riding under it is what the player sees. Its
// collider is built from the alien kind's collider mesh at Init. Tuning: assets/config/resources/AlienResource.json.
#include <string_view>

#include "game/economy/objects/Resource.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Resources {

class AlienResourceTemplate {
public:
    static constexpr std::string_view kTemplateName = "AlienResource";
    static constexpr std::string_view kConfigPath = "config/resources/AlienResource.json";

    struct Settings {
        // No outline by default: its tint would fall on the alien's own model.
        Resource::Settings resource{.autoCollider = true, .enableOutline = false};
        float mass = 1.0f;          // kilograms
        float drag = 0.1f;          // so a dropped body comes to rest where it lands
        float angularDrag = 0.5f;

        // Strict: a wrong, unknown or out-of-range field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    // Reads the authored tuning once, now; a fault in it stops the start here. Registering again replaces
    // the builder (and its settings).
    static void RegisterTemplate();
    static void RegisterTemplate(const Settings& settings);
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Resources
