/*
 * Builds the home area out of primitives and tells a character's PetOwner when it walks in or out.
 * Build assembles the trigger, the circle and the kennel and wires them through Setup, but leaves
 * them unsized. Setup and ReadLevelParameters merely store the radius; Awake applies it to the
 * circle and the trigger, and PlaceKennel derives the kennel's pose and navigation box from it. A
 * radius changed after Awake therefore does not reach the parts. From then on the
 * CollisionChecker's events lead through OwnerOf to the owner.
 */
#include "game/pets/home/BaseHouse.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/CollisionChecker.h"
#include "game/pets/owner/PetOwner.h"

namespace Gameplay::Characters {

namespace {

using Engine::PrimitiveShape;
using Engine::Vector3;

// The circle lies just above the ground so it never flickers into it.
constexpr float kCircleHeight = 0.02f;
// The ring's band, as a share of the circle's radius of 1, flattened onto the ground.
constexpr float kRingTube = 0.05f;
// Squashes the torus in height, and the circle's scale then multiplies both: at radius 5 the band
// reaches 0.25 to each side of the ring line but 0.0625 above and below it.
constexpr float kRingFlatness = 0.25f;
// The kennel stands just outside the ring, beyond it and to the left (degrees of yaw from +Z), with
// its opening towards the centre: seen from behind the character it shows its door, and it stands
// clear of the straight way forward.
constexpr Vector3 kKennelSize{1.4f, 1.1f, 1.2f};
// Measured from the circle's radius to the kennel's front wall, not to its centre.
constexpr float kKennelGap = 0.4f;
constexpr float kKennelBearing = -35.0f;
constexpr Engine::Color kKennelWall{0.80f, 0.42f, 0.24f, 1.0f};
constexpr Engine::Color kKennelRoof{0.55f, 0.20f, 0.16f, 1.0f};
constexpr Engine::Color kKennelDoor{0.16f, 0.10f, 0.08f, 1.0f};

// The parts are laid out around a root at ground level in the middle of the kennel, so the walls
// sit half their height up. The root gets no pose here; PlaceKennel gives it one.
Engine::SceneObject& BuildKennel(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& kennel = world.CreateObject("Kennel", &parent);
    Engine::Transform& root = kennel.GetTransform();
    const Vector3 size = kKennelSize;
    Engine::CreatePrimitivePart(world, root, "Walls", PrimitiveShape::Box, Vector3(0.0f, size.y * 0.5f, 0.0f), size,
                                kKennelWall);
    // A gable roof: two boards leaning on each other over the walls.
    const float slope = 35.0f;
    // Each board is 1.4 * 0.62 = 0.868 long and centred 0.336 from the middle. Tilted by 35
    // degrees it reaches about 0.356 to either side of its centre, so the two just meet over the
    // middle. The slope, the length and the offset have to change together to keep the ridge
    // closed.
    const Vector3 board(size.x * 0.62f, 0.1f, size.z * 1.15f);
    Engine::CreatePrimitivePart(world, root, "RoofLeft", PrimitiveShape::Box,
                                Vector3(-size.x * 0.24f, size.y + 0.2f, 0.0f), board, kKennelRoof,
                                Vector3(0.0f, 0.0f, slope));
    Engine::CreatePrimitivePart(world, root, "RoofRight", PrimitiveShape::Box,
                                Vector3(size.x * 0.24f, size.y + 0.2f, 0.0f), board, kKennelRoof,
                                Vector3(0.0f, 0.0f, -slope));
    // The opening faces the circle (-Z).
    Engine::CreatePrimitivePart(world, root, "Door", PrimitiveShape::Box,
                                Vector3(0.0f, size.y * 0.35f, -size.z * 0.5f - 0.01f),
                                Vector3(size.x * 0.42f, size.y * 0.62f, 0.04f), kKennelDoor);
    // One box the size of the walls, without the roof. PlaceKennel gives the navigation mesh the
    // same box, so change both together.
    auto& collider = kennel.AddComponent<Engine::BoxCollider>();
    collider.SetCenter(Vector3(0.0f, size.y * 0.5f, 0.0f));
    collider.SetSize(size);
    return kennel;
}

} // namespace

void BaseHouse::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

// BaseHouse is added last, once the parts it refers to exist, and Setup runs inside the Construct
// callback so that the wiring is there when Awake needs it.
Engine::SceneObject& BaseHouse::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        Engine::Transform& transform = root.GetTransform();

        Engine::SceneObject& trigger = w.CreateObject("Trigger", &transform);
        auto& sphere = trigger.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        auto& checker = trigger.AddComponent<Infrastructure::CollisionChecker>();

        Engine::SceneObject& circle = w.CreateObject("Circle", &transform);
        circle.GetTransform().SetLocalPosition(Vector3(0.0f, kCircleHeight, 0.0f));
        // The disc primitive has radius 0.5; the circle's model has radius 1.
        Engine::SceneObject& fill = Engine::CreatePrimitivePart(w, circle.GetTransform(), "Fill", PrimitiveShape::Disc,
                                                                Vector3(0.0f), Vector3(2.0f, 1.0f, 2.0f), kFillColor);
        fill.GetComponent<Engine::MeshRenderer>()->SetCastsShadow(false);
        Engine::SceneObject& ring = w.CreateObject("Ring", &circle.GetTransform());
        ring.GetTransform().SetLocalScale(Vector3(1.0f, kRingFlatness, 1.0f));
        auto& ringRenderer = ring.AddComponent<Engine::MeshRenderer>();
        // Requested under one key for every house, so the mesh has to keep its radius of 1; the
        // size of a particular house comes from the circle's scale.
        ringRenderer.SetMesh(w.System<Engine::RenderSystem>().SharedMesh(
            "BaseHouse.Ring", [] { return Engine::MeshFactory::Torus(1.0f, kRingTube, 64, 6); }));
        ringRenderer.SetColor(kRingColor);
        ringRenderer.SetCastsShadow(false);

        Engine::SceneObject& kennel = BuildKennel(w, transform);
        Parts parts;
        parts.collisionChecker = &checker;
        parts.triggerChecker = &sphere;
        parts.circleVisual = &circle.GetTransform();
        parts.kennel = &kennel.GetTransform();
        // Added empty, because its box depends on the radius and the placement; PlaceKennel fills
        // it in.
        parts.kennelNavigation = &kennel.AddComponent<Engine::NavMeshSource>();
        root.AddComponent<BaseHouse>().Setup(parts);
        return root;
    });
}

void BaseHouse::Setup(const Parts& parts, float radius) {
    _collisionChecker = parts.collisionChecker;
    _triggerChecker = parts.triggerChecker;
    _circleVisual = parts.circleVisual ? &parts.circleVisual->GetSceneObject() : nullptr;
    _kennel = parts.kennel ? &parts.kennel->GetSceneObject() : nullptr;
    _kennelNavigation = parts.kennelNavigation;
    _checkerRadius = radius;
}

// Without parameters the radius given to Setup stays. This has to run before Awake, which passes
// the radius on to the parts.
void BaseHouse::ReadLevelParameters(const Engine::JsonReader& parameters) {
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"radius"});
    parameters.Read("radius", _checkerRadius, Infrastructure::AuthoredRange::kRadius);
}

void BaseHouse::Awake() {
    if (Engine::SceneObject* circle = _circleVisual.Get()) circle->GetTransform().SetLocalScale(Vector3(_checkerRadius));
    if (Engine::SphereCollider* trigger = _triggerChecker.Get()) trigger->SetRadius(_checkerRadius);
    PlaceKennel();
    if (Infrastructure::CollisionChecker* checker = _collisionChecker.Get()) {
        Listen(checker->OnTriggerEnteredEvent, this, &BaseHouse::TriggerEntered);
        Listen(checker->OnTriggerExitEvent, this, &BaseHouse::TriggerExited);
    }
}

void BaseHouse::PlaceKennel() {
    Engine::SceneObject* kennel = _kennel.Get();
    if (!kennel) return;
    Engine::Transform& transform = kennel->GetTransform();
    // One rotation turns both the offset and the kennel, so the door on its -Z side looks back at
    // the centre. For radius 5 the distance is 5 + 0.4 + 0.6 = 6, which puts the kennel at about x
    // = -3.44, z = 4.91.
    const Engine::Quaternion facing = Engine::Euler(Vector3(0.0f, kKennelBearing, 0.0f));
    const float distance = _checkerRadius + kKennelGap + kKennelSize.z * 0.5f;
    transform.SetLocalPositionAndRotation(facing * Vector3(0.0f, 0.0f, distance), facing);
    Engine::NavMeshSource* source = _kennelNavigation.Get();
    if (!source) return;
    // Baked from where the level put the house; it does not move afterwards.
    Engine::NavMeshGeometry& geometry = source->GetGeometry();
    // The box is computed in world space, so the local pose above has to be set first. Clearing
    // keeps a repeated call from adding a second box.
    geometry.Clear();
    geometry.AddBox(transform.TransformPoint(Vector3(0.0f, kKennelSize.y * 0.5f, 0.0f)),
                    kKennelSize * transform.GetLossyScale(), transform.GetRotation());
}

// Null makes both trigger handlers ignore the contact.
PetOwner* BaseHouse::OwnerOf(const Engine::Collider& other) {
    // Only the character's body counts: a trigger of its own would make it arrive twice.
    return other.IsTrigger() ? nullptr : other.GetSceneObject().GetComponent<PetOwner>();
}

void BaseHouse::TriggerEntered(Engine::Collider& other) {
    if (PetOwner* owner = OwnerOf(other)) owner->EnterToBaseHome();
}

void BaseHouse::TriggerExited(Engine::Collider& other) {
    if (PetOwner* owner = OwnerOf(other)) owner->ExitFromBaseHome();
}

} // namespace Gameplay::Characters
