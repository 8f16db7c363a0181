/*
 * Turns the JSON files of the config folder into alien templates and builds an alien from one of
 * them on demand. RegisterTemplates reads each file once into Settings and registers a builder
 * that keeps them. Each run of that builder goes through Build to BuildHeld, which puts the
 * gameplay components on a root object, has BuildModel make the visible body below it, and then
 * wires the two together. The aliens share one animator controller, while the sizes, colours and
 * speeds come from their settings.
 */
#include "game/aliens/templates/AlienTemplate.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "game/aliens/Alien.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/AlienLayers.h"
#include "game/aliens/templates/AlienModelPose.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/economy/views/AlienResourceView.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/HealthBar.h"
#include "game/player/characters/InteractionZone.h"
#include "game/player/characters/Flasher.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "game/player/characters/Ragdoll.h"
#include "game/player/movement/NavMeshAgentMovement.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;
using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

// World units between the top of the head and the label saying what the alien pays.
constexpr float kCostLabelLift = 0.35f;
// The lifts add up from the top of the head: a body 1.8 high has its cost label at 2.15 and its
// health bar at 2.55.
constexpr float kHealthBarLift = 0.4f;    // over the cost label
constexpr float kHealthBarWidth = 1.0f;

SceneObject& AddShape(Engine::World& world, Transform& parent, std::string name, PrimitiveShape shape, Vector3 position,
                      Vector3 scale, Engine::Color color, Engine::Vector3 degrees = Vector3(0.0f)) {
    return Engine::CreatePrimitivePart(world, parent, std::move(name), shape, position, scale, color, degrees);
}

// An unscaled joint the pose turns; its shapes hang below it, so scaling them never skews the joint.
Transform& AddPivot(Engine::World& world, Transform& parent, std::string name, Vector3 position, Vector3 degrees = Vector3(0.0f)) {
    Transform& pivot = world.CreateObject(std::move(name), &parent).GetTransform();
    pivot.SetLocalPositionAndRotation(position, Engine::Euler(degrees));
    return pivot;
}

// Carries what BuildModel made and BuildHeld still has to wire. The pointers do not own anything,
// and a limb that the body lacks stays null.
struct BuiltModel {
    SceneObject* model = nullptr;
    Engine::Rigidbody* torsoBody = nullptr;
    Engine::Collider* torsoCollider = nullptr;
    Resources::AlienResourceView* costLabel = nullptr;
    AlienModelPose::Limbs limbs;
};

// Feet at the origin, facing +z: a squat round body on two short legs, big eyes in front, arms on the
// sides, antennae (and horns) on top.
BuiltModel BuildModel(Engine::World& world, Transform& root, const AlienTemplate::Body& body) {
    BuiltModel built;
    SceneObject& model = world.CreateObject(std::string(AlienTemplate::kModelName), &root);
    built.model = &model;
    // What catching it pays, over its head. First under the model: a parked alien puts its limbs back
    // after it, in the order they were built.
    built.costLabel = &Resources::AlienResourceView::Build(world, model.GetTransform(), body.height + kCostLabelLift);
    const float w = body.width;
    // Settings only demand legs shorter than the height, which could leave a paper-thin torso. The
    // floor prevents that: height 1.8 with legs of 0.5 gives 1.3, while height 1.0 with legs of
    // 0.9 gives 0.2 instead of 0.1, so that alien ends up slightly taller than its height.
    const float bodyHeight = std::max(body.height - body.legLength, 0.2f);
    const float depth = 0.85f * w;

    // The torso's joint is at its middle, so half its height is added to the legs: 0.5 + 0.65 =
    // 1.15 for a body 1.8 high with legs of 0.5. The positions of the parts below are measured
    // from that middle.
    Transform& torso = AddPivot(world, model.GetTransform(), std::string(AlienTemplate::kTorsoName),
                                Vector3(0.0f, body.legLength + 0.5f * bodyHeight, 0.0f));
    torso.GetSceneObject().SetLayer(AlienLayers::kAlien);
    auto& torsoBody = torso.GetSceneObject().AddComponent<Engine::Rigidbody>();
    torsoBody.SetMass(body.mass);
    // Kinematic, without gravity and with its collider off, the torso simply follows the pose
    // while the alien lives. BuildHeld hands the body and the collider to the ragdoll.
    torsoBody.SetKinematic(true);
    torsoBody.SetUseGravity(false);
    torsoBody.SetDrag(0.3f);
    torsoBody.SetAngularDrag(1.5f);
    // A box, not a sphere: the fallen body must come to rest instead of rolling away.
    auto& torsoCollider = torso.GetSceneObject().AddComponent<Engine::BoxCollider>();
    torsoCollider.SetSize(Vector3(0.9f * w, bodyHeight, 0.8f * depth));
    torsoCollider.SetEnabled(false);
    built.torsoBody = &torsoBody;
    built.torsoCollider = &torsoCollider;
    built.limbs.torso = &torso;

    AddShape(world, torso, "Body", PrimitiveShape::Sphere, Vector3(0.0f), Vector3(w, bodyHeight, depth), body.bodyColor);
    AddShape(world, torso, "Belly", PrimitiveShape::Sphere, Vector3(0.0f, -0.12f * bodyHeight, 0.22f * depth),
             Vector3(0.62f * w, 0.55f * bodyHeight, 0.6f * depth), body.bellyColor);
    // One pass builds the left side and one the right. Multiplying x by `side` mirrors a part, and
    // sideways tilts take `-side` so that they lean outwards on both sides. With width 1 the arms
    // sit at x = -0.46 and 0.46.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string prefix = side < 0.0f ? "Left" : "Right";
        const float eye = body.eyeSize;
        // The eye is pulled back by a fifth of its own size, so a larger eye sinks deeper into the
        // body instead of standing off it.
        SceneObject& eyeball = AddShape(world, torso, prefix + "Eye", PrimitiveShape::Sphere,
                                        Vector3(side * 0.2f * w, 0.2f * bodyHeight, 0.42f * depth - 0.2f * eye),
                                        Vector3(eye), body.eyeColor);
        // Children of a uniformly scaled eye: positions in eye units.
        AddShape(world, eyeball.GetTransform(), "Pupil", PrimitiveShape::Sphere, Vector3(0.0f, 0.02f, 0.36f),
                 Vector3(0.45f), body.pupilColor);

        // The shoulder lies at 0.46 of the width, just inside the body's edge at 0.5, so no gap
        // shows when the arm swings.
        Transform& arm = AddPivot(world, torso, prefix + "Arm", Vector3(side * 0.46f * w, 0.02f * bodyHeight, 0.0f));
        // The capsule shape is two units tall, hence half the length as its scale: an arm of 0.6
        // gets 0.3. The shape hangs half a length below the shoulder, so turning the joint swings
        // the whole arm. An arm shorter than it is thick is drawn as tall as its thickness, which
        // keeps the capsule from being squashed.
        AddShape(world, arm, "Upper", PrimitiveShape::Capsule, Vector3(0.0f, -0.5f * body.armLength, 0.0f),
                 Vector3(body.armThickness, 0.5f * std::max(body.armLength, body.armThickness), body.armThickness),
                 body.limbColor);
        if (body.fistSize > 0.0f) {
            AddShape(world, arm, "Fist", PrimitiveShape::Sphere, Vector3(0.0f, -body.armLength, 0.0f), Vector3(body.fistSize),
                     body.limbColor);
        }
        (side < 0.0f ? built.limbs.leftArm : built.limbs.rightArm) = &arm;

        const float legThickness = 0.22f * w;
        Transform& leg = AddPivot(world, torso, prefix + "Leg", Vector3(side * 0.22f * w, -0.4f * bodyHeight, 0.0f));
        // The hip sits a tenth of the body height above the body's underside, and the leg must
        // cover that stretch too. With legs of 0.5 and a body of 1.3 the hip is at 1.15 - 0.52 =
        // 0.63, and the reach is 0.5 + 0.13 = 0.63, exactly down to the ground.
        const float legReach = body.legLength + 0.1f * bodyHeight;
        AddShape(world, leg, "Shin", PrimitiveShape::Capsule, Vector3(0.0f, -0.5f * legReach, 0.0f),
                 Vector3(legThickness, 0.5f * std::max(legReach, legThickness), legThickness), body.limbColor);
        // The foot is 0.6 of the leg's thickness tall and its centre is raised by half of that, so
        // the sole touches the ground. The shift along z makes the toes point forwards.
        AddShape(world, leg, "Foot", PrimitiveShape::Sphere, Vector3(0.0f, -legReach + 0.3f * legThickness, 0.25f * legThickness),
                 Vector3(1.3f * legThickness, 0.6f * legThickness, 1.8f * legThickness), body.limbColor);
        (side < 0.0f ? built.limbs.leftLeg : built.limbs.rightLeg) = &leg;

        // With length 0 neither the joint nor its shapes exist, and the pose gets null antennae,
        // which its limbs allow for.
        if (body.antennaLength > 0.0f) {
            Transform& antenna = AddPivot(world, torso, prefix + "Antenna",
                                          Vector3(side * 0.18f * w, 0.45f * bodyHeight, -0.05f * depth),
                                          Vector3(-10.0f, 0.0f, -side * 18.0f));
            AddShape(world, antenna, "Stalk", PrimitiveShape::Cylinder, Vector3(0.0f, 0.5f * body.antennaLength, 0.0f),
                     Vector3(0.05f, 0.5f * body.antennaLength, 0.05f), body.limbColor);
            AddShape(world, antenna, "Tip", PrimitiveShape::Sphere, Vector3(0.0f, body.antennaLength, 0.0f), Vector3(0.12f),
                     body.antennaColor);
            (side < 0.0f ? built.limbs.leftAntenna : built.limbs.rightAntenna) = &antenna;
        }
        // Horns are not among the limbs the pose moves, so they need no joint: they hang straight
        // from the torso and carry their own outward tilt.
        if (body.hornLength > 0.0f) {
            AddShape(world, torso, prefix + "Horn", PrimitiveShape::Cone,
                     Vector3(side * 0.3f * w, 0.42f * bodyHeight + 0.4f * body.hornLength, 0.1f * depth),
                     Vector3(0.35f * body.hornLength, body.hornLength, 0.35f * body.hornLength), body.hornColor,
                     Vector3(0.0f, 0.0f, -side * 25.0f));
        }
    }
    return built;
}

} // namespace

AlienTemplate::Settings AlienTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

// The sections are checked one by one, so a misspelt field is rejected in the section where it
// stands. A new field has to be added both to its section's list and to the reads below it.
AlienTemplate::Settings AlienTemplate::Settings::Read(const JsonReader& reader) {
    namespace Range = Infrastructure::AuthoredRange;
    Settings settings;
    reader.RejectUnknownFields({"character", "config", "alien", "body"});
    // The character data comes first because the alien's configuration is built around it;
    // BuildHeld later gets both from this one object.
    settings.config = AlienConfig::Read(reader.Object("config"), CharacterData::Read(reader.Object("character")));

    const JsonReader alien = reader.Object("alien");
    alien.RejectUnknownFields({"alienType", "bloodOffset", "bloodDelay"});
    Infrastructure::ReadEnum(alien, "alienType", settings.alienType);
    alien.Read("bloodOffset", settings.bloodOffset, Range::kOffset)
        .Read("bloodDelay", settings.bloodDelay, Range::kSeconds);

    const JsonReader body = reader.Object("body");
    body.RejectUnknownFields({"height", "width", "legLength", "armLength", "armThickness", "fistSize", "antennaLength",
                              "hornLength", "eyeSize", "mass", "acceleration", "bodyColor", "bellyColor", "limbColor",
                              "eyeColor", "pupilColor", "antennaColor", "hornColor"});
    Body& values = settings.body;
    // A part of size 0 is left out of the model.
    constexpr Engine::NumberRange kPart{0.0, Range::kModelSize.maximum};
    body.Read("height", values.height, Range::kModelSize)
        .Read("width", values.width, Range::kModelSize)
        .Read("legLength", values.legLength, kPart);
    // Compares the stored values, so both must have been read by now. Legs as long as the height
    // would leave no room for a body: 1.0 against 1.0 fails, 0.99 against 1.0 passes and relies on
    // BuildModel's minimum torso height.
    if (values.legLength >= values.height) body.Field("legLength").Fail("expected less than the height");
    // Acceleration has a lower bound above zero, unlike the parts that may be left out, because an
    // agent without any could not get up to speed.
    body.Read("armLength", values.armLength, kPart)
        .Read("armThickness", values.armThickness, Range::kModelSize)
        .Read("fistSize", values.fistSize, kPart)
        .Read("antennaLength", values.antennaLength, kPart)
        .Read("hornLength", values.hornLength, kPart)
        .Read("eyeSize", values.eyeSize, Range::kModelSize)
        .Read("mass", values.mass, Range::kMass)
        .Read("acceleration", values.acceleration, {0.01, Range::kAcceleration.maximum})
        .Read("bodyColor", values.bodyColor)
        .Read("bellyColor", values.bellyColor)
        .Read("limbColor", values.limbColor)
        .Read("eyeColor", values.eyeColor)
        .Read("pupilColor", values.pupilColor)
        .Read("antennaColor", values.antennaColor)
        .Read("hornColor", values.hornColor);
    return settings;
}

std::vector<std::string> AlienTemplate::RegisterTemplates() {
    std::vector<std::string> names;
    const std::filesystem::path folder = Engine::AuthoredData::PathOf(kConfigFolder);
    std::error_code error;
    // Passing an error code makes a folder that cannot be opened yield no entries instead of
    // throwing, and the result is then an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The file name without its extension becomes the template's name, so renaming a file
        // renames the template that level data must ask for. Subfolders and files with other
        // extensions are skipped.
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // The file system lists entries in no particular order; sorting gives the same registration
    // order and the same returned list everywhere.
    std::ranges::sort(names);
    for (const std::string& name : names) {
        RegisterTemplate(name, Settings::Load(std::string(kConfigFolder) + "/" + name + ".json"));
    }
    return names;
}

void AlienTemplate::RegisterTemplate(std::string name, Settings settings) {
    // The builder can run many times, long after this call has returned, so it shares ownership of
    // the settings. They are const, so building one alien cannot alter the next.
    auto shared = std::make_shared<const Settings>(std::move(settings));
    Engine::Templates::Register(std::move(name), [shared](Engine::World& world) -> SceneObject& { return Build(world, *shared); });
}

SceneObject& AlienTemplate::Build(Engine::World& world, const Settings& settings) {
    // The creation calls must see every part wired.
    return world.Construct([&settings](Engine::World& w) -> SceneObject& { return BuildHeld(w, settings); });
}

// Root components come first, then the far zone, then the model, and the wiring last, since it
// needs pointers to all of them.
SceneObject& AlienTemplate::BuildHeld(Engine::World& world, const Settings& settings) {
    const Body& body = settings.body;
    const CharacterData& data = settings.config->Character();
    SceneObject& root = world.CreateObject("Alien");
    root.SetLayer(AlienLayers::kAlien);
    // Done at each build because the collision rules belong to the physics system of the world
    // being built into, and that may be a new one.
    AlienLayers::Apply(world.System<Engine::PhysicsWorld>());
    Transform& transform = root.GetTransform();

    // Kinematic: the agent walks it. A trigger: the fallen ragdoll and the player pass through it,
    // and the pet owner's zones still hear it.
    auto& rigidbody = root.AddComponent<Engine::Rigidbody>();
    rigidbody.SetKinematic(true);
    rigidbody.SetUseGravity(false);
    auto& capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule.SetTrigger(true);
    capsule.SetRadius(0.5f * body.width);
    // A capsule cannot be shorter than twice its radius, so a squat alien gets one as tall as it
    // is wide. Height 0.8 and width 1.2 give radius 0.6, height 1.2 and centre 0.6, with the
    // bottom still on the ground.
    capsule.SetHeight(std::max(body.height, body.width));
    capsule.SetCenter(Vector3(0.0f, 0.5f * std::max(body.height, body.width), 0.0f));
    auto& health = root.AddComponent<Health>();
    // Over the cost label; the area that spawns the alien says whether it shows while unhurt.
    HealthBar::Build(world, transform, health, Vector3(0.0f, body.height + kCostLabelLift + kHealthBarLift, 0.0f),
                     kHealthBarWidth, false);
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    // Only the starting speed: behaviours set their own when they are entered, such as the run
    // speed in panic.
    agent.SetSpeed(data.WalkSpeed());
    agent.SetAngularSpeed(data.AngularSpeed());
    agent.SetAcceleration(body.acceleration);
    agent.SetStoppingDistance(data.StoppingDistance());
    agent.SetRadius(0.5f * body.width);
    auto& movement = root.AddComponent<NavMeshAgentMovement>();
    auto& character = root.AddComponent<NonPlayableCharacter>();
    auto& alienAnimator = root.AddComponent<AlienAnimator>();
    auto& alien = root.AddComponent<Alien>();

    SceneObject& zoneObject = world.CreateObject(std::string(kFarZoneName), &transform);
    // A layer of its own lets the wide zone follow other collision rules than the body, although
    // it moves with the root as its child.
    zoneObject.SetLayer(AlienLayers::kAlienZone);
    auto& sphere = zoneObject.AddComponent<Engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(data.FarZoneRadius());
    auto& farZone = zoneObject.AddComponent<InteractionZone>();
    farZone.SetCollider(sphere);

    BuiltModel built = BuildModel(world, transform, body);
    SceneObject& model = *built.model;
    auto& animator = model.AddComponent<Engine::Animator>();
    animator.SetController(Controller());
    auto& ragdoll = model.AddComponent<Ragdoll>();
    ragdoll.SetAnimator(&animator);
    // The torso is the ragdoll's only body, so a dead alien falls as one piece with its limbs
    // attached to it.
    ragdoll.SetParts({built.torsoBody}, {built.torsoCollider});
    ragdoll.SetRootBone(built.limbs.torso);
    auto& flasher = model.AddComponent<Flasher>();
    // Collects the renderers that exist at this moment, so it has to come after BuildModel; a
    // shape added later would not flash.
    flasher.SetRenderers(model.GetComponentsInChildren<Engine::MeshRenderer>(true));
    auto& pose = model.AddComponent<AlienModelPose>();
    pose.SetAnimator(&animator);
    // The limbs must still stand as BuildModel left them, because their present poses become the
    // rest poses that every animation is offset from.
    pose.SetLimbs(built.limbs);
    built.costLabel->SetCost(settings.config->Cost());

    movement.SetParts(&agent, &rigidbody, &alienAnimator);
    alienAnimator.SetAnimator(animator);
    CharacterBase::Parts parts;
    parts.model = &model.GetTransform();
    parts.movement = &movement;
    // This is the root's body, which the agent moves. The torso's body is a different one and goes
    // to the ragdoll and, as the grab body, to the alien.
    parts.body = &rigidbody;
    parts.collider = &capsule;
    parts.animator = &alienAnimator;
    parts.health = &health;
    parts.flasher = &flasher;
    parts.farZone = &farZone;
    parts.ragdoll = &ragdoll;
    character.Setup(parts);
    character.SetRagdollDeath(true);
    character.InitData(settings.config->CharacterPointer());
    alien.Setup({.character = &character, .grabBody = built.torsoBody, .animator = &alienAnimator}, settings.alienType,
                settings.config);
    alien.SetBloodEffect(settings.bloodOffset, settings.bloodDelay);
    return root;
}

std::shared_ptr<const Engine::AnimatorController> AlienTemplate::Controller() {
    // Built on the first call and then shared: the controller is const and holds only the states
    // and rules, while each model has its own Animator to play them.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        using Engine::AnimatorCondition;
        auto built = std::make_shared<Engine::AnimatorController>("Alien");
        built->AddTrigger("Dead");
        built->AddTrigger("OnHit");
        for (const char* flag : {"Escape", "Attack", "OnHand", "Armed", "Target", "Salute", "Push", "Boss", "Chop",
                                 "Idle", "PetTaming", "Panic"}) {
            built->AddBool(flag);
        }
        built->AddInteger("IdleIndex");
        built->AddInteger("IdleCount", 1);
        built->AddInteger("HitVariant");
        built->AddFloat("AttackSpeed", 1.0f);
        built->AddFloat("Speed");
        built->AddFloat("Horizontal");
        built->AddFloat("Vertical");
        built->AddState("Idle", Engine::AnimationClip::Looping("Idle", 2.0f));
        built->AddState("Walk", Engine::AnimationClip::Looping("Walk", 1.0f));
        built->AddState("Panic", Engine::AnimationClip::Looping("Panic", 0.5f));
        const char* strikes[] = {"Strike0", "Strike1", "Strike2"};
        for (const char* strike : strikes) {
            // The event is placed as a share of the clip, the same share that the pose uses for
            // its slam, so changing the strike's length keeps damage and picture together. In a
            // clip of 2 seconds it would fire at 1.1.
            built->AddState(strike, Engine::AnimationClip::Once(strike, kStrikeLength)
                                        .AddEvent(AlienModelPose::kStrikeImpact * kStrikeLength, "Hit"));
        }
        built->AddState("Dead", Engine::AnimationClip::Once("Dead", 1.2f));

        built->AddAnyStateTransition("Dead", {AnimatorCondition::If("Dead")});
        for (int variant = 0; variant < 3; ++variant) {
            // Both conditions must hold: the trigger says when to strike and the number says which
            // strike. The variant therefore has to be in place when the trigger is seen, and a
            // value outside 0 to 2 starts no strike.
            built->AddAnyStateTransition(strikes[variant],
                                         {AnimatorCondition::If("OnHit"), AnimatorCondition::Equals("HitVariant", variant)});
            // An exit time of 1 lets the clip play to its end before the short blend to Idle, so
            // its hit event is not cut off by the return.
            built->AddTransition(strikes[variant], "Idle").WithExitTime(1.0f).WithDuration(0.1f);
        }
        for (const char* calm : {"Idle", "Walk"}) {
            // Strikes have no direct way into Panic; they reach it through Idle.
            built->AddTransition(calm, "Panic", {AnimatorCondition::If("Panic")}).WithDuration(0.15f);
        }
        // Panic ends in Idle even if the alien is still moving; the speed rule below then takes it
        // on to Walk.
        built->AddTransition("Panic", "Idle", {AnimatorCondition::IfNot("Panic")}).WithDuration(0.2f);
        // Both comparisons are strict, so a speed of exactly 0.1 keeps the present state instead
        // of flipping between the two.
        built->AddTransition("Idle", "Walk", {AnimatorCondition::Greater("Speed", 0.1f)}).WithDuration(0.15f);
        built->AddTransition("Walk", "Idle", {AnimatorCondition::Less("Speed", 0.1f)}).WithDuration(0.15f);
        return built;
    }();
    return controller;
}

} // namespace Gameplay::Characters
