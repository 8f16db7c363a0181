/*
 * Reads the cage's tuning from JSON and builds the whole cage object from it. RegisterTemplate
 * loads the settings once and shares them with the factory it registers, which calls Build for a
 * new cage. Build creates the trigger, ground disc, floor, solid collider and pet point, lets
 * AddBars and AddProgressBar make the rest, and hands the pieces to PetCage::Setup last, when they
 * all exist. The bars' arithmetic relies on limits that Read enforces, so settings that reach
 * Build by another way must keep them too.
 */
#include "game/pets/cages/PetCageTemplate.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/widgets/LookAtCamera.h"
#include "game/pets/config/PetConfigReading.h"
#include "game/widgets/ProgressBar.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;
using Engine::SceneObject;
using Engine::Vector3;

// World units. Bars, roof, pet point and fill bar are stacked on this height, so changing it moves
// them together.
constexpr float kFloorThickness = 0.12f;
// The floor reaches a little past the bars all round.
constexpr float kFloorOverhang = 0.12f;
// The disc lies just above the ground so it never flickers into it.
constexpr float kZoneHeight = 0.015f;
constexpr float kTriggerLift = 0.5f;
constexpr float kBarMass = 0.5f;

// The fill bar: canvas units, a hundred to the metre, floating over the roof.
constexpr Engine::Vector2 kBarSize{150.0f, 24.0f};
constexpr float kBarInset = 3.0f;
constexpr float kBarLift = 0.9f;
constexpr float kCanvasUnit = 0.01f;

// One loose bar: its own body, with a collider that the cage switches on when it bursts. Born still and
// passable, so nothing moves before the cage's first frame.
PetCagePart AddLooseBar(Engine::World& world, Engine::Transform& parent, std::string name, Engine::PrimitiveShape shape,
                        Vector3 position, Vector3 scale, Vector3 euler, Engine::Color color) {
    SceneObject& bar = Engine::CreatePrimitivePart(world, parent, std::move(name), shape, position, scale, color, euler);
    auto& body = bar.AddComponent<Engine::Rigidbody>();
    body.SetMass(kBarMass);
    body.SetKinematic(true);
    // The box is sized in the bar's own space, and the object's scale then thins and stretches it
    // to the visible shape.
    auto& collider = bar.AddComponent<Engine::BoxCollider>();
    // Cylinders are two units tall at scale 1.
    collider.SetSize(shape == Engine::PrimitiveShape::Cylinder ? Vector3(1.0f, 2.0f, 1.0f) : Vector3(1.0f));
    collider.SetEnabled(false);
    return PetCagePart(collider, body);
}

// Builds the bars around the parent's origin. With the default five per side that is 16 uprights
// (two rows of five, two of three) and 7 roof rails (four for the rim, three across).
std::vector<PetCagePart> AddBars(Engine::World& world, Engine::Transform& parent, const PetCageTemplate::Look& look) {
    std::vector<PetCagePart> parts;
    const int count = look.barsPerSide;
    // The rows run through the bars' centres, so half a thickness is taken off to keep the outer
    // faces at the given width: 1.6 wide and 0.07 thick gives 0.765.
    const float half = look.width * 0.5f - look.barThickness * 0.5f;
    // Needs at least two bars per side, or this divides by zero. Five bars over 1.53 units stand
    // 0.3825 apart.
    const float step = 2.0f * half / static_cast<float>(count - 1);
    // The height is halved because a cylinder is two units tall at scale 1: a scale of 0.75 gives
    // a bar 1.5 high.
    const Vector3 upright(look.barThickness, look.height * 0.5f, look.barThickness);
    const float middle = kFloorThickness + look.height * 0.5f;
    // Front and back rows run the whole side; the left and right rows fill in between the corners.
    for (int i = 0; i < count; ++i) {
        const float along = -half + step * static_cast<float>(i);
        for (const float side : {-half, half}) {
            parts.push_back(AddLooseBar(world, parent, "Bar", Engine::PrimitiveShape::Cylinder, {along, middle, side},
                                        upright, Vector3(0.0f), look.barColor));
            // The first and last positions are the corners, which the front and back rows have
            // already filled; without this skip two bodies would stand in one place.
            if (i == 0 || i == count - 1) continue;
            parts.push_back(AddLooseBar(world, parent, "Bar", Engine::PrimitiveShape::Cylinder, {side, middle, along},
                                        upright, Vector3(0.0f), look.barColor));
        }
    }
    // The roof: a rim round the top and cross bars between, so the pet shows from above.
    const float top = kFloorThickness + look.height + look.barThickness * 0.5f;
    // A rail is modelled along the x axis; those that run front to back are the same shape turned
    // by 90 degrees.
    const Vector3 rail(look.width, look.barThickness, look.barThickness);
    for (const float side : {-half, half}) {
        parts.push_back(AddLooseBar(world, parent, "Rail", Engine::PrimitiveShape::Box, {0.0f, top, side}, rail,
                                    Vector3(0.0f), look.barColor));
        parts.push_back(AddLooseBar(world, parent, "Rail", Engine::PrimitiveShape::Box, {side, top, 0.0f}, rail,
                                    Vector3(0.0f, 90.0f, 0.0f), look.barColor));
    }
    // Starts at 1 and stops before the last position, since the rim already covers both ends. With
    // two bars per side there are no cross rails.
    for (int i = 1; i < count - 1; ++i) {
        const float along = -half + step * static_cast<float>(i);
        parts.push_back(AddLooseBar(world, parent, "Rail", Engine::PrimitiveShape::Box, {along, top, 0.0f}, rail,
                                    Vector3(0.0f, 90.0f, 0.0f), look.barColor));
    }
    return parts;
}

UI::ProgressBar& AddProgressBar(Engine::World& world, Engine::Transform& parent, const PetCageTemplate::Look& look) {
    // With the default look the bar floats at 0.12 + 1.5 + 0.9 = 2.52 units above the cage's
    // origin, and 150 by 24 canvas units come out as 1.5 by 0.24 units in the world.
    const Vector3 position(0.0f, kFloorThickness + look.height + kBarLift, 0.0f);
    Engine::UI::Canvas& canvas =
        UI::LookAtCamera::BuildCanvas(world, &parent, "ProgressBar", position, kBarSize, kCanvasUnit);
    SceneObject& root = canvas.GetSceneObject();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    // The bar is only a display, so the group neither takes input nor stops touches meant for what
    // lies behind it.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    const auto& atlas = Engine::UI::SpriteAtlas::Default();

    SceneObject& backObject = world.CreateObject("Back", &root.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&atlas.Get(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(look.barBackColor);
    back.SetRaycastTarget(false);

    SceneObject& fillObject = world.CreateObject("Fill", &root.GetTransform());
    Engine::UI::RectTransform::Of(fillObject).Stretch(kBarInset);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    // A filled image is cut off by its fill amount rather than resized, so progress grows from the
    // left edge while the rectangle stays as laid out.
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetColor(look.barFillColor);
    fill.SetRaycastTarget(false);

    auto& bar = root.AddComponent<UI::ProgressBar>();
    UI::ProgressBar::Parts parts;
    parts.back = &back;
    parts.fill = &fill;
    parts.canvasGroup = &group;
    bar.Setup(parts, UI::ProgressBar::Settings{});
    return bar;
}

} // namespace

PetCageTemplate::Settings PetCageTemplate::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

// Starts from the defaults in the structs and checks values as they are read. Times such as the
// delays may be zero, while the fill time, the radii and the sizes must be above it.
PetCageTemplate::Settings PetCageTemplate::Settings::Read(const JsonReader& reader) {
    using namespace PetConfigReading;
    Settings settings;
    RejectUnknown(reader, {"explodeForce", "explodeRadius", "fillTime", "destroyDelay", "scaleTime", "delay",
                           "blendTime", "blockControl", "triggerRadius", "look"});
    PetCage::Settings& cage = settings.cage;
    ReadAtLeast(reader, "explodeForce", cage.explodeForce, 0.0f);
    ReadPositive(reader, "explodeRadius", cage.explodeRadius);
    ReadPositive(reader, "fillTime", cage.fillTime);
    ReadAtLeast(reader, "destroyDelay", cage.destroyDelay, 0.0f);
    ReadAtLeast(reader, "scaleTime", cage.scaleTime, 0.0f);
    ReadAtLeast(reader, "delay", cage.delay, 0.0f);
    ReadAtLeast(reader, "blendTime", cage.blendTime, 0.0f);
    reader.Read("blockControl", cage.blockControl);
    ReadPositive(reader, "triggerRadius", settings.triggerRadius);

    const JsonReader look = reader.Object("look");
    RejectUnknown(look, {"width", "height", "barsPerSide", "barThickness", "floorColor", "barColor", "zoneColor",
                         "barBackColor", "barFillColor"});
    Look& shape = settings.look;
    ReadPositive(look, "width", shape.width);
    ReadPositive(look, "height", shape.height);
    // Two is the least AddBars can work with, as it divides the side by the count minus one.
    ReadAtLeast(look, "barsPerSide", shape.barsPerSide, 2);
    ReadPositive(look, "barThickness", shape.barThickness);
    // Keeps the rows well apart: with a thickness under half the width, the distance from the
    // centre to a row stays above a quarter of the width.
    if (shape.barThickness * 2.0f >= shape.width) look.Field("barThickness").Fail("expected bars thinner than half the width");
    ReadColor(look, "floorColor", shape.floorColor);
    ReadColor(look, "barColor", shape.barColor);
    ReadColor(look, "zoneColor", shape.zoneColor);
    ReadColor(look, "barBackColor", shape.barBackColor);
    ReadColor(look, "barFillColor", shape.barFillColor);
    return settings;
}

void PetCageTemplate::RegisterTemplate() {
    // Loaded here rather than in the factory, so a faulty config fails at registration and not
    // when a level first places a cage. The factory's copy of the pointer keeps the settings
    // alive.
    auto settings = std::make_shared<const Settings>(Settings::Load());
    Engine::Templates::Register(std::string(kTemplateName), [settings](Engine::World& world) -> SceneObject& {
        return Build(world, *settings);
    });
}

SceneObject& PetCageTemplate::Build(Engine::World& world, const Settings& settings) {
    return world.Construct([&](Engine::World& w) -> SceneObject& {
        const Look& look = settings.look;
        SceneObject& root = w.CreateObject(std::string(kTemplateName));
        Engine::Transform& transform = root.GetTransform();
        auto& cage = root.AddComponent<PetCage>();
        auto& trigger = root.AddComponent<Engine::SphereCollider>();
        trigger.SetTrigger(true);
        trigger.SetRadius(settings.triggerRadius);
        // The sphere's centre is raised, so it is widest at 0.5 above the ground. With the default
        // radius of 1.8 it meets the ground in a circle of radius sqrt(3.24 - 0.25), about 1.73.
        trigger.SetCenter({0.0f, kTriggerLift, 0.0f});

        SceneObject& zone = Engine::CreatePrimitivePart(w, transform, "Zone", Engine::PrimitiveShape::Disc,
                                                        {0.0f, kZoneHeight, 0.0f},
                                                        {settings.triggerRadius * 2.0f, 1.0f, settings.triggerRadius * 2.0f},
                                                        look.zoneColor);
        zone.GetComponent<Engine::MeshRenderer>()->SetCastsShadow(false);
        const float floorWidth = look.width + 2.0f * kFloorOverhang;
        Engine::CreatePrimitivePart(w, transform, "Floor", Engine::PrimitiveShape::Box,
                                    {0.0f, kFloorThickness * 0.5f, 0.0f}, {floorWidth, kFloorThickness, floorWidth},
                                    look.floorColor);

        // The solid bars that keep the player out, on an object of their own so the burst can switch
        // them off while the cage's trigger stays.
        SceneObject& solid = w.CreateObject("Bars", &transform);
        auto& solidCollider = solid.AddComponent<Engine::BoxCollider>();
        // Reaches from the ground to the top of the roof rails: 0.12 + 1.5 + 0.07 = 1.69 with the
        // defaults. The centre is half of that, so the box stands on the ground.
        const float solidHeight = kFloorThickness + look.height + look.barThickness;
        solidCollider.SetSize({look.width, solidHeight, look.width});
        solidCollider.SetCenter({0.0f, solidHeight * 0.5f, 0.0f});

        SceneObject& petPoint = w.CreateObject("PetPoint", &transform);
        // Puts the captive's feet on top of the floor instead of inside it.
        petPoint.GetTransform().SetLocalPosition({0.0f, kFloorThickness, 0.0f});
        // Gets no offset here, so it sits at the cage's own origin.
        SceneObject& showTarget = w.CreateObject("ShowTargetPoint", &transform);

        PetCage::Parts parts;
        parts.cageParts = AddBars(w, transform, look);
        parts.petPoint = &petPoint.GetTransform();
        parts.mainCollider = &solidCollider;
        parts.trigger = &trigger;
        parts.progressBar = &AddProgressBar(w, transform, look);
        parts.showTargetPoint = &showTarget.GetTransform();
        // Comes after all children are made, because Parts holds plain pointers to them.
        cage.Setup(std::move(parts), settings.cage);
        return root;
    });
}

} // namespace Gameplay::Characters
