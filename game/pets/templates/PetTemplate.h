#pragma once
// The pet templates: "Pet <Type> <Stage>" for every breed and stage (a Dog on a navigation agent with
// a kinematic trigger body that zones hear, its health, animator wrapper, effects and model) and "Captive Pet <Type> <Stage>" (the same model
// and animator standing still, for cages). Their tuning is assets/config/pets/pet_template.json (the
// agent, each breed's look, each stage's size and collar, the pet's own values), and each breed's
// PetSettingsConfig is "config/pets/<Type>.json"; all of it is read when the templates are
// registered, so a wrong file stops the start and making a pet mid-play never reads a file.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"
#include "game/pets/templates/PetModel.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class PetSettingsConfig;

class PetTemplate {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    static constexpr std::string_view kConfigPath = "config/pets/pet_template.json";
    static constexpr size_t kTypeCount = 3;
    static constexpr size_t kStageCount = 3;

    struct Agent {
        float speed = 4.0f;               // units per second before the owner's MoveSpeed
        float acceleration = 24.0f;       // units per second squared
        float angularSpeed = 540.0f;      // degrees per second
        float stoppingDistance = 0.3f;
        float radius = 0.3f;
    };
    struct Stage {
        float scale = 1.0f;   // of the breed's look
        Engine::Color collarColor = Engine::Color(0.84f, 0.27f, 0.27f);
    };
    struct Settings {
        Agent agent;
        std::array<PetModel::Look, kTypeCount> breeds{PetModel::Look::Default(PetType::GermanShepherd),
                                                      PetModel::Look::Default(PetType::Doberman),
                                                      PetModel::Look::Default(PetType::JackRussellTerrier)};
        std::array<Stage, kStageCount> stages{Stage{0.6f, Engine::Color(0.23f, 0.48f, 0.84f)},
                                              Stage{0.85f, Engine::Color(0.84f, 0.27f, 0.27f)},
                                              Stage{1.1f, Engine::Color(0.91f, 0.73f, 0.14f)}};
        float healOffDelay = 1.5f;                            // seconds
        Engine::Vector3 hitEffectOffset{0.0f, 0.5f, 0.0f};

        const PetModel::Look& Breed(PetType type) const { return breeds[static_cast<size_t>(type)]; }
        const Stage& StageOf(PetStage stage) const { return stages[static_cast<size_t>(stage)]; }

        // Strict: a wrong, unknown or out-of-range field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    static std::string TemplateName(PetType type, PetStage stage);          // "Pet Doberman Ultra"
    static std::string CaptiveTemplateName(PetType type, PetStage stage);   // "Captive Pet Doberman Ultra"

    // Reads the tuning and every breed's settings (each must hold all three stages), then registers
    // every pet and captive template; throws AuthoringError on the first wrong file.
    static void RegisterTemplates();
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings, PetType type, PetStage stage,
                                      std::shared_ptr<const PetSettingsConfig> petSettings);
    static Engine::SceneObject& BuildCaptive(Engine::World& world, const Settings& settings, PetType type,
                                             PetStage stage);

private:
    static Engine::SceneObject& BuildHeld(Engine::World& world, const Settings& settings, PetType type,
                                          PetStage stage, std::shared_ptr<const PetSettingsConfig> petSettings);
};

} // namespace Gameplay::Characters
