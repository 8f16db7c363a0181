/*
 * Reads the settings of an alien resource from authored JSON and registers a template that builds
 * the object from them. Load opens the data and Read turns it into Settings; RegisterTemplate
 * stores these in a factory, which calls Build for each new object. The settings are thus fixed at
 * registration, and data changed later has no effect on that factory.
 */
#include "game/economy/objects/AlienResourceTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/AlienResource.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

namespace {

void ReadOutlineMode(const Engine::JsonReader& node, OutlineMode& mode) {
    const Engine::JsonReader field = node.Field("outlineMode");
    // An absent field leaves the mode as the caller had it. The match is exact, so "always" in
    // lower case fails.
    if (!field.Exists()) return;
    std::string text;
    field.Get(text);
    if (text == "VisibleOnly") {
        mode = OutlineMode::VisibleOnly;
    } else if (text == "Always") {
        mode = OutlineMode::Always;
    } else {
        field.Fail("expected \"VisibleOnly\" or \"Always\"");
    }
}

} // namespace

AlienResourceTemplate::Settings AlienResourceTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

AlienResourceTemplate::Settings AlienResourceTemplate::Settings::Read(const Engine::JsonReader& reader) {
    Settings settings;
    namespace Range = Infrastructure::AuthoredRange;
    // Every field read below must also be named in this list, or a file that uses it is rejected.
    reader.RejectUnknownFields({"mass", "drag", "angularDrag", "autoCollider", "enableOutline", "outlineMode",
                                "outlineColor", "outlineWidth"});
    Resource::Settings& resource = settings.resource;
    reader.Read("mass", settings.mass, Range::kMass)
        .Read("drag", settings.drag, Range::kMultiplier)
        .Read("angularDrag", settings.angularDrag, Range::kMultiplier)
        .Read("autoCollider", resource.autoCollider)
        .Read("enableOutline", resource.enableOutline);
    ReadOutlineMode(reader, resource.outlineMode);
    reader.Read("outlineColor", resource.outlineColor).Read("outlineWidth", resource.outlineWidth, {0.0, 100.0});
    return settings;
}

void AlienResourceTemplate::RegisterTemplate() { RegisterTemplate(Settings::Load()); }

void AlienResourceTemplate::RegisterTemplate(const Settings& settings) {
    // The settings are captured by value because the factory outlives this call and the reference
    // passed to it.
    Engine::Templates::Register(std::string(kTemplateName), [settings](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, settings);
    });
}

Engine::SceneObject& AlienResourceTemplate::Build(Engine::World& world, const Settings& settings) {
    // The body's creation call must see its parts wired.
    return world.Construct([&settings](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& body = root.AddComponent<Engine::Rigidbody>();
        body.SetMass(settings.mass);
        body.SetDrag(settings.drag);
        body.SetAngularDrag(settings.angularDrag);
        auto& resource = root.AddComponent<AlienResource>();
        resource.SetSettings(settings.resource);
        // The body is the only part this template creates, so the other three are passed as null.
        resource.SetParts({.renderer = nullptr, .model = nullptr, .rigidbody = &body, .collider = nullptr});
        return root;
    });
}

} // namespace Gameplay::Resources
