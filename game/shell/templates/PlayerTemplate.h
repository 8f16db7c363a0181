#pragma once
// The player character template ("Player"): a capsule body on a rigid body that only the movement
// turns, its health, physics movement and camera-relative driver, the pet owner's two zones and
// ground circle, an animator, and a small coloured model (body, head, arms, backpack) posed
// around the feet at the object's origin, and the heap holder with its carried heap (on the back, or
// in front) and the reach that picks up loose resources. Its tuning is assets/config/characters/player.json:
// "character" holds the character data, "body" the template's own values, "heapHolder" the holder's.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/holders/HeapHolderSettings.h"
#include "game/player/characters/CharacterData.h"

namespace Engine {
class AnimatorController;
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Resources {
class ResourceData;
}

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
    static constexpr std::string_view kHeapAnchorName = "HeapAnchor";
    static constexpr std::string_view kCarriedHeapName = "CarriedHeap";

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

    // {"holder": HeapHolderSettings, "heap": Heap::Settings, "catcherRadius", "anchorHeight", "bubbleHeight"}
    struct Carry {
        // The player's holder pays and banks with the balance, and converts caught bodies and coins on pickup.
        Heaps::HeapHolderSettings holder = [] {
            Heaps::HeapHolderSettings values;
            values.globalResourceAccount = true;
            values.convertResources = {Infrastructure::Enums::ResourceType::Alien, Infrastructure::Enums::ResourceType::Money};
            return values;
        }();
        // A caught body's flight into the backpack takes the carried heap's jump.
        Heaps::Heap::Settings heap = [] {
            Heaps::Heap::Settings values;
            values.maxCount = 10;
            values.jumpHeight = 1.5f;
            values.jumpDuration = 0.4f;
            values.convertResourceEndSize = Engine::Vector3(0.2f);
            return values;
        }();
        // The kinds the carried heap's counter lists; loading fills in every kind the holder does not convert.
        std::vector<const Resources::ResourceData*> counted;
        float catcherRadius = 1.0f;   // world units around the character within which loose resources are picked up
        float anchorHeight = 0.55f;   // of the body's height: where the carried heap rests on the back or the hands
        float bubbleHeight = 1.2f;    // world units above the heap's base where its counter floats
    };

    struct Settings {
        std::shared_ptr<const CharacterData> character = CharacterData::Defaults();
        Body body;
        // The pet owner's tuning with the upgrade tables; without it the character leads no pets.
        std::shared_ptr<const PetOwnerConfig> owner;
        Carry heapHolder;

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
