#pragma once
// The alien templates, one per kind authored in assets/config/aliens/<Kind>.json and registered
// under the file's name ("AlienCoward"): a pooled root with the Alien, its character body (a kinematic
// body walked by a navigation agent, a trigger capsule, health, far zone) and its animator, and a
// model of coloured shapes posed by AlienModelPose whose body is the one loose ragdoll part that
// pets grab. The document holds "character" (the character data), "config" (the alien
// configuration), "alien" (the kind: "alienType", "bloodOffset", "bloodDelay") and "body" (sizes,
// colours and the agent's acceleration).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/aliens/AlienConfig.h"
#include "game/aliens/AlienType.h"

namespace Engine {
class AnimatorController;
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class AlienTemplate {
public:
    static constexpr std::string_view kConfigFolder = "config/aliens";
    // Children that other parts (the pets' mouths, the tests) look for by name.
    static constexpr std::string_view kModelName = "Model";
    static constexpr std::string_view kTorsoName = "Torso";   // the grab body
    static constexpr std::string_view kFarZoneName = "FarZone";

    // The look of a kind; world units and colours. Zero lengths leave those parts out.
    struct Body {
        float height = 1.0f;          // feet to the top of the body, antennae aside
        float width = 0.8f;           // across the body
        float legLength = 0.25f;
        float armLength = 0.35f;
        float armThickness = 0.12f;
        float fistSize = 0.0f;
        float antennaLength = 0.35f;
        float hornLength = 0.0f;
        float eyeSize = 0.22f;
        float mass = 1.0f;            // kilograms of the fallen body
        float acceleration = 20.0f;   // of the agent, metres per second squared
        Engine::Color bodyColor{0.42f, 0.78f, 0.30f, 1.0f};
        Engine::Color bellyColor{0.70f, 0.92f, 0.52f, 1.0f};
        Engine::Color limbColor{0.30f, 0.62f, 0.22f, 1.0f};
        Engine::Color eyeColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color pupilColor{0.08f, 0.08f, 0.10f, 1.0f};
        Engine::Color antennaColor{0.98f, 0.86f, 0.25f, 1.0f};
        Engine::Color hornColor{0.95f, 0.92f, 0.82f, 1.0f};
    };

    struct Settings {
        std::shared_ptr<const AlienConfig> config = AlienConfig::Defaults();
        AlienType alienType = AlienType::Coward;
        Engine::Vector3 bloodOffset{0.0f, 1.0f, 0.0f};
        float bloodDelay = 0.1f;   // seconds
        Body body;

        // Strict: a wrong, unknown or out-of-range field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    // Every kind in the configuration folder, in name order; returns the template names. The documents
    // are read here, so wrong data stops the start, and every alien of a kind shares one configuration.
    static std::vector<std::string> RegisterTemplates();
    static void RegisterTemplate(std::string name, Settings settings);
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);
    // The state machine every alien animator plays: "Idle"; "Walk" while "Speed" is above 0.1;
    // "Panic" while "Panic" is set; "Strike0".."Strike2" on "OnHit" by "HitVariant", each firing "Hit"
    // at its impact; "Dead" on "Dead". It declares every parameter the alien animator sets.
    static std::shared_ptr<const Engine::AnimatorController> Controller();

    static constexpr float kStrikeLength = 0.7f;   // seconds of a strike clip

private:
    static Engine::SceneObject& BuildHeld(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Characters
