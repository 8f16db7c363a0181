/*
 * Reads the player's settings from JSON, reporting bad fields on the reader, and builds the player
 * object from them. Build runs BuildHeld inside the world's Construct call: the root's physics and
 * character components come first, then the model, the zones and the circle, then the wiring
 * between them, the carried heap and, when the settings have an owner config, the pet parts. The
 * later steps find the backpack by name in the model, so the model has to be built before them.
 * One animator controller is shared by all players.
 */
#include "game/shell/templates/PlayerTemplate.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/AlienResource.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/holders/ResourceCatcher.h"
#include "game/pets/AttackRadiusCircle.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/InteractionZone.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/player/characters/Flasher.h"
#include "game/player/characters/Player.h"
#include "game/player/movement/PhysicsMovement.h"
#include "game/player/movement/PlayerMover.h"
#include "game/player/navigation/PlayerGPS.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/shell/templates/CharacterHeapHolderOwner.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;
using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Vector3;

// A misspelt field would silently keep its default.
void RejectUnknown(const JsonReader& node, std::initializer_list<std::string_view> known) {
    // A missing section is accepted and leaves its defaults standing; only members that are
    // present are checked against the list.
    if (!node.Exists()) return;
    for (const auto& [name, field] : node.Members()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) field.Fail("unknown field");
    }
}

// A missing field keeps the default in `value`. The test is written as "not above 0" so that a NaN
// is refused along with zero and negatives, and it is skipped when the reader has already failed.
void ReadPositive(const JsonReader& node, std::string_view name, float& value) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    if (field.Exists() && node.Ok() && !(value > 0.0f)) field.Fail("expected a number above 0");
}

void ReadColor(const JsonReader& node, std::string_view name, Engine::Color& value) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    // The type is tested before the string is taken, because get<std::string>() throws on any
    // other JSON type. A wrong type and an unreadable colour thus end in the same message, and
    // `value` keeps its default.
    const auto color = field.Node()->is_string() ? Engine::Color::FromHex(field.Node()->get<std::string>()) : std::nullopt;
    if (!color) {
        field.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    value = *color;
}

SceneObject& AddPart(Engine::World& world, Engine::Transform& parent, std::string name, PrimitiveShape shape,
                     Vector3 position, Vector3 scale, Engine::Color color, float roll = 0.0f) {
    return Engine::CreatePrimitivePart(world, parent, std::move(name), shape, position, scale, color,
                                       Vector3(0.0f, 0.0f, roll));
}

// Lays the parts out as fractions of the body's radius and height, with the feet at the root's
// origin, so a change of size keeps the proportions. The head, for example, is 0.26 of the height
// across and centred at 0.87, so it spans 0.74 to 1.00 and its top meets the top of the capsule
// collider.
SceneObject& BuildModel(Engine::World& world, Engine::Transform& root, const PlayerTemplate::Body& body) {
    SceneObject& model = world.CreateObject(std::string(PlayerTemplate::kModelName), &root);
    Engine::Transform& parent = model.GetTransform();
    const float r = body.radius;
    const float h = body.height;
    const float torsoRadius = 0.85f * r;
    const float armRadius = 0.25f * r;
    const float armHeight = 0.42f * h;
    AddPart(world, parent, "Torso", PrimitiveShape::Capsule, Vector3(0.0f, 0.38f * h, 0.0f),
            Vector3(2.0f * torsoRadius, 0.36f * h, 2.0f * torsoRadius), body.bodyColor);
    AddPart(world, parent, "Head", PrimitiveShape::Sphere, Vector3(0.0f, 0.87f * h, 0.0f), Vector3(0.26f * h),
            body.headColor);
    // Puts each arm's side against the torso's: a radius of 0.5 gives a torso of 0.425 and an arm
    // of 0.125, so the arms are centred 0.55 to either side. Their rolls are opposite, which keeps
    // the figure symmetrical.
    const float armX = torsoRadius + armRadius;
    AddPart(world, parent, "LeftArm", PrimitiveShape::Capsule, Vector3(-armX, 0.5f * h, 0.0f),
            Vector3(2.0f * armRadius, 0.5f * armHeight, 2.0f * armRadius), body.armColor, -8.0f);
    AddPart(world, parent, "RightArm", PrimitiveShape::Capsule, Vector3(armX, 0.5f * h, 0.0f),
            Vector3(2.0f * armRadius, 0.5f * armHeight, 2.0f * armRadius), body.armColor, 8.0f);
    // Behind the back: forward is +z.
    AddPart(world, parent, "Backpack", PrimitiveShape::Box, Vector3(0.0f, 0.52f * h, -(torsoRadius + 0.35f * r)),
            Vector3(1.3f * r, 0.36f * h, 0.7f * r), body.backpackColor);
    return model;
}

InteractionZone& AddZone(Engine::World& world, Engine::Transform& root, std::string_view name, float radius) {
    SceneObject& zone = world.CreateObject(std::string(name), &root);
    auto& sphere = zone.AddComponent<Engine::SphereCollider>();
    // As a trigger the sphere reports overlaps without pushing anything, so the zone can be far
    // wider than the body and not block movement.
    sphere.SetTrigger(true);
    sphere.SetRadius(radius);
    auto& interaction = zone.AddComponent<InteractionZone>();
    interaction.SetCollider(sphere);
    return interaction;
}

AttackRadiusCircle& AddAttackRadiusCircle(Engine::World& world, Engine::Transform& root, const PlayerTemplate::Body& body) {
    SceneObject& circle = world.CreateObject(std::string(PlayerTemplate::kAttackRadiusCircleName), &root);
    // Just above the ground, so it never flickers with it.
    circle.GetTransform().SetLocalPosition(Vector3(0.0f, 0.02f, 0.0f));
    auto& radiusCircle = circle.AddComponent<AttackRadiusCircle>();
    radiusCircle.SetRadius(body.attackZoneRadius);
    // The disc primitive has radius 0.5; the circle's model has radius 1.
    SceneObject& disc = AddPart(world, circle.GetTransform(), "Disc", PrimitiveShape::Disc, Vector3(0.0f),
                                Vector3(2.0f, 1.0f, 2.0f), body.circleColor);
    disc.GetComponent<Engine::MeshRenderer>()->SetCastsShadow(false);
    radiusCircle.Hide();
    return radiusCircle;
}

// The carried heap rests on an anchor under the model, so it turns with the character; the holder puts it
// on the back or in the hands. Converted resources fly into the backpack.
Heaps::HeapHolder& AddHeapHolder(Engine::World& world, SceneObject& root, SceneObject& model, Player& player,
                                 const PlayerTemplate::Settings& settings) {
    const PlayerTemplate::Carry& carry = settings.heapHolder;
    SceneObject& anchor = world.CreateObject(std::string(PlayerTemplate::kHeapAnchorName), &model.GetTransform());
    // The anchor height is a fraction of the body's height, not a distance: 0.5 on a body 2 high
    // puts the anchor at 1.
    anchor.GetTransform().SetLocalPosition(Vector3(0.0f, carry.anchorHeight * settings.body.height, 0.0f));
    SceneObject& heapObject = world.CreateObject(std::string(PlayerTemplate::kCarriedHeapName), &anchor.GetTransform());
    Heaps::Bubble& bubble = Heaps::Bubble::Build(world, heapObject.GetTransform(), carry.bubbleHeight);
    auto& heap = heapObject.AddComponent<Heaps::Heap>();
    heap.Setup({.bubble = &bubble}, carry.heap);
    // The heap prefers no kind; its counter lists what the character carries, shown once the heap is full.
    Heaps::Requirement carried;
    // Each kind is entered with the heap's whole capacity, not a share of it: a maximum of 10 with
    // three counted kinds gives three entries of 10. With no counted kinds the bubble is given no
    // data at all.
    for (const Resources::ResourceData* kind : carry.counted) carried.Items.push_back({kind, carry.heap.maxCount});
    if (!carried.Items.empty()) bubble.SetData(carried);

    auto& owner = root.AddComponent<CharacterHeapHolderOwner>();
    owner.SetCharacter(player);
    auto& holder = root.AddComponent<Heaps::HeapHolder>();
    Heaps::HeapHolder::Parts parts;
    parts.owner = &owner;
    parts.myHeap = &heap;
    // Found by the name BuildModel gives the part; the pet owner looks it up in the same way.
    // Renaming the part means changing both lookups as well.
    parts.hideResourcePoint = model.GetTransform().Find("Backpack");
    parts.heapAnchor = &anchor.GetTransform();
    holder.Setup(parts, carry.holder);
    Heaps::ResourceCatcher::Build(world, root.GetTransform(), holder, carry.catcherRadius, 0.5f * settings.body.height);
    return holder;
}

} // namespace

PlayerTemplate::Settings PlayerTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

PlayerTemplate::Settings PlayerTemplate::Settings::Read(const JsonReader& reader) {
    Settings settings;
    RejectUnknown(reader, {"character", "body", "heapHolder"});
    // The pet owner's config comes from its own path, not from this reader, so every read of the
    // player's settings also loads that config and the player upgrades.
    settings.owner = PetOwnerConfig::Load(PetOwnerConfig::kPath, std::make_shared<const PlayerUpgrades>(PlayerUpgrades::Load()));
    settings.character = CharacterData::Read(reader.Object("character"));

    const JsonReader body = reader.Object("body");
    RejectUnknown(body, {"radius", "height", "mass", "physicVelocityAnimation", "clampToMaxSpeed", "attackZoneRadius",
                         "aggressionZoneRadius", "bodyColor", "headColor", "armColor", "backpackColor",
                         "circleColor"});
    Body& values = settings.body;
    ReadPositive(body, "radius", values.radius);
    ReadPositive(body, "height", values.height);
    // A capsule needs room for its two round ends: a radius of 0.5 asks for a height of at least
    // 1. The check uses the values after both reads, so a file that raises only the radius can
    // fail against the default height.
    if (values.height < 2.0f * values.radius) body.Field("height").Fail("expected at least twice the radius");
    ReadPositive(body, "mass", values.mass);
    body.Read("physicVelocityAnimation", values.physicVelocityAnimation).Read("clampToMaxSpeed", values.clampToMaxSpeed);
    ReadPositive(body, "attackZoneRadius", values.attackZoneRadius);
    ReadPositive(body, "aggressionZoneRadius", values.aggressionZoneRadius);
    ReadColor(body, "bodyColor", values.bodyColor);
    ReadColor(body, "headColor", values.headColor);
    ReadColor(body, "armColor", values.armColor);
    ReadColor(body, "backpackColor", values.backpackColor);
    ReadColor(body, "circleColor", values.circleColor);

    const JsonReader carry = reader.Object("heapHolder");
    RejectUnknown(carry, {"holder", "heap", "catcherRadius", "anchorHeight", "bubbleHeight"});
    Carry& held = settings.heapHolder;
    held.holder = Heaps::HeapHolderSettings::Read(carry.Object("holder"), held.holder);
    held.heap = Heaps::Heap::Settings::Read(carry.Object("heap"), held.heap);
    // The counted kinds are worked out, not authored: each resource type the holder does not
    // convert. This has to follow the reading of the holder, whose convertResources it searches.
    // The list keeps pointers to the catalogue's entries, which must therefore outlive these
    // settings.
    for (const auto& kind : Infrastructure::EnumMembers<Infrastructure::Enums::ResourceType>()) {
        const auto& converted = held.holder.convertResources;
        if (std::find(converted.begin(), converted.end(), kind.value) != converted.end()) continue;
        held.counted.push_back(&Resources::ResourceCatalogue::Get(kind.value));
    }
    ReadPositive(carry, "catcherRadius", held.catcherRadius);
    ReadPositive(carry, "anchorHeight", held.anchorHeight);
    ReadPositive(carry, "bubbleHeight", held.bubbleHeight);
    return settings;
}

void PlayerTemplate::RegisterTemplate() {
    // The settings are loaded inside the callback, so each player made from the template reads the
    // authored data again and nothing is read at registration.
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> SceneObject& {
        return Build(world, Settings::Load());
    });
}

SceneObject& PlayerTemplate::Build(Engine::World& world, const Settings& settings) {
    // The character's creation call must see its parts wired.
    return world.Construct([&settings](Engine::World& w) -> SceneObject& { return BuildHeld(w, settings); });
}

SceneObject& PlayerTemplate::BuildHeld(Engine::World& world, const Settings& settings) {
    const Body& body = settings.body;
    SceneObject& root = world.CreateObject(std::string(kTemplateName));
    root.SetTag("Player");
    Engine::Transform& transform = root.GetTransform();

    auto& rigidbody = root.AddComponent<Engine::Rigidbody>();
    rigidbody.SetMass(body.mass);
    // Only the movement turns the player: a wall sliding past must not spin it either.
    rigidbody.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    rigidbody.SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    // The movement sets the speed each step; ground friction would only shave it off.
    rigidbody.SetFriction(0.0f);
    auto& capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(body.radius);
    capsule.SetHeight(body.height);
    // Half the height as the centre puts the capsule's bottom on the root's origin: a height of
    // 1.8 is centred at 0.9 and spans 0 to 1.8. The model is laid out from the same origin, so
    // both stand on the ground together.
    capsule.SetCenter(Vector3(0.0f, 0.5f * body.height, 0.0f));
    auto& health = root.AddComponent<Health>();
    auto& movement = root.AddComponent<PhysicsMovement>();
    auto& player = root.AddComponent<Player>();
    auto& mover = root.AddComponent<PlayerMover>();
    auto& characterAnimator = root.AddComponent<CharacterAnimator>();

    SceneObject& model = BuildModel(world, transform, body);
    auto& animator = model.AddComponent<Engine::Animator>();
    animator.SetController(Controller());
    auto& flasher = model.AddComponent<Flasher>();
    // Collected while the model holds only its own parts. The carried heap is added under the
    // model further down, so its renderers stay out of the flash; moving this below AddHeapHolder
    // would draw them in.
    flasher.SetRenderers(model.GetComponentsInChildren<Engine::MeshRenderer>(true));

    InteractionZone& attackZone = AddZone(world, transform, kAttackZoneName, body.attackZoneRadius);
    InteractionZone& aggressionZone = AddZone(world, transform, kAggressionZoneName, body.aggressionZoneRadius);
    AttackRadiusCircle& circle = AddAttackRadiusCircle(world, transform, body);

    movement.SetCharacter(player);
    movement.SetPhysicVelocityAnimation(body.physicVelocityAnimation);
    mover.SetCharacter(player);
    mover.SetClampToMaxSpeed(body.clampToMaxSpeed);
    characterAnimator.SetAnimator(animator);
    CharacterBase::Parts parts;
    parts.model = &model.GetTransform();
    parts.movement = &movement;
    parts.body = &rigidbody;
    parts.collider = &capsule;
    parts.animator = &characterAnimator;
    parts.health = &health;
    parts.flasher = &flasher;
    player.Setup(parts);
    player.InitData(settings.character);

    // Needs the finished model for the anchor and the backpack, and comes before the pet owner,
    // whose callback below captures the holder.
    Heaps::HeapHolder& holder = AddHeapHolder(world, root, model, player, settings);

    // Settings without an owner config give a player with no rope point, navigation guide or pet
    // owner. The zones and the circle are built either way, and the circle then stays hidden as
    // far as this template goes.
    if (settings.owner) {
        SceneObject& ropePoint = world.CreateObject(std::string(kRopePointName), &transform);
        ropePoint.GetTransform().SetLocalPosition(Vector3(0.0f, 0.5f * body.height, 0.0f));
        PetOwner::Parts owner;
        owner.player = &player;
        owner.movement = &movement;
        owner.attackZone = &attackZone;
        owner.aggressionZone = &aggressionZone;
        owner.attackRadiusCircle = &circle;
        owner.ropePoint = &ropePoint.GetTransform();
        owner.backpackModel = model.GetTransform().Find("Backpack");
        auto& gps = root.AddComponent<PlayerGPS>();
        PlayerGPS::Settings gpsSettings;
        gpsSettings.useNavMesh = true;
        gps.Setup({&transform, nullptr}, gpsSettings);
        owner.playerGps = &gps;
        auto& petOwner = root.AddComponent<PetOwner>();
        petOwner.Setup(owner, settings.owner);
        // A caught body goes through the holder's pickup, which converts it on the way into the backpack;
        // one it cannot take completes the catch at once.
        petOwner.SetFallResourceTaker([holder = Engine::Ref<Heaps::HeapHolder>(&holder)](
                                          Resources::AlienResource& caught, std::function<void()> completed) {
            // The callback holds a Ref and resolves it on each call, so a holder destroyed in the
            // meantime reads as null and the catch still completes.
            Heaps::HeapHolder* live = holder.Get();
            // `completed` is passed on without being moved, so it can still be called below when
            // the holder declines. On success this returns at once and leaves the completion to
            // the holder, so it is not run twice.
            if (live && live->GetFallResource(caught, completed)) return;
            if (completed) completed();
        });
    }
    return root;
}

std::shared_ptr<const Engine::AnimatorController> PlayerTemplate::Controller() {
    // Built on the first call and kept for the rest of the run. It is shared as const because
    // every player's animator points at the same one; a change for one player would show in all.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using Engine::AnimatorCondition;
        auto built = std::make_shared<Engine::AnimatorController>("Player");
        built->AddTrigger("Dead");
        for (const char* flag : {"Escape", "Attack", "OnHand", "Armed", "Target", "Salute", "Push", "Boss", "Chop",
                                 "Idle", "PetTaming"}) {
            built->AddBool(flag);
        }
        built->AddInteger("IdleIndex");
        built->AddInteger("IdleCount", 1);
        built->AddFloat("AttackSpeed", 1.0f);
        built->AddFloat("Speed");
        built->AddFloat("Horizontal");
        built->AddFloat("Vertical");
        built->AddState("Idle", Engine::AnimationClip::Looping("Idle", 2.0f));
        built->AddState("Run", Engine::AnimationClip::Looping("Run", 0.6f));
        built->AddState("Dead", Engine::AnimationClip::Once("Dead", 1.2f));
        // Speed alone moves between Idle and Run. Both comparisons use 0.1, so 0.11 starts the
        // run, 0.09 ends it, and exactly 0.1 keeps the present state.
        built->AddTransition("Idle", "Run", {AnimatorCondition::Greater("Speed", 0.1f)}).WithDuration(0.1f);
        built->AddTransition("Run", "Idle", {AnimatorCondition::Less("Speed", 0.1f)}).WithDuration(0.1f);
        // Reachable from any state, and no transition leads out again: the clip plays once and the
        // character stays in Dead.
        built->AddAnyStateTransition("Dead", {AnimatorCondition::If("Dead")});
        return built;
    }();
    return controller;
}

} // namespace Gameplay::Characters
