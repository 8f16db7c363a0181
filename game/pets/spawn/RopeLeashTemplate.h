#pragma once
// The leash template ("RopeLeash"): a rope with its two end attachments and the RopeLeash that
// builds it between the player and a pet. Its tuning is assets/config/pets/rope_leash.json (the
// blueprint's thickness, resolution and particle count, the collision category, whether the rope
// collides, its stretching scale and simulation), read once when the template is registered.
#include <string_view>

#include "engine/rope/RopeBlueprint.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class RopeLeashTemplate {
public:
    static constexpr std::string_view kTemplateName = "RopeLeash";
    static constexpr std::string_view kConfigPath = "config/pets/rope_leash.json";

    struct Settings {
        Engine::RopeBlueprint blueprint = DefaultBlueprint();
        int category = 1;            // 0..15
        bool hasCollision = true;
        float stretchingScale = 1.0f;   // the rope's resting length per built length
        float damping = 0.05f;          // share of velocity lost per step, 0..1
        int solverIterations = 12;

        static Engine::RopeBlueprint DefaultBlueprint();
        // Strict: a wrong, unknown or out-of-range field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    static void RegisterTemplate();
    static void RegisterTemplate(const Settings& settings);
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Characters
