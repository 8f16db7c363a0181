#pragma once
// The "PetCage" template: a wooden floor with a square of upright bars and a barred roof, every bar a
// body of its own that bursts apart when the cage opens, the solid collider that keeps the player out on
// an object of its own, the trigger the player stands in (marked by a faint disc on the ground), the point
// the captive stands on, and the fill bar floating above. Its tuning is assets/config/pets/pet_cage.json,
// read when the template is registered.
#include <string_view>

#include "engine/math/Color.h"
#include "game/pets/cages/PetCage.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class PetCageTemplate {
public:
    static constexpr std::string_view kTemplateName = "PetCage";
    static constexpr std::string_view kConfigPath = "config/pets/pet_cage.json";

    // The cage's look, world units.
    struct Look {
        float width = 1.6f;          // the square of bars, outside to outside
        float height = 1.5f;         // from the floor to the roof
        int barsPerSide = 5;         // corners included
        float barThickness = 0.07f;
        Engine::Color floorColor{0.42f, 0.29f, 0.18f, 1.0f};
        Engine::Color barColor{0.62f, 0.65f, 0.70f, 1.0f};
        Engine::Color zoneColor{1.0f, 1.0f, 1.0f, 0.22f};
        Engine::Color barBackColor{0.0f, 0.0f, 0.0f, 0.55f};
        Engine::Color barFillColor{0.40f, 0.86f, 0.32f, 1.0f};
    };
    struct Settings {
        PetCage::Settings cage;
        float triggerRadius = 1.8f;   // world units around the cage's centre
        Look look;

        // Strict: a wrong, unknown or out-of-range field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Characters
