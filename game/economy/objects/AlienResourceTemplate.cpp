/*
 * Turns authored tuning into a registered builder for the alien's body. Settings::Read starts from
 * the defaults and checks each field, RegisterTemplate stores the result inside the builder, and
 * Build makes an object from it when the template is asked for. Reading therefore happens once, at
 * registration, and not for each object built.
 */
#include "game/economy/objects/AlienResourceTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/AlienResource.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

namespace {

void ReadNotNegative(const Engine::JsonReader& node, std::string_view name, float& value) {
    node.Read(name, value);
    // The range is tested only while the reader is still sound, so a value of the wrong type does
    // not get a second complaint. Zero is accepted.
    if (node.Ok() && value < 0.0f) node.Field(name).Fail("expected 0 or more");
}

void ReadOutlineMode(const Engine::JsonReader& node, OutlineMode& mode) {
    const Engine::JsonReader field = node.Field("outlineMode");
    // An absent field leaves the caller's mode as it was; a present one must match a name exactly,
    // including case.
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

void ReadColor(const Engine::JsonReader& node, std::string_view name, Engine::Color& color) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string text;
    field.Get(text);
    // The parsed colour is optional, so the caller's colour is replaced only when the text was
    // understood.
    if (const auto parsed = Engine::Color::FromHex(text)) {
        color = *parsed;
    } else {
        field.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
}

} // namespace

AlienResourceTemplate::Settings AlienResourceTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

AlienResourceTemplate::Settings AlienResourceTemplate::Settings::Read(const Engine::JsonReader& reader) {
    Settings settings;
    // Without this, a misspelt optional field such as "angularDrg" would go unnoticed and the
    // default would stay in force.
    Infrastructure::RejectUnknownFields(reader, {"mass", "drag", "angularDrag", "autoCollider", "enableOutline",
                                                 "outlineMode", "outlineColor", "outlineWidth"});
    reader.Read("mass", settings.mass);
    // Stricter than the drag fields: a mass of exactly 0 is refused too.
    if (reader.Ok() && settings.mass <= 0.0f) reader.Field("mass").Fail("expected more than 0");
    ReadNotNegative(reader, "drag", settings.drag);
    ReadNotNegative(reader, "angularDrag", settings.angularDrag);
    Resource::Settings& resource = settings.resource;
    reader.Read("autoCollider", resource.autoCollider).Read("enableOutline", resource.enableOutline);
    ReadOutlineMode(reader, resource.outlineMode);
    ReadColor(reader, "outlineColor", resource.outlineColor);
    ReadNotNegative(reader, "outlineWidth", resource.outlineWidth);
    return settings;
}

void AlienResourceTemplate::RegisterTemplate() { RegisterTemplate(Settings::Load()); }

void AlienResourceTemplate::RegisterTemplate(const Settings& settings) {
    // The settings are captured by copy because the builder is kept after this call, when the
    // caller's object may be gone.
    Engine::Templates::Register(std::string(kTemplateName), [settings](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, settings);
    });
}

Engine::SceneObject& AlienResourceTemplate::Build(Engine::World& world, const Settings& settings) {
    // The body's creation call must see its parts wired.
    return world.Construct([&settings](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        // Added before the AlienResource so that its address is available for SetParts below.
        auto& body = root.AddComponent<Engine::Rigidbody>();
        body.SetMass(settings.mass);
        body.SetDrag(settings.drag);
        body.SetAngularDrag(settings.angularDrag);
        auto& resource = root.AddComponent<AlienResource>();
        resource.SetSettings(settings.resource);
        // Renderer and model stay null as this root has neither, and the collider is null because
        // it is made later, at Init.
        resource.SetParts({.renderer = nullptr, .model = nullptr, .rigidbody = &body, .collider = nullptr});
        return root;
    });
}

} // namespace Gameplay::Resources
