/*
 * Builds the finish zone as a template object and wins the level when the character's body enters
 * it. Build creates the trigger, the disc and the marker, and stores references to the first two.
 * Setup and ReadLevelParameters only change the stored radius and color, and Awake then applies
 * them to the collider and the disc, so both must run before it. On contact, OnTriggerEnter finds
 * the zone's level and compares the entering object with that level's character.
 */
#include "game/shell/FinishZone.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/shell/Level.h"
#include "game/shell/PlayerSpawner.h"
#include "game/widgets/LookAtCamera.h"

namespace Infrastructure {

namespace {

// The disc lies just above the ground so it never flickers into it.
constexpr float kDiscHeight = 0.02f;
// The trigger reaches up to the character's middle, so a body standing on the ground is inside.
constexpr float kTriggerLift = 0.5f;

// The marker seen from afar: a flag on a pole beside the disc's middle and a "FINISH" sign over it.
constexpr float kPoleHeight = 2.6f;
constexpr Engine::Color kPoleColor{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Engine::Color kFlagColor{0.92f, 0.22f, 0.20f, 1.0f};
constexpr Engine::Color kSignPlateColor{0.06f, 0.08f, 0.14f, 0.85f};
constexpr Engine::Color kSignTextColor{1.0f, 0.86f, 0.30f, 1.0f};

// Position and scale are local to the parent. The renderer is returned so the caller can adjust it
// further, as the flag does to drop its shadow.
Engine::MeshRenderer& AddPart(Engine::World& world, Engine::Transform& parent, const char* name, Engine::PrimitiveShape shape,
                              Engine::Vector3 position, Engine::Vector3 scale, Engine::Color color) {
    Engine::SceneObject& object = world.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(world.System<Engine::RenderSystem>().Primitive(shape));
    renderer.SetColor(color);
    return renderer;
}

void BuildMarker(Engine::World& world, Engine::Transform& root) {
    Engine::SceneObject& marker = world.CreateObject("Marker", &root);
    Engine::Transform& at = marker.GetTransform();
    // Placed at half its height, 2.6 * 0.5 = 1.3, so a cylinder centered on its origin stands on
    // the ground.
    AddPart(world, at, "Pole", Engine::PrimitiveShape::Cylinder, {0.0f, kPoleHeight * 0.5f, 0.0f},
            {0.12f, kPoleHeight, 0.12f}, kPoleColor);
    // The offset 0.45 is half the flag's width of 0.9, so a centered box starts at the pole's axis
    // and extends to one side. Its center at 2.25 and height of 0.6 put the top at 2.55, just
    // below the pole's 2.6.
    AddPart(world, at, "Flag", Engine::PrimitiveShape::Box, {0.45f, kPoleHeight - 0.35f, 0.0f}, {0.9f, 0.6f, 0.06f},
            kFlagColor).SetCastsShadow(false);
    Engine::UI::Canvas& canvas = UI::LookAtCamera::BuildCanvas(world, &at, "Sign", {0.0f, kPoleHeight + 0.5f, 0.0f},
                                                               {260.0f, 80.0f}, 0.01f);
    Engine::SceneObject& sign = canvas.GetSceneObject();
    auto& plate = sign.AddComponent<Engine::UI::Image>();
    plate.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
    plate.SetType(Engine::UI::ImageType::Sliced);
    plate.SetColor(kSignPlateColor);
    // Neither the plate nor its text is a raycast target, so the sign does not catch touches.
    plate.SetRaycastTarget(false);
    Engine::SceneObject& label = world.CreateObject("Text", &sign.GetTransform());
    Engine::UI::RectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetText("FINISH");
    text.SetFontSize(56);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetColor(kSignTextColor);
    text.SetRaycastTarget(false);
}

} // namespace

void FinishZone::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

Engine::SceneObject& FinishZone::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& zone = root.AddComponent<FinishZone>();
        auto& collider = root.AddComponent<Engine::SphereCollider>();
        collider.SetTrigger(true);
        // Awake reaches the collider and the renderer through these references, not by searching
        // the children by name.
        zone._collider = collider;
        Engine::SceneObject& disc = w.CreateObject("Disc", &root.GetTransform());
        auto& renderer = disc.AddComponent<Engine::MeshRenderer>();
        renderer.SetCastsShadow(false);
        zone._renderer = renderer;
        BuildMarker(w, root.GetTransform());
        return root;
    });
}

void FinishZone::Setup(float radius, Engine::Color color) {
    _radius = radius;
    _color = color;
}

void FinishZone::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // A zone placed without parameters keeps the radius and color it already has.
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"radius", "color"});
    parameters.Read("radius", _radius, AuthoredRange::kRadius).Read("color", _color);
}

void FinishZone::Awake() {
    // Either reference can be empty, as in a zone that was not made by Build; that part is then
    // skipped.
    if (Engine::SphereCollider* collider = _collider.Get()) {
        collider->SetRadius(_radius);
        // With the default radius of 1.5 the sphere spans heights from -1 to 2. At ground level
        // its cross-section is about 1.41 wide from the middle, slightly inside the drawn disc.
        collider->SetCenter({0.0f, kTriggerLift, 0.0f});
    }
    if (Engine::MeshRenderer* renderer = _renderer.Get()) {
        renderer->SetMesh(GetWorld().System<Engine::RenderSystem>().Primitive(Engine::PrimitiveShape::Disc));
        renderer->SetColor(_color);
        Engine::Transform& disc = renderer->GetTransform();
        disc.SetLocalPosition({0.0f, kDiscHeight, 0.0f});
        // The scale is a diameter: a radius of 1.5 gives 3 on x and z, while y stays 1 because the
        // disc is flat.
        disc.SetLocalScale({_radius * 2.0f, 1.0f, _radius * 2.0f});
    }
}

void FinishZone::OnTriggerEnter(Engine::Collider& other) {
    // The character's zones are triggers too; only its body finishes the level.
    if (other.IsTrigger()) return;
    Level* level = GetSceneObject().GetComponentInParent<Level>(true);
    // A missing level, spawner or character ends the call without a win. A character found here
    // also proves that level is not null, which the last line relies on.
    const PlayerSpawner* spawner = level ? level->GetPlayerSpawner() : nullptr;
    const Engine::SceneObject* character = spawner ? spawner->Character() : nullptr;
    if (!character) return;
    const Engine::Rigidbody* body = other.GetAttachedRigidbody();
    // The collider may sit on a child of the character, so the object that owns its rigidbody is
    // the one to compare. Without a rigidbody the collider's own object stands for it.
    const Engine::SceneObject& owner = body ? body->GetSceneObject() : other.GetSceneObject();
    // Compared by address, so another body crossing the zone, such as a pet, does not win the
    // level.
    if (&owner == character) level->Win();
}

} // namespace Infrastructure
