/*
 * Reads the authored pet tuning into a Settings value and registers two factories for each breed
 * and stage, one for the full pet and one for the captive. RegisterTemplates keeps the tuning and
 * each breed's config in shared pointers that the factories capture, so both outlive the call.
 * When a factory runs, the root is created inside World::Construct, and the parts PetModel makes
 * are wired to the root's components before that call ends. The root itself is never scaled here:
 * the stage's scale goes separately into the capsule, agent radius, smoke offset and model, so a
 * new size that should follow the stage must multiply it in too.
 */
#include "game/pets/templates/PetTemplate.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/pets/Dog.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/HealthBar.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/PetEffects.h"
#include "game/pets/config/PetSettingsConfig.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;
using Engine::SceneObject;
using Engine::Vector3;

// The enum value is the array index, so E's values must run from 0 to N - 1 in the order of the
// entries. readOne changes an entry in place: a breed or stage the object doesn't name keeps what
// the caller had there, and a key that gives no enum value is passed over.
template <typename E, size_t N, typename T, typename ReadOne>
void ReadKeyed(const JsonReader& node, std::string_view name, std::array<T, N>& entries, ReadOne readOne) {
    for (const auto& [key, field] : node.Object(name).Members()) {
        if (const std::optional<E> parsed = Infrastructure::EnumKey<E>(field, key)) {
            readOne(field, entries[static_cast<size_t>(*parsed)]);
        }
    }
}

// Dust kicked up under the paws while the pet is dragged backwards.
Engine::ParticleSettings BrakingSmoke() {
    Engine::ParticleSettings smoke;
    smoke.duration = 1.0f;
    smoke.loop = true;
    smoke.startLifetime = {0.4f, 0.7f};
    smoke.startSpeed = {0.4f, 0.9f};
    smoke.startSize = {0.15f, 0.3f};
    smoke.startColor = {Engine::Color(0.9f, 0.88f, 0.84f, 0.8f), Engine::Color(0.75f, 0.72f, 0.68f, 0.6f)};
    smoke.gravityModifier = -0.05f;
    // World space leaves each puff where it was emitted, so the dust trails behind the moving pet
    // instead of sliding along with it.
    smoke.simulationSpace = Engine::ParticleSimulationSpace::World;
    // At 24 particles a second, each living at most 0.7 seconds, about 17 are alive at once (24 x
    // 0.7 = 16.8), so this cap doesn't cut the stream; a higher rate or lifetime may need a higher
    // cap.
    smoke.maxParticles = 24;
    smoke.rateOverTime = 24.0f;
    smoke.shape = Engine::ParticleShape::Cone;
    smoke.shapeRadius = 0.2f;
    smoke.shapeAngle = 35.0f;
    return smoke;
}

// The prefix brings its own trailing space; only the gap between type and stage is added here.
std::string NameOf(std::string_view prefix, Infrastructure::PetType type, Infrastructure::PetStage stage) {
    return std::string(prefix) + Infrastructure::ToString(type) + " " + Infrastructure::ToString(stage);
}

} // namespace

PetTemplate::Settings PetTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

PetTemplate::Settings PetTemplate::Settings::Read(const JsonReader& reader) {
    namespace Range = Infrastructure::AuthoredRange;
    Settings settings;
    // Each list of allowed names must match the reads that go with it: a field that is read but
    // not listed would be refused as unknown.
    reader.RejectUnknownFields({"agent", "breeds", "stages", "healOffDelay", "hitEffectOffset"});
    const JsonReader agent = reader.Object("agent");
    agent.RejectUnknownFields({"speed", "acceleration", "angularSpeed", "stoppingDistance", "radius"});
    // The 0.01 floors keep speed, acceleration and turn rate above zero, so a file can't author an
    // agent unable to move or turn.
    agent.Read("speed", settings.agent.speed, {0.01, Range::kSpeed.maximum})
        .Read("acceleration", settings.agent.acceleration, {0.01, Range::kAcceleration.maximum})
        .Read("angularSpeed", settings.agent.angularSpeed, {0.01, Range::kAngularSpeed.maximum})
        .Read("stoppingDistance", settings.agent.stoppingDistance, Range::kDistance)
        .Read("radius", settings.agent.radius, Range::kModelSize);
    ReadKeyed<PetType>(reader, "breeds", settings.breeds,
                       [](const JsonReader& field, PetModel::Look& look) { field.Get(look); });
    ReadKeyed<PetStage>(reader, "stages", settings.stages, [](const JsonReader& field, Stage& stage) {
        field.RejectUnknownFields({"scale", "collarColor"});
        field.Read("scale", stage.scale, Range::kScale).Read("collarColor", stage.collarColor);
    });
    reader.Read("healOffDelay", settings.healOffDelay, Range::kSeconds)
        .Read("hitEffectOffset", settings.hitEffectOffset, Range::kOffset);
    return settings;
}

std::string PetTemplate::TemplateName(PetType type, PetStage stage) { return NameOf("Pet ", type, stage); }

std::string PetTemplate::CaptiveTemplateName(PetType type, PetStage stage) { return NameOf("Captive Pet ", type, stage); }

void PetTemplate::RegisterTemplates() {
    auto settings = std::make_shared<const Settings>(Settings::Load());
    for (const auto& breed : Infrastructure::EnumMembers<PetType>()) {
        const std::string path = PetSettingsConfig::PathOf(breed.value);
        // Loaded once per breed and shared by the full pets of all its stages; captives don't use
        // it.
        std::shared_ptr<const PetSettingsConfig> petSettings = PetSettingsConfig::Load(path);
        for (const auto& stage : Infrastructure::EnumMembers<PetStage>()) {
            if (!petSettings->HasStage(stage.value)) {
                throw Engine::AuthoringError(path + ": /stages: missing the stage " + std::string(stage.name));
            }
            // The factories run after these loops have ended, so they capture copies of the enum
            // values and shared pointers, and nothing by reference.
            const PetType type = breed.value;
            const PetStage petStage = stage.value;
            Engine::Templates::Register(TemplateName(type, petStage),
                                        [settings, petSettings, type, petStage](Engine::World& world) -> SceneObject& {
                                            return Build(world, *settings, type, petStage, petSettings);
                                        });
            Engine::Templates::Register(CaptiveTemplateName(type, petStage),
                                        [settings, type, petStage](Engine::World& world) -> SceneObject& {
                                            return BuildCaptive(world, *settings, type, petStage);
                                        });
        }
    }
}

SceneObject& PetTemplate::Build(Engine::World& world, const Settings& settings, PetType type, PetStage stage,
                                std::shared_ptr<const PetSettingsConfig> petSettings) {
    // The pet's creation call must see its parts wired.
    return world.Construct([&](Engine::World& w) -> SceneObject& {
        // The move empties only this call's pointer. The factory's lambda isn't mutable, so it
        // passed a copy and can build more pets from its own.
        return BuildHeld(w, settings, type, stage, std::move(petSettings));
    });
}

SceneObject& PetTemplate::BuildHeld(Engine::World& world, const Settings& settings, PetType type, PetStage stage,
                                    std::shared_ptr<const PetSettingsConfig> petSettings) {
    SceneObject& root = world.CreateObject(TemplateName(type, stage));
    root.SetTag("Pet");
    const float scale = settings.StageOf(stage).scale;
    const PetModel::Look& look = settings.Breed(type);
    // Kinematic: the agent walks it. A trigger: nothing is pushed, and the zones of the owner and the
    // aliens still hear it.
    auto& body = root.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule.SetTrigger(true);
    // Ground to the top of the head. With Look's own default sizes at scale 0.6 this is 0.6 x
    // (0.42 + 0.32 + 0.26) = 0.60, which puts the health bar at 0.95; the bar's 0.35 gap is the
    // same at every stage.
    const float bodyHeight = scale * (look.legLength + look.bodyHeight + look.headSize);
    // Half the body's width plus a fixed margin: 0.5 x 0.6 x 0.30 + 0.05 = 0.14 in the same
    // example.
    capsule.SetRadius(0.5f * scale * look.bodyWidth + 0.05f);
    // A capsule can't be shorter than its two round ends, so a low, wide breed gets at least twice
    // the radius.
    capsule.SetHeight(std::max(bodyHeight, 2.0f * capsule.GetRadius()));
    // Half the height up, so the capsule's bottom rests at the root's origin, where the model's
    // feet stand. Set the height first, as it is read back here.
    capsule.SetCenter(Vector3(0.0f, 0.5f * capsule.GetHeight(), 0.0f));
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    agent.SetSpeed(settings.agent.speed);
    agent.SetAcceleration(settings.agent.acceleration);
    agent.SetAngularSpeed(settings.agent.angularSpeed);
    agent.SetStoppingDistance(settings.agent.stoppingDistance);
    // Only the radius follows the stage; speed, acceleration, turning and stopping distance are
    // the same for a small and a large pet.
    agent.SetRadius(settings.agent.radius * scale);
    auto& health = root.AddComponent<Health>();
    // Shown only while the pet is hurt.
    HealthBar::Build(world, root.GetTransform(), health, Vector3(0.0f, bodyHeight + 0.35f, 0.0f), 0.8f, false);
    auto& petAnimator = root.AddComponent<PetAnimator>();
    auto& effects = root.AddComponent<PetEffects>();
    auto& pet = root.AddComponent<Dog>();

    const PetModel::Parts model =
        PetModel::Build(world, root.GetTransform(), look, scale, settings.StageOf(stage).collarColor);
    petAnimator.SetAnimator(*model.animator);

    SceneObject& smoke = world.CreateObject("SmokeResistance", &root.GetTransform());
    // Forward is +Z, so this sits behind the pet's middle and just above the ground.
    smoke.GetTransform().SetLocalPosition(Vector3(0.0f, 0.05f, -0.3f * scale));
    smoke.AddComponent<Engine::ParticleSystem>().Settings() = BrakingSmoke();
    effects.SetSmokeResistance(smoke);

    Pet::Parts parts;
    parts.animator = &petAnimator;
    parts.ropePoint = model.ropePoint;
    parts.mouth = model.mouth;
    parts.health = &health;
    parts.effects = &effects;
    pet.Setup(parts);
    pet.SetSettings(std::move(petSettings));
    pet.SetType(type);
    pet.SetStage(stage);
    pet.SetHealOffDelay(settings.healOffDelay);
    pet.SetHitEffectOffset(settings.hitEffectOffset);
    return root;
}

SceneObject& PetTemplate::BuildCaptive(Engine::World& world, const Settings& settings, PetType type, PetStage stage) {
    return world.Construct([&](Engine::World& w) -> SceneObject& {
        // The root gets only the animator wrapper: no tag, body, agent, health or Dog, so code
        // that looks for those won't find them on a captive.
        SceneObject& root = w.CreateObject(CaptiveTemplateName(type, stage));
        auto& petAnimator = root.AddComponent<PetAnimator>();
        const PetModel::Parts model = PetModel::Build(w, root.GetTransform(), settings.Breed(type),
                                                      settings.StageOf(stage).scale, settings.StageOf(stage).collarColor);
        petAnimator.SetAnimator(*model.animator);
        return root;
    });
}

} // namespace Gameplay::Characters
