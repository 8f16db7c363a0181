/*
 * Turns JSON machine designs into registered templates and assembles a machine's scene objects
 * from a design. LoadDesigns runs Design::Read over the members of the file, RegisterTemplates
 * gives each design to a factory that keeps it, and Build uses it for every machine placed. Build
 * gathers heaps, points and effects into part structs first and hands them to the machine
 * component afterwards. Positions are local, with inputs on negative x, the product on positive x
 * and the build pad ahead on positive z.
 */
#include "game/economy/templates/MachineTemplate.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PrimitivePart.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/machines/FeedArea.h"
#include "game/economy/machines/SimpleMachine.h"
#include "game/economy/templates/BuildingParts.h"
#include "game/economy/templates/MachinePose.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/UniqueID.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"

namespace Gameplay::Objects {

namespace {

using Engine::JsonReader;
using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

// The machine's body, world units; the piles and pads stand around it.
constexpr Vector3 kBodySize{1.8f, 1.3f, 1.6f};
// For a conveyor, Build adds 0.3 to this distance to make room for the belts.
constexpr float kSideDistance = 2.4f;     // from the centre to the input and product piles
constexpr float kInputSpacing = 1.9f;     // between input piles along the side
constexpr float kFeedPadAhead = 2.2f;     // from an input pile to its feed pad
constexpr float kBuildPadAhead = 2.6f;    // from the centre to the build area
constexpr Engine::Color kBeltColor{0.18f, 0.18f, 0.2f, 1.0f};
constexpr Engine::Color kFeedBorder{0.45f, 0.82f, 1.0f, 1.0f};

// The minimum is tested only when the field is present and the reader has no error, so a default
// is never judged and a value that failed to read brings no second message. The minimum itself is
// accepted: a capacity of 1 passes, 0 fails.
template <typename T>
void ReadAtLeast(const JsonReader& node, std::string_view name, T& value, T minimum, std::string_view expectation) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    if (field.Exists() && node.Ok() && value < minimum) field.Fail(expectation);
}

// The resource has no default and its absence is reported here, while capacity and feed may be
// left out and then keep the values of the Input struct.
MachineTemplate::Input ReadInput(const JsonReader& node) {
    MachineTemplate::Input input;
    Infrastructure::RejectUnknownFields(node, {"resource", "capacity", "feed"});
    if (!node.Has("resource")) node.Field("resource").Fail("expected the kind the machine takes");
    Resources::ResourceCatalogue::Read(node, "resource", input.resource);
    ReadAtLeast(node, "capacity", input.capacity, 1, "expected a capacity of 1 or more");
    node.Read("feed", input.feed);
    return input;
}

// Creates an object that carries only a pose and a uniform scale, local to the parent. Build
// passes the addresses of these transforms on to the machine as the places where resources enter
// and leave.
Transform& AddPoint(Engine::World& world, Transform& parent, std::string name, Vector3 position, float scale,
                    Vector3 euler = Vector3(0.0f)) {
    SceneObject& point = world.CreateObject(std::move(name), &parent);
    point.GetTransform().SetLocalPositionAndRotation(position, Engine::Euler(euler));
    point.GetTransform().SetLocalScale(Vector3(scale));
    return point.GetTransform();
}

// What Build needs from the finished model. The smoke pointer stays null when the design has no
// work particle; the other two are set by BuildModel in each case.
struct ModelParts {
    Transform* model = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::ParticleSystem* smoke = nullptr;
};

// The model stands on y = 0, so the body's centre lies at half its height, 0.65, and it reaches
// from 0 to 1.3. The other parts are placed from kBodySize, but their x and z offsets are partly
// fixed numbers that need checking if the body's size changes.
ModelParts BuildModel(Engine::World& world, Transform& root, const MachineTemplate::Design& design) {
    const MachineTemplate::Look& look = design.look;
    SceneObject& model = world.CreateObject("Model", &root);
    Transform& transform = model.GetTransform();
    SceneObject& body = Engine::CreatePrimitivePart(world, transform, "Body", PrimitiveShape::Box,
                                                    {0.0f, kBodySize.y * 0.5f, 0.0f}, kBodySize, look.body);
    // With its centre at 1.37 and a thickness of 0.14, the roof starts exactly at the body's top,
    // 1.3, and overhangs it by 0.1 on each side.
    Engine::CreatePrimitivePart(world, transform, "Roof", PrimitiveShape::Box, {0.0f, kBodySize.y + 0.07f, 0.0f},
                                {kBodySize.x + 0.2f, 0.14f, kBodySize.z + 0.2f}, look.trim);
    Engine::CreatePrimitivePart(world, transform, "Base", PrimitiveShape::Box, {0.0f, 0.08f, 0.0f},
                                {kBodySize.x + 0.3f, 0.16f, kBodySize.z + 0.3f}, look.trim);
    // The hopper points down into the roof; the chimney smokes while the machine works.
    Engine::CreatePrimitivePart(world, transform, "Hopper", PrimitiveShape::Cone, {-0.35f, kBodySize.y + 0.55f, 0.0f},
                                {0.9f, 0.8f, 0.9f}, look.accent, {180.0f, 0.0f, 0.0f});
    Engine::CreatePrimitivePart(world, transform, "Chimney", PrimitiveShape::Cylinder, {0.55f, kBodySize.y + 0.4f, -0.45f},
                                {0.28f, 0.4f, 0.28f}, look.trim);
    // The drum on the front turns while it works: a wheel with a spoke, spun about the forward axis.
    SceneObject& drum = world.CreateObject("Drum", &transform);
    // The drum is an empty parent because MachinePose overwrites its local rotation. The wheel's
    // own tilt of 90 degrees has to sit on the child, or the first pose would erase it.
    drum.GetTransform().SetLocalPosition({0.0f, kBodySize.y * 0.5f, kBodySize.z * 0.5f + 0.06f});
    Engine::CreatePrimitivePart(world, drum.GetTransform(), "Wheel", PrimitiveShape::Cylinder, Vector3(0.0f),
                                {0.85f, 0.05f, 0.85f}, look.accent, {90.0f, 0.0f, 0.0f});
    Engine::CreatePrimitivePart(world, drum.GetTransform(), "Spoke", PrimitiveShape::Box, {0.0f, 0.0f, 0.06f},
                                {0.8f, 0.14f, 0.05f}, look.trim);

    // The collider gets an object of its own instead of sitting on Body, whose scale MachinePose
    // changes while the machine works. The solid volume therefore keeps its size during the throb.
    SceneObject& solid = world.CreateObject("Solid", &transform);
    auto& collider = solid.AddComponent<Engine::BoxCollider>();
    collider.SetSize(kBodySize);
    collider.SetCenter({0.0f, kBodySize.y * 0.5f, 0.0f});

    Engine::ParticleSystem* smoke = nullptr;
    if (design.workParticle) {
        SceneObject& smokeObject = world.CreateObject("Smoke", &transform);
        // Shares the chimney's x and z and lies 0.45 above its centre, so the two have to be moved
        // together.
        smokeObject.GetTransform().SetLocalPosition({0.55f, kBodySize.y + 0.85f, -0.45f});
        smoke = &smokeObject.AddComponent<Engine::ParticleSystem>();
        smoke->Settings() = *design.workParticle;
        // Cleared after the settings are copied, since the copy would overwrite it. The smoke then
        // waits until it is started through the machine's workParticle instead of playing as soon
        // as it exists.
        smoke->Settings().playOnAwake = false;
    }

    auto& animator = model.AddComponent<Engine::Animator>();
    animator.SetController(MachinePose::BuildController());
    auto& pose = model.AddComponent<MachinePose>();
    pose.SetAnimator(&animator);
    // Has to follow the creation of Body, whose scale is read here as the resting size.
    pose.Setup(&drum.GetTransform(), &body.GetTransform());
    return ModelParts{&transform, &animator, smoke};
}

} // namespace

// Begins with the defaults of the Design struct and replaces what the node provides. The name
// comes from the caller, as it is the member's key and not a field of the node.
MachineTemplate::Design MachineTemplate::Design::Read(const JsonReader& node, std::string name) {
    Design design;
    design.name = std::move(name);
    // A key that is read below must be listed here too, or a design using it is rejected as having
    // an unknown field.
    Infrastructure::RejectUnknownFields(node, {"kind", "inputs", "product", "push", "pushForce", "processDuration",
                                               "inputInterval", "enterDuration", "exitDuration", "build", "look"});
    std::string kind = "Simple";
    node.Read("kind", kind);
    if (kind == "Conveyor") {
        design.kind = Kind::Conveyor;
    } else if (kind != "Simple") {
        node.Field("kind").Fail("expected \"Simple\" or \"Conveyor\"");
    }
    for (const JsonReader& input : node.RequiredArray("inputs")) design.inputs.push_back(ReadInput(input));
    // Checked only while the node is without error, so that a missing or malformed array is not
    // reported a second time as an empty one.
    if (node.Ok() && design.inputs.empty()) node.Field("inputs").Fail("expected one input or more");

    const JsonReader product = node.RequiredObject("product");
    // A missing product has already been reported by RequiredObject; skipping the block avoids
    // further errors about its fields.
    if (product.Exists()) {
        Infrastructure::RejectUnknownFields(product, {"resource", "capacity", "savable"});
        if (!product.Has("resource")) product.Field("resource").Fail("expected the kind the machine makes");
        Resources::ResourceCatalogue::Read(product, "resource", design.product);
        ReadAtLeast(product, "capacity", design.productCapacity, 1, "expected a capacity of 1 or more");
        product.Read("savable", design.productSavable);
    }
    // These are read for both kinds, though Build passes push and pushForce only to a simple
    // machine and the enter and exit durations only to a conveyor.
    node.Read("push", design.push);
    ReadAtLeast(node, "pushForce", design.pushForce, 0.0f, "expected 0 or more");
    ReadAtLeast(node, "processDuration", design.machine.processDuration, 0.0f, "expected 0 or more seconds");
    ReadAtLeast(node, "inputInterval", design.machine.inputInterval, 0.0f, "expected 0 or more seconds");
    ReadAtLeast(node, "enterDuration", design.belts.resourceEnterDuration, 0.0f, "expected 0 or more seconds");
    ReadAtLeast(node, "exitDuration", design.belts.resourceExitDuration, 0.0f, "expected 0 or more seconds");

    const JsonReader build = node.RequiredObject("build");
    if (build.Exists()) {
        Infrastructure::RejectUnknownFields(build, {"cost", "resource", "duration"});
        // A cost of 0 is valid. The resource is still required in that case.
        ReadAtLeast(build, "cost", design.build.buildCost, 0, "expected a cost of 0 or more");
        ReadAtLeast(build, "duration", design.build.buildDuration, 0.0f, "expected 0 or more seconds");
        if (!build.Has("resource")) build.Field("resource").Fail("expected the kind the build area is paid in");
        Resources::ResourceCatalogue::Read(build, "resource", design.build.buildResource);
    }
    // Optional, unlike product and build: without it the three default colours of Look stay.
    const JsonReader look = node.Object("look");
    if (look.Exists()) {
        Infrastructure::RejectUnknownFields(look, {"body", "trim", "accent"});
        BuildingParts::ReadColor(look, "body", design.look.body);
        BuildingParts::ReadColor(look, "trim", design.look.trim);
        BuildingParts::ReadColor(look, "accent", design.look.accent);
    }
    return design;
}

std::vector<MachineTemplate::Design> MachineTemplate::LoadDesigns(std::string_view relativePath) {
    const JsonReader reader = Engine::AuthoredData::Open(relativePath);
    std::vector<Design> designs;
    // The members' keys become the template names, so an array at the top level cannot be used.
    if (!reader.Node()->is_object()) {
        reader.Fail("expected an object of machine designs by name");
        return designs;
    }
    // Loaded once before the loop and copied into each design, so the effect is not read again for
    // every machine.
    const Engine::ParticleSettings smoke =
        Providers::ParticleEffectTemplate::Settings::Load(Infrastructure::Enums::ParticleType::SmokeWhite).particle;
    for (const auto& [name, node] : reader.Members()) {
        designs.push_back(Design::Read(node, name));
        designs.back().workParticle = smoke;
    }
    return designs;
}

void MachineTemplate::RegisterTemplates() {
    for (Design& design : LoadDesigns()) {
        // The vector dies with this loop while the factory is called later, so the design moves
        // into shared ownership and the lambda keeps it alive. The name is read from the shared
        // copy, because the loop variable has been moved from.
        auto shared = std::make_shared<const Design>(std::move(design));
        Engine::Templates::Register(shared->name, [shared](Engine::World& world) -> SceneObject& {
            return Build(world, *shared);
        });
    }
}

// Builds the whole object tree within one Construct call and returns its root. The design is only
// read, so one design serves any number of machines.
SceneObject& MachineTemplate::Build(Engine::World& world, const Design& design) {
    return world.Construct([&](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(design.name);
        Transform& transform = root.GetTransform();
        auto& identity = root.AddComponent<Infrastructure::UniqueID>();
        // Exactly one of simple and conveyor becomes non-null, and machine points to that same
        // component. The kind alone decides which, so the later branches on belts may use the
        // matching pointer without a check.
        Machine* machine = nullptr;
        SimpleMachine* simple = nullptr;
        ConveyorMachine* conveyor = nullptr;
        if (design.kind == Kind::Conveyor) {
            conveyor = &root.AddComponent<ConveyorMachine>();
            machine = conveyor;
        } else {
            simple = &root.AddComponent<SimpleMachine>();
            machine = simple;
        }
        machine->SetBuildSettings(design.build);
        machine->SetMachineSettings(design.machine);

        BuildingParts::ReserveFootprint(root, kBodySize);
        const ModelParts model = BuildModel(w, transform, design);
        Transform& modelTransform = *model.model;

        const bool belts = design.kind == Kind::Conveyor;
        // A conveyor's piles stand at 2.7 instead of 2.4, clear of belts that end at 2.1 (centre
        // 1.55 plus half of 1.1).
        const float side = belts ? kSideDistance + 0.3f : kSideDistance;
        Machine::MachineParts parts;
        parts.workParticle = model.smoke;
        parts.animator = model.animator;
        const auto inputs = static_cast<float>(design.inputs.size());
        for (size_t i = 0; i < design.inputs.size(); ++i) {
            const Input& input = design.inputs[i];
            // Centres the row on the machine: one input lies at 0, two at -0.95 and 0.95, three at
            // -1.9, 0 and 1.9. The arithmetic is in float because unsigned indices could not go
            // below zero.
            const float along = (static_cast<float>(i) - (inputs - 1.0f) * 0.5f) * kInputSpacing;
            // A fed pile takes only what its pad pays in; the player fills the others from the carried heap.
            const BuildingParts::PileOptions pile{.kind = input.resource, .capacity = input.capacity,
                                                  .fillable = !input.feed, .withTrigger = !input.feed, .savable = true};
            // Parented to the model, not the root, so the piles belong to what the machine
            // receives as its building model. The index in the name keeps the heaps of one machine
            // distinct.
            Heaps::Heap& heap = BuildingParts::BuildPile(w, modelTransform, "Input" + std::to_string(i),
                                                         {-side, 0.0f, along}, pile);
            // Kept in the order of the design's inputs. This comes before the continue below, so
            // fed and hand-filled piles are both registered.
            parts.inputHeaps.push_back(&heap);
            if (!input.feed) continue;
            BuildingParts::PadLook padLook;
            padLook.border = kFeedBorder;
            padLook.progressBar = false;
            BuildingParts::PayPad pad = BuildingParts::BuildPayPad(w, modelTransform, "Feed" + std::to_string(i),
                                                                   {-side, 0.0f, along + kFeedPadAhead}, padLook);
            pad.bubble->GetSceneObject().SetActive(false);
            FeedArea::Settings feed;
            // The pad takes the same kind as the pile it fills, so a design names the resource
            // just once.
            feed.feedResource = input.resource;
            pad.root->AddComponent<FeedArea>().Setup({.payInHeap = pad.heap, .inputHeap = &heap}, feed);
        }
        // The player cannot fill this pile, yet it keeps its trigger, unlike a fed input. Whether
        // its content is saved is the design's choice, while input piles are always marked
        // savable.
        const BuildingParts::PileOptions pile{.kind = design.product, .capacity = design.productCapacity,
                                              .fillable = false, .withTrigger = true, .savable = design.productSavable};
        Heaps::Heap& product = BuildingParts::BuildPile(w, modelTransform, "Product", {side, 0.0f, 0.0f}, pile);
        parts.resultHeap = &product;

        if (belts) {
            Engine::CreatePrimitivePart(w, modelTransform, "EnterBelt", PrimitiveShape::Box, {-1.55f, 0.3f, 0.0f},
                                        {1.1f, 0.1f, 0.6f}, kBeltColor);
            Engine::CreatePrimitivePart(w, modelTransform, "ExitBelt", PrimitiveShape::Box, {1.55f, 0.3f, 0.0f},
                                        {1.1f, 0.1f, 0.6f}, kBeltColor);
            // The points lie just above the belts, whose top is at 0.35 (0.3 plus half of 0.1).
            // Entering runs from x = -2.0 to the body's left face at -0.9, and leaving runs from
            // 0.95 to 2.0.
            parts.enterStartPos = &AddPoint(w, modelTransform, "EnterPoint", {-2.0f, 0.36f, 0.0f}, 0.5f);
            parts.exitStartPos = &AddPoint(w, modelTransform, "ExitPoint", {kBodySize.x * 0.5f + 0.05f, 0.36f, 0.0f}, 0.5f,
                                           {0.0f, 90.0f, 0.0f});
            ConveyorMachine::BeltParts beltParts;
            beltParts.enterEndPos = &AddPoint(w, modelTransform, "EnterEnd", {-kBodySize.x * 0.5f, 0.36f, 0.0f}, 0.3f);
            beltParts.exitEndPos = &AddPoint(w, modelTransform, "ExitEnd", {2.0f, 0.36f, 0.0f}, 0.5f);
            conveyor->SetBeltParts(beltParts);
            conveyor->SetBeltSettings(design.belts);
        } else {
            // A simple machine has no end points: resources enter at the hopper's x, above the
            // body, and leave 0.1 outside its right face.
            parts.enterStartPos = &AddPoint(w, modelTransform, "EnterPoint", {-0.35f, kBodySize.y + 0.3f, 0.0f}, 0.3f);
            parts.exitStartPos = &AddPoint(w, modelTransform, "ExitPoint", {kBodySize.x * 0.5f + 0.1f, 0.5f, 0.0f}, 0.5f,
                                           {0.0f, 90.0f, 0.0f});
            simple->SetPushSettings({.resourcePush = design.push, .resourcePushForce = design.pushForce});
        }
        // Waits until after the branch, since each side fills in its own enter and exit points.
        machine->SetMachineParts(parts);

        BuildingParts::PadLook buildLook;
        // Hangs on the root and not on the model, so the pad is separate from the building model
        // whose construction it pays for. At 2.6 ahead it lies well clear of the body's front face
        // at 0.8.
        BuildingParts::PayPad pad =
            BuildingParts::BuildPayPad(w, transform, "BuildArea", {0.0f, 0.0f, kBuildPadAhead}, buildLook);
        auto& area = pad.root->AddComponent<Area>();
        area.SetParts({.heap = pad.heap, .bubble = pad.bubble, .progressBar = pad.progressBar});
        area.SetSettings({.actionDelay = 0.5f, .actionDelayRestart = 0.5f, .isAreaHeapSavable = true});

        UpgradeableObject::Parts building;
        building.model = &modelTransform;
        building.buildArea = &area;
        building.objectID = &identity;
        machine->SetParts(building);
        // Navigation leads to the pad, because the root's own position lies within the footprint
        // of the solid box.
        machine->SetNavigationTarget(&pad.root->GetTransform());
        return root;
    });
}

} // namespace Gameplay::Objects
