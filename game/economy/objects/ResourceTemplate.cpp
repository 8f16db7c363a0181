/*
 * Registers and builds the generic resource object: a root with a rigid body and a Resource, and a
 * child that carries the renderer. The overloads without settings pass the defaults on to the
 * others, and the registered builder ends in the same Build as a direct call.
 */
#include "game/economy/objects/ResourceTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Gameplay::Resources {

void ResourceTemplate::RegisterTemplate() { RegisterTemplate(Settings()); }

Engine::SceneObject& ResourceTemplate::Build(Engine::World& world) { return Build(world, Settings()); }

void ResourceTemplate::RegisterTemplate(const Settings& settings) {
    // The settings are captured by value, because the builder runs long after the caller's object
    // may be gone.
    Engine::Templates::Register(std::string(kTemplateName), [settings](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, settings);
    });
}

Engine::SceneObject& ResourceTemplate::Build(Engine::World& world, const Settings& settings) {
    // The Resource's creation call must see its parts wired.
    return world.Construct([&settings](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& body = root.AddComponent<Engine::Rigidbody>();
        body.SetMass(settings.mass);
        body.SetDrag(settings.drag);
        body.SetAngularDrag(settings.angularDrag);
        auto& resource = root.AddComponent<Resource>();
        Engine::SceneObject& model = w.CreateObject(std::string(kModelName), &root.GetTransform());
        auto& renderer = model.AddComponent<Engine::MeshRenderer>();
        resource.SetSettings(settings.resource);
        // The parts need the child's renderer and transform, so they are handed over only after
        // the model exists.
        resource.SetParts({.renderer = &renderer, .model = &model.GetTransform(), .rigidbody = &body, .collider = nullptr});
        return root;
    });
}

} // namespace Gameplay::Resources
