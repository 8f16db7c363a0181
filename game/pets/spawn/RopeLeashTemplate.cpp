/*
 * Turns the leash's tuning into a registered template. Load opens the authored file and Read
 * checks it into a Settings; RegisterTemplate stores those settings in a factory, and Build runs
 * for each leash the world asks for by name. The file is therefore not read again per leash.
 */
#include "game/pets/spawn/RopeLeashTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/pets/spawn/RopeLeash.h"

namespace Gameplay::Characters {

Engine::RopeBlueprint RopeLeashTemplate::Settings::DefaultBlueprint() {
    Engine::RopeBlueprint blueprint;
    blueprint.thickness = 0.025f;
    blueprint.resolution = 5.0f;
    blueprint.pooledParticles = 64;
    return blueprint;
}

RopeLeashTemplate::Settings RopeLeashTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

RopeLeashTemplate::Settings RopeLeashTemplate::Settings::Read(const Engine::JsonReader& reader) {
    // Starts from the member defaults, DefaultBlueprint's included, and the reads below write over
    // them.
    Settings settings;
    // This list and the reads below must name the same fields: a field that is read but not listed
    // here would be rejected as soon as a file used it.
    reader.RejectUnknownFields({"thickness", "resolution", "pooledParticles", "category", "hasCollision",
                                "stretchingScale", "damping", "solverIterations"});
    // Every particle is solved every step, so their number and the solver's passes stay what a phone can run.
    reader.Read("thickness", settings.blueprint.thickness, {0.001, 1.0})
        .Read("resolution", settings.blueprint.resolution, {0.1, 100.0})
        .Read("pooledParticles", settings.blueprint.pooledParticles, {2, 1024})
        .Read("category", settings.category, {0, 15})
        .Read("hasCollision", settings.hasCollision)
        .Read("stretchingScale", settings.stretchingScale, {0.01, 100.0})
        .Read("damping", settings.damping, {0.0, 1.0})
        .Read("solverIterations", settings.solverIterations, {1, 100});
    return settings;
}

void RopeLeashTemplate::RegisterTemplate() { RegisterTemplate(Settings::Load()); }

void RopeLeashTemplate::RegisterTemplate(const Settings& settings) {
    // The settings are captured by value because the factory runs long after this call, when the
    // caller's object may be gone. The name has to match the spawner's leash prefab, "RopeLeash"
    // by default.
    Engine::Templates::Register(std::string(kTemplateName), [settings](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, settings);
    });
}

Engine::SceneObject& RopeLeashTemplate::Build(Engine::World& world, const Settings& settings) {
    return world.Construct([&settings](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& rope = root.AddComponent<Engine::Rope>();
        rope.SetStretchingScale(settings.stretchingScale);
        rope.damping = settings.damping;
        rope.solverIterations = settings.solverIterations;
        auto& start = root.AddComponent<Engine::RopeAttachment>();
        auto& end = root.AddComponent<Engine::RopeAttachment>();
        auto& leash = root.AddComponent<RopeLeash>();
        // Both attachments have the same type, so only their place in this list tells them apart:
        // the rope, the player's end, the pet's end.
        leash.Setup({&rope, &start, &end});
        leash.SetBlueprint(settings.blueprint);
        leash.SetCategory(settings.category);
        leash.SetHasCollision(settings.hasCollision);
        return root;
    });
}

} // namespace Gameplay::Characters
