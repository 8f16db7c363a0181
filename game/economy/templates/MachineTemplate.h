#pragma once
// The machine templates: one per design of "config/economy/machines.json", registered under the design's
// name ("MeatGrinder"). A machine stands on a reserved footprint with its build area in front; once built,
// its inputs stand on its left (each a pile the player fills from the carried heap, or one filled from the
// account through a feed pad in front of it), its product pile on its right, and it smokes and turns its
// drum while it works. Level layouts place a design by name with the building's own parameters
// (UpgradeableObject::ReadLevelParameters):
//   { "template": "MeatGrinder", "id": "grinder", "position": [4, 0, -8], "rotation": [0, 180, 0],
//     "parameters": { "build": { "cost": 8, "resource": "Alien" } } }
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/particles/ParticleSettings.h"
#include "game/economy/buildings/BaseObject.h"
#include "game/economy/machines/ConveyorMachine.h"
#include "game/economy/machines/Machine.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Objects {

class MachineTemplate {
public:
    static constexpr std::string_view kConfigPath = "config/economy/machines.json";

    enum class Kind { Simple, Conveyor };

    struct Input {
        const Resources::ResourceData* resource = nullptr;
        int capacity = 8;
        bool feed = false;   // filled from the account on a pad; otherwise the player fills it from the carried heap
    };
    struct Look {
        Engine::Color body{0.55f, 0.6f, 0.68f, 1.0f};
        Engine::Color trim{0.3f, 0.33f, 0.4f, 1.0f};
        Engine::Color accent{0.95f, 0.6f, 0.2f, 1.0f};
    };
    struct Design {
        std::string name;
        Kind kind = Kind::Simple;
        std::vector<Input> inputs;
        const Resources::ResourceData* product = nullptr;
        int productCapacity = 6;
        bool productSavable = true;
        bool push = false;
        float pushForce = 5.0f;
        Machine::MachineSettings machine;
        ConveyorMachine::BeltSettings belts;
        BaseObject::BuildSettings build;
        Look look;
        // The chimney's smoke while it works; none when empty. LoadDesigns gives every design the white smoke.
        std::optional<Engine::ParticleSettings> workParticle;

        // Strict: {"kind": "Simple" | "Conveyor", "inputs": [{"resource", "capacity", "feed"}, ...] (one or more),
        //  "product": {"resource", "capacity", "savable"}, "push", "pushForce", "processDuration",
        //  "inputInterval", "enterDuration", "exitDuration", "build": {"cost", "resource", "duration"},
        //  "look": {"body", "trim", "accent"}}; "inputs", "product" and "build.resource" are required.
        static Design Read(const Engine::JsonReader& node, std::string name);
    };

    // Every design of the catalogue, in its order; throws AuthoringError on a wrong one.
    static std::vector<Design> LoadDesigns(std::string_view relativePath = kConfigPath);
    static void RegisterTemplates();
    static Engine::SceneObject& Build(Engine::World& world, const Design& design);
};

} // namespace Gameplay::Objects
