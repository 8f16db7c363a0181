/*
 * Builds a pet's body from primitive shapes hung on a tree of joints, with proportions taken from
 * a Look. Look::Default gives a breed's look, and the JSON reader at the end writes authored
 * values over a look it is handed. Build works outwards from the hips to neck, head, legs and
 * tail, and collects the moving joints on the way. It then adds the animator and hands the joints
 * to PetPose, so the joints must all exist by that point.
 */
#include "game/pets/templates/PetModel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/JsonColorField.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/pets/PetMouth.h"
#include "game/pets/templates/PetAnimatorController.h"
#include "game/pets/templates/PetPose.h"

namespace Gameplay::Characters {

namespace {

using Engine::Color;
using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

const Color kEyeColor(0.05f, 0.05f, 0.06f);

// A joint is an empty, unscaled pivot. Shapes hang below joints and carry their own scale, so a
// body part's stretch never distorts the parts attached after it.
SceneObject& AddJoint(Engine::World& world, Transform& parent, std::string name, Vector3 position) {
    SceneObject& joint = world.CreateObject(std::move(name), &parent);
    joint.GetTransform().SetLocalPosition(position);
    return joint;
}

SceneObject& AddShape(Engine::World& world, Transform& parent, std::string name, PrimitiveShape shape,
                      Vector3 position, Vector3 scale, Color color, Vector3 euler = Vector3(0.0f)) {
    return Engine::CreatePrimitivePart(world, parent, std::move(name), shape, position, scale, color, euler);
}

// Zero is a tail standing straight up, because Build grows the tail shape along the joint's +Y.
// Negative angles tip it backwards: -90 would be level, so -125 hangs 35 degrees below level,
// while -20 stays nearly upright.
float TailRestPitch(PetModel::TailStyle style) {
    switch (style) {
        case PetModel::TailStyle::Long: return -125.0f;   // hanging down and back
        case PetModel::TailStyle::Docked: return -35.0f;
        case PetModel::TailStyle::Up: return -20.0f;
    }
    return -60.0f;
}

void BuildHead(Engine::World& world, Transform& neck, const PetModel::Look& look, PetModel::Parts& parts,
               Transform*& jaw) {
    const float h = look.headSize;
    const float snout = look.snoutLength;
    Transform& head = AddJoint(world, neck, "Head", Vector3(0.0f, 0.6f * h, 0.25f * h)).GetTransform();
    AddShape(world, head, "Skull", PrimitiveShape::Box, Vector3(0.0f), Vector3(0.9f * h, 0.85f * h, h), look.bodyColor);
    // The snout and the lower jaw share this colour. The Doberman's look turns the saddle off, so
    // its muzzle shows the marking colour.
    const Color muzzle = look.saddle ? look.saddleColor : look.markingColor;
    // Half the head plus half the snout puts the snout's back face on the skull's front. With a
    // head of 0.24 and a snout of 0.24 the centre is at 0.24, so the box runs from 0.12 to 0.36,
    // and the nose sits at 0.36.
    AddShape(world, head, "Snout", PrimitiveShape::Box, Vector3(0.0f, -0.12f * h, 0.5f * h + 0.5f * snout),
             Vector3(0.5f * h, 0.38f * h, snout), muzzle);
    AddShape(world, head, "Nose", PrimitiveShape::Sphere, Vector3(0.0f, 0.02f * h, 0.5f * h + snout),
             Vector3(0.22f * h), look.noseColor);
    // The sign mirrors both the x offsets and the ears' roll, so one set of numbers serves both
    // sides.
    for (const float side : {-1.0f, 1.0f}) {
        AddShape(world, head, side < 0.0f ? "LeftEye" : "RightEye", PrimitiveShape::Sphere,
                 Vector3(side * 0.25f * h, 0.15f * h, 0.5f * h), Vector3(0.16f * h), kEyeColor);
        const Vector3 earBase(side * 0.28f * h, 0.42f * h, -0.1f * h);
        if (look.ears == PetModel::EarStyle::Pointed) {
            // The cone is centred half its height above the ear's base, so a taller ear grows
            // upwards and does not sink into the skull.
            AddShape(world, head, side < 0.0f ? "LeftEar" : "RightEar", PrimitiveShape::Cone,
                     earBase + Vector3(0.0f, 0.5f * look.earHeight, 0.0f),
                     Vector3(0.34f * h, look.earHeight, 0.2f * h), look.earColor, Vector3(-8.0f, 0.0f, -side * 12.0f));
        } else {
            // Folded ears are sized by the head alone; earHeight has no effect on them.
            AddShape(world, head, side < 0.0f ? "LeftEar" : "RightEar", PrimitiveShape::Box,
                     earBase + Vector3(side * 0.06f * h, -0.05f * h, 0.12f * h),
                     Vector3(0.3f * h, 0.06f * h, 0.42f * h), look.earColor, Vector3(35.0f, 0.0f, side * 35.0f));
        }
    }
    // The hinge sits at the back of the muzzle and the jaw's box is centred half a snout ahead of
    // it, so turning the joint swings the jaw open from its rear end.
    Transform& jawJoint = AddJoint(world, head, "Jaw", Vector3(0.0f, -0.32f * h, 0.45f * h)).GetTransform();
    AddShape(world, jawJoint, "LowerJaw", PrimitiveShape::Box, Vector3(0.0f, 0.0f, 0.5f * snout),
             Vector3(0.44f * h, 0.12f * h, 0.95f * snout), muzzle);
    jaw = &jawJoint;
    // Hung on the head and not on the jaw, so the mouth point at the snout's tip stays still while
    // the jaw moves.
    SceneObject& mouth = AddJoint(world, head, "Mouth", Vector3(0.0f, -0.22f * h, 0.5f * h + snout));
    parts.mouth = &mouth.AddComponent<PetMouth>();
}

} // namespace

// Each breed sets only what differs from the member defaults. The German Shepherd is those
// defaults unchanged, and so is a type the switch does not list.
PetModel::Look PetModel::Look::Default(Infrastructure::PetType type) {
    Look look;
    switch (type) {
        case Infrastructure::PetType::GermanShepherd:
            break;
        case Infrastructure::PetType::Doberman:
            look.bodyColor = Color(0.12f, 0.10f, 0.10f);
            // Copies the colour as it is now, so bodyColor has to be assigned first.
            look.saddleColor = look.bodyColor;
            look.markingColor = Color(0.63f, 0.32f, 0.18f);
            look.earColor = look.bodyColor;
            look.saddle = false;
            look.bodyLength = 0.80f;
            look.bodyHeight = 0.28f;
            look.bodyWidth = 0.26f;
            look.legLength = 0.48f;
            look.headSize = 0.24f;
            look.snoutLength = 0.24f;
            look.earHeight = 0.17f;
            look.tailLength = 0.14f;
            look.tail = TailStyle::Docked;
            break;
        case Infrastructure::PetType::JackRussellTerrier:
            look.bodyColor = Color(0.95f, 0.94f, 0.90f);
            look.saddleColor = Color(0.55f, 0.35f, 0.17f);
            look.markingColor = Color(0.95f, 0.94f, 0.90f);
            look.earColor = Color(0.55f, 0.35f, 0.17f);
            look.bodyLength = 0.60f;
            look.bodyHeight = 0.26f;
            look.bodyWidth = 0.24f;
            look.legLength = 0.26f;
            look.headSize = 0.24f;
            look.snoutLength = 0.13f;
            look.tailLength = 0.22f;
            look.ears = EarStyle::Folded;
            look.tail = TailStyle::Up;
            break;
    }
    return look;
}

PetModel::Parts PetModel::Build(Engine::World& world, Transform& parent, const Look& look, float scale,
                                Color collarColor) {
    Parts parts;
    SceneObject& model = world.CreateObject("Model", &parent);
    // The scale is applied once, at the root. Everything below is measured in unscaled units,
    // including the leg length given to the pose.
    model.GetTransform().SetLocalScale(Vector3(scale));
    parts.model = &model;
    Transform& root = model.GetTransform();

    const float length = look.bodyLength;
    const float height = look.bodyHeight;
    const float width = look.bodyWidth;
    PetPose::Joints joints;
    // Puts the torso's underside exactly one leg length above the ground. For the Doberman the
    // hips are at 0.48 + 0.14 = 0.62, and the belly is 0.14 lower, at 0.48.
    Transform& hips = AddJoint(world, root, "Hips", Vector3(0.0f, look.legLength + 0.5f * height, 0.0f)).GetTransform();
    joints.hips = &hips;
    AddShape(world, hips, "Torso", PrimitiveShape::Box, Vector3(0.0f), Vector3(width, height, length), look.bodyColor);
    if (look.saddle) {
        // Slightly larger than the torso, so that its faces do not coincide with the torso's: the
        // top is at 0.32 + 0.21 = 0.53 of the height, where the torso ends at 0.5, and the width
        // is 1.04 times the body's.
        AddShape(world, hips, "Saddle", PrimitiveShape::Box, Vector3(0.0f, 0.32f * height, -0.08f * length),
                 Vector3(1.04f * width, 0.42f * height, 0.62f * length), look.saddleColor);
    }
    // Reaches 0.46 + 0.06 = 0.52 of the length, just past the torso's front at 0.5, so the marking
    // shows.
    AddShape(world, hips, "Chest", PrimitiveShape::Box, Vector3(0.0f, -0.12f * height, 0.46f * length),
             Vector3(0.84f * width, 0.7f * height, 0.12f * length), look.markingColor);
    Transform& neck = AddJoint(world, hips, "Neck", Vector3(0.0f, 0.35f * height, 0.44f * length)).GetTransform();
    joints.neck = &neck;
    const float headSize = look.headSize;
    AddShape(world, neck, "NeckShape", PrimitiveShape::Box, Vector3(0.0f, 0.25f * headSize, 0.05f * headSize),
             Vector3(0.6f * width, 0.7f * headSize, 0.55f * width), look.bodyColor);
    // A ring lying flat around the upright neck; the leash clips on at its front.
    const float collarHeight = 0.15f * headSize;
    AddShape(world, neck, "Collar", PrimitiveShape::Torus, Vector3(0.0f, collarHeight, 0.05f * headSize),
             Vector3(0.95f * width, 0.4f, 0.95f * width), collarColor, Vector3(-12.0f, 0.0f, 0.0f));
    // Half the collar's 0.95 width scale is 0.475, so 0.48 lands at the ring's front edge. As a
    // child of the neck, the point follows the neck's movement.
    parts.ropePoint =
        &AddJoint(world, neck, "RopePoint", Vector3(0.0f, collarHeight, 0.05f * headSize + 0.48f * width)).GetTransform();
    BuildHead(world, neck, look, parts, joints.jaw);

    // The legs reach from their hinge inside the belly to the ground.
    const float hingeDrop = 0.35f * height;
    // The hinge's height above the ground. For the Doberman this is 0.48 + 0.14 - 0.098 = 0.522.
    const float legSpan = look.legLength + 0.5f * height - hingeDrop;
    const float legThickness = 0.28f * width;
    constexpr const char* kLegNames[] = {"FrontLeftLeg", "FrontRightLeg", "BackLeftLeg", "BackRightLeg"};
    for (int leg = 0; leg < 4; ++leg) {
        // Even indices are left and odd are right; 0 and 1 are front, 2 and 3 back. This must
        // agree with kLegNames, and it fixes the order of joints.legs that the pose receives.
        const float side = leg % 2 == 0 ? -1.0f : 1.0f;
        const float end = leg < 2 ? 1.0f : -1.0f;
        Transform& hinge = AddJoint(world, hips, kLegNames[leg], Vector3(side * 0.3f * width, -hingeDrop, end * 0.38f * length))
                               .GetTransform();
        joints.legs[static_cast<size_t>(leg)] = &hinge;
        // A capsule's y scale is half its length, unlike a box's, so half the span here fills the
        // whole way from hinge to ground. The tail is built the same way.
        AddShape(world, hinge, "Leg", PrimitiveShape::Capsule, Vector3(0.0f, -0.5f * legSpan, 0.0f),
                 Vector3(legThickness, 0.5f * legSpan, legThickness), look.bodyColor);
        // The centre is raised by 0.45 of the leg's thickness, which is half the paw's own height,
        // so the paw's underside rests exactly on the ground.
        AddShape(world, hinge, "Paw", PrimitiveShape::Sphere, Vector3(0.0f, -legSpan + 0.45f * legThickness, 0.2f * legThickness),
                 Vector3(1.3f * legThickness, 0.9f * legThickness, 1.6f * legThickness), look.markingColor);
    }

    // Placed on the torso's rear face with the shape starting at the joint, so the rest pitch
    // turns the tail about its root.
    Transform& tail = AddJoint(world, hips, "Tail", Vector3(0.0f, 0.3f * height, -0.5f * length)).GetTransform();
    joints.tail = &tail;
    AddShape(world, tail, "TailShape", PrimitiveShape::Capsule, Vector3(0.0f, 0.5f * look.tailLength, 0.0f),
             Vector3(0.22f * width, 0.5f * look.tailLength, 0.22f * width), look.saddle ? look.saddleColor : look.bodyColor);

    auto& animator = model.AddComponent<Engine::Animator>();
    animator.SetController(PetAnimatorController::Controller());
    parts.animator = &animator;
    auto& pose = model.AddComponent<PetPose>();
    pose.SetAnimator(&animator);
    pose.SetJoints(joints, look.legLength, TailRestPitch(look.tail));
    parts.pose = &pose;
    return parts;
}

} // namespace Gameplay::Characters

// Writes into the look it is given and does not reset it first, so the caller's values, such as a
// breed's defaults, are the starting point.
void Engine::JsonField<Gameplay::Characters::PetModel::Look>::Read(const JsonReader& node,
                                                                   Gameplay::Characters::PetModel::Look& look) {
    constexpr NumberRange kLength = Infrastructure::AuthoredRange::kModelSize;
    // Has to list every field read below, the two enums included, or a file that uses the field is
    // rejected.
    node.RejectUnknownFields({"bodyColor", "saddleColor", "markingColor", "earColor", "noseColor", "saddle",
                              "bodyLength", "bodyHeight", "bodyWidth", "legLength", "headSize", "snoutLength",
                              "earHeight", "tailLength", "ears", "tail"});
    node.Read("bodyColor", look.bodyColor)
        .Read("saddleColor", look.saddleColor)
        .Read("markingColor", look.markingColor)
        .Read("earColor", look.earColor)
        .Read("noseColor", look.noseColor)
        .Read("saddle", look.saddle)
        .Read("bodyLength", look.bodyLength, kLength)
        .Read("bodyHeight", look.bodyHeight, kLength)
        .Read("bodyWidth", look.bodyWidth, kLength)
        .Read("legLength", look.legLength, kLength)
        .Read("headSize", look.headSize, kLength)
        .Read("snoutLength", look.snoutLength, kLength)
        .Read("earHeight", look.earHeight, kLength)
        .Read("tailLength", look.tailLength, kLength);
    Infrastructure::ReadEnum(node, "ears", look.ears);
    Infrastructure::ReadEnum(node, "tail", look.tail);
}
