#pragma once
// The player character template ("Player"): a capsule body on a rigid body that only the movement
// turns, its health, physics movement and camera-relative driver, the pet owner's two zones and
// ground circle, an animator, and a small coloured model (body, head, arms, backpack) posed
// around the feet at the object's origin. Its tuning is assets/config/characters/player.json:
// "character" holds the character data, "body" the template's own values.
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "game/economy/BackpackFlightTaker.h"
#include "game/player/characters/CharacterData.h"

namespace Engine {
class AnimatorController;
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class PetOwnerConfig;

class PlayerTemplate {
public:
    static constexpr std::string_view kTemplateName = "Player";
    static constexpr std::string_view kConfigPath = "config/characters/player.json";
    // Children that other parts (the pet owner) wire to, by name.
    static constexpr std::string_view kModelName = "Model";
    static constexpr std::string_view kAttackZoneName = "AttackZone";
    static constexpr std::string_view kAggressionZoneName = "AggressionZone";
    static constexpr std::string_view kAttackRadiusCircleName = "AttackRadiusCircle";
    static constexpr std::string_view kRopePointName = "RopePoint";

    struct Body {
        float radius = 0.35f;   // capsule, world units
        float height = 1.7f;    // capsule, ends included; its bottom at the object's origin
        float mass = 1.0f;      // kilograms
        // The run animation and the turning follow the body's real velocity, so a wall stops both.
        bool physicVelocityAnimation = true;
        bool clampToMaxSpeed = true;
        // Until the pet owner sets them from the leash length.
        float attackZoneRadius = 3.0f;
        float aggressionZoneRadius = 4.5f;
        Engine::Color bodyColor{0.22f, 0.47f, 0.85f, 1.0f};
        Engine::Color headColor{0.96f, 0.80f, 0.65f, 1.0f};
        Engine::Color armColor{0.18f, 0.38f, 0.72f, 1.0f};
        Engine::Color backpackColor{0.55f, 0.36f, 0.20f, 1.0f};
        Engine::Color circleColor{1.0f, 1.0f, 1.0f, 0.35f};
    };

    struct Settings {
        std::shared_ptr<const CharacterData> character = CharacterData::Defaults();
        Body body;
        // The pet owner's tuning with the upgrade tables; without it the character leads no pets.
        std::shared_ptr<const PetOwnerConfig> owner;
        // How a caught alien's body flies into the backpack.
        Resources::BackpackFlightTaker::Settings backpackFlight;

        // Strict: a wrong, unknown or out-of-range field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    // The template builds from the authored file each time it is instantiated.
    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);
    // The state machine every player animator plays: idle, run by "Speed", and death by "Dead";
    // it declares every parameter CharacterAnimator sets.
    static std::shared_ptr<const Engine::AnimatorController> Controller();

private:
    static Engine::SceneObject& BuildHeld(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Characters
