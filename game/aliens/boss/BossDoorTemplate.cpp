/*
 * Builds the boss door from primitive shapes under one root and registers the builder by template
 * name. Build makes the frame, the two hinged wings, the loose pieces and the marker points,
 * collects pointers to them in one Parts struct, and hands that to the door component last, when
 * it is complete. Positions are local to the root or to a hinge or piece under it, and the front
 * of the door is on the negative Z side.
 */
#include "game/aliens/boss/BossDoorTemplate.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PrimitivePart.h"
#include "game/aliens/boss/BossDoorAnimation.h"
#include "game/aliens/boss/BossDoorPhysicPart.h"

namespace Gameplay::Objects {

namespace {

using Engine::Color;
using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

constexpr float kOpeningWidth = 4.0f;
constexpr float kWingHeight = 2.6f;
constexpr float kWingThickness = 0.2f;
constexpr Vector3 kPostSize{0.5f, 3.0f, 0.4f};
constexpr Vector3 kLintelSize{kOpeningWidth + 2.0f * kPostSize.x + 0.4f, 0.5f, 0.6f};

constexpr Color kStone{0.42f, 0.38f, 0.46f, 1.0f};
constexpr Color kHorn{0.86f, 0.82f, 0.70f, 1.0f};
constexpr Color kWing{0.42f, 0.13f, 0.14f, 1.0f};
constexpr Color kBand{0.22f, 0.21f, 0.25f, 1.0f};
constexpr Color kIron{0.55f, 0.58f, 0.64f, 1.0f};
constexpr Color kGold{0.90f, 0.72f, 0.22f, 1.0f};

// Gives 2 + 0.25 = 2.25, so each post's inner face lies at 2, the edge of the opening.
float PostX() { return kOpeningWidth * 0.5f + kPostSize.x * 0.5f; }

void AddSolid(SceneObject& object, Vector3 center, Vector3 size) {
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    collider.SetCenter(center);
    collider.SetSize(size);
}

void BuildFrame(Engine::World& world, SceneObject& root, BossDoorAnimation::Parts& parts) {
    Transform& transform = root.GetTransform();
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& post = Engine::CreatePrimitivePart(world, transform, side < 0.0f ? "PostLeft" : "PostRight",
                                                        PrimitiveShape::Box,
                                                        Vector3(side * PostX(), kPostSize.y * 0.5f, 0.0f), kPostSize,
                                                        kStone);
        // The part's own scale carries its size, so a unit collider covers it.
        AddSolid(post, Vector3(0.0f), Vector3(1.0f));
        parts.frame.push_back(&post.GetTransform());
    }
    SceneObject& lintel = Engine::CreatePrimitivePart(world, transform, "Lintel", PrimitiveShape::Box,
                                                      Vector3(0.0f, kPostSize.y + kLintelSize.y * 0.5f, 0.0f),
                                                      kLintelSize, kStone);
    AddSolid(lintel, Vector3(0.0f), Vector3(1.0f));
    // Horns on the lintel say a boss waits behind it.
    const float hornY = kPostSize.y + kLintelSize.y + 0.3f;
    for (const float x : {-1.6f, 0.0f, 1.6f}) {
        const float size = x == 0.0f ? 0.5f : 0.36f;
        // The 0.3 in hornY cancels out here: a horn's centre is the lintel's top at 3.5 plus half
        // its size, so 3.75 for the middle one and 3.68 for the others.
        Engine::CreatePrimitivePart(world, transform, "Horn", PrimitiveShape::Cone, Vector3(x, hornY - 0.3f + size * 0.5f, 0.0f),
                                    Vector3(size, size * 1.6f, size), kHorn);
    }
}

// A hinge at the opening's edge with its wing reaching towards the middle.
Transform& BuildWing(Engine::World& world, SceneObject& root, float side) {
    // The hinge object stays unscaled, so its children can be placed in plain units and do not
    // skew when it turns.
    SceneObject& hinge = world.CreateObject(side < 0.0f ? "LeftDoor" : "RightDoor", &root.GetTransform());
    hinge.GetTransform().SetLocalPosition(Vector3(side * kOpeningWidth * 0.5f, 0.0f, 0.0f));
    const float width = kOpeningWidth * 0.5f - 0.04f;
    // The minus sign points from the hinge to the middle of the opening. Each panel is 1.96 wide
    // and centred 1 unit from its hinge, so it covers 0.02 to 1.98 from there and leaves a gap of
    // 0.04 between the closed wings.
    const float middle = -side * (width * 0.5f + 0.02f);
    SceneObject& panel = Engine::CreatePrimitivePart(world, hinge.GetTransform(), "Wing", PrimitiveShape::Box,
                                                     Vector3(middle, kWingHeight * 0.5f, 0.0f),
                                                     Vector3(width, kWingHeight, kWingThickness), kWing);
    AddSolid(panel, Vector3(0.0f), Vector3(1.0f));
    for (const float y : {0.55f, 2.05f}) {
        // Centred at z -0.12 and 0.04 deep, a band sits flush on the wing's front face and swings
        // with the hinge.
        Engine::CreatePrimitivePart(world, hinge.GetTransform(), "Band", PrimitiveShape::Box,
                                    Vector3(middle, y, -kWingThickness * 0.5f - 0.02f), Vector3(width, 0.16f, 0.04f),
                                    kBand);
    }
    return hinge.GetTransform();
}

// A loose piece: its own body and box collider, drawn by its children. Nothing overlaps another
// piece or a wing, so the burst throws them apart cleanly.
BossDoorPhysicPart& BuildPiece(Engine::World& world, SceneObject& root, std::string name, Vector3 position,
                               Vector3 size, Color color, float mass) {
    SceneObject& piece = world.CreateObject(std::move(name), &root.GetTransform());
    piece.GetTransform().SetLocalPosition(position);
    Engine::CreatePrimitivePart(world, piece.GetTransform(), "Mesh", PrimitiveShape::Box, Vector3(0.0f), size, color);
    auto& collider = piece.AddComponent<Engine::BoxCollider>();
    // Unlike the posts and wing panels, the piece itself is unscaled and only its mesh child is
    // stretched, so the collider needs the real size.
    collider.SetSize(size);
    auto& body = piece.AddComponent<Engine::Rigidbody>();
    body.SetMass(mass);
    auto& part = piece.AddComponent<BossDoorPhysicPart>();
    part.Setup(collider, body);
    return part;
}

} // namespace

void BossDoorTemplate::RegisterTemplate() {
    Engine::Templates::Register(std::string(BossDoorAnimation::kTemplateName),
                                [](Engine::World& world) -> SceneObject& { return Build(world); });
}

SceneObject& BossDoorTemplate::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(BossDoorAnimation::kTemplateName));
        BossDoorAnimation::Parts parts;
        BuildFrame(w, root, parts);
        parts.navigation = &root.AddComponent<Engine::NavMeshSource>();
        parts.leftDoor = &BuildWing(w, root, -1.0f);
        parts.rightDoor = &BuildWing(w, root, 1.0f);
        const float front = -kWingThickness * 0.5f;
        // The bar is 4.2 wide and so reaches 0.1 over each post, but its back lies at z -0.21,
        // just clear of the posts' front at -0.2.
        parts.physicParts.push_back(&BuildPiece(w, root, "Bar", Vector3(0.0f, 1.35f, front - 0.22f),
                                                Vector3(kOpeningWidth + 0.2f, 0.22f, 0.22f), kIron, 1.5f));
        for (const float side : {-1.0f, 1.0f}) {
            // Depths from -0.205 to -0.105 fit the bracket between the bar's back and the wing's
            // front at -0.1, with 0.005 to spare on each side.
            parts.physicParts.push_back(&BuildPiece(w, root, side < 0.0f ? "BracketLeft" : "BracketRight",
                                                    Vector3(side * 1.3f, 1.35f, front - 0.055f),
                                                    Vector3(0.3f, 0.45f, 0.1f), kBand, 0.5f));
        }
        // The padlock's back at z -0.475 clears the bar's front at -0.43, though their heights
        // overlap.
        BossDoorPhysicPart& padlock = BuildPiece(w, root, "Padlock", Vector3(0.0f, 1.0f, front - 0.5f),
                                                 Vector3(0.5f, 0.55f, 0.25f), kGold, 1.0f);
        // Drawn only: the padlock collides as its box, and the shackle moves and shrinks with it
        // as a child.
        Engine::CreatePrimitivePart(w, padlock.GetTransform(), "Shackle", PrimitiveShape::Torus,
                                    Vector3(0.0f, 0.3f, 0.0f), Vector3(0.5f, 0.8f, 0.5f), kIron,
                                    Vector3(90.0f, 0.0f, 0.0f));
        parts.physicParts.push_back(&padlock);

        SceneObject& blast = w.CreateObject("ExplodePoint", &root.GetTransform());
        // Behind the wings, while the pieces hang in front, so the blast throws them towards -Z,
        // away from the door.
        blast.GetTransform().SetLocalPosition(Vector3(0.0f, 1.2f, 0.3f));
        parts.explodePoint = &blast.GetTransform();
        SceneObject& effect = w.CreateObject("ParticlePoint", &root.GetTransform());
        effect.GetTransform().SetLocalPosition(Vector3(0.0f, 1.2f, front - 0.6f));
        parts.particlePoint = &effect.GetTransform();

        root.AddComponent<BossDoorAnimation>().Setup(parts, BossDoorAnimation::Settings{});
        return root;
    });
}

} // namespace Gameplay::Objects
