/*
 * Assembles the shared pieces of building templates from primitive boxes, colliders, heaps and UI
 * components. Each builder creates its objects under the parent or root it is given, adds the
 * components, then hands them to each other through Setup calls, so a caller gets back a piece
 * already wired inside and only has to connect it to its own logic. The pay pad uses the floating
 * bar builder and the same flat-box and trigger helpers as the pile. The footprint works later
 * than the rest: its box is written when its component awakes. ReadColor stands apart and reads a
 * colour setting from JSON.
 */
#include "game/economy/templates/BuildingParts.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/economy/buildings/ActiveZone.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/CubicHeap.h"
#include "game/infrastructure/UniqueID.h"
#include "game/widgets/FacingCanvas.h"
#include "game/widgets/ProgressBar.h"

namespace Gameplay::Objects::BuildingParts {

namespace {

using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Vector3;

// Pads lie just above the ground so they never flicker into it.
constexpr float kPadHeight = 0.03f;
// World units. The rims lie inside the pad's edge, so the border never makes the pad larger than
// its trigger.
constexpr float kRimWidth = 0.1f;
constexpr float kTriggerHeight = 1.0f;
// World units per canvas unit: the default bar of 150 by 22 comes out 1.5 wide and 0.22 high.
constexpr float kCanvasUnit = 0.01f;
// Canvas units left bare on each side of the fill, so the backing shows as a frame: a 150 by 22
// bar has a fill of 144 by 16.
constexpr float kBarInset = 3.0f;
constexpr Engine::Color kBarBack{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Engine::Color kBarFill{1.0f, 0.84f, 0.29f, 1.0f};

// The part must come back with a MeshRenderer, since the result is used without a null check.
// Shadows are off because these slabs lie almost on the ground.
SceneObject& AddFlat(Engine::World& world, Engine::Transform& parent, std::string name, Vector3 position, Vector3 size,
                     Engine::Color color) {
    SceneObject& part = Engine::CreatePrimitivePart(world, parent, std::move(name), PrimitiveShape::Box, position, size, color);
    part.GetComponent<Engine::MeshRenderer>()->SetCastsShadow(false);
    return part;
}

// The size is across (x) and deep (z). The centre is raised by half the height, so the box runs
// from the object's origin up to 1.0 and does not reach below the ground.
void AddTrigger(SceneObject& object, Engine::Vector2 size) {
    auto& trigger = object.AddComponent<Engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({size.x, kTriggerHeight, size.y});
    trigger.SetCenter({0.0f, kTriggerHeight * 0.5f, 0.0f});
}

} // namespace

PayPad BuildPayPad(Engine::World& world, Engine::Transform& parent, std::string name, Vector3 localPosition,
                   const PadLook& look) {
    SceneObject& root = world.CreateObject(std::move(name), &parent);
    root.GetTransform().SetLocalPosition(localPosition);
    return BuildPayPadOn(root, look);
}

// Everything is made under the root, but only the marker's parts go under the marker. Whatever
// scales the marker therefore leaves the trigger, heap, bubble and bar at their own size.
PayPad BuildPayPadOn(SceneObject& root, const PadLook& look) {
    Engine::World& world = root.GetWorld();
    PayPad pad;
    AddTrigger(root, look.size);
    pad.root = &root;

    // The marker rests at unit scale, so the zone's swell is a plain multiple of it.
    SceneObject& marker = world.CreateObject("Marker", &root.GetTransform());
    Engine::Transform& markerTransform = marker.GetTransform();
    AddFlat(world, markerTransform, "Fill", {0.0f, kPadHeight, 0.0f}, {look.size.x, 0.02f, look.size.y}, look.fill);
    // Half a rim is taken off so that its outer edge meets the pad's edge: for a width of 2.2, 1.1
    // - 0.05 puts the rim's centre at 1.05 and its outer edge at 1.1.
    const float halfX = look.size.x * 0.5f - kRimWidth * 0.5f;
    const float halfZ = look.size.y * 0.5f - kRimWidth * 0.5f;
    // The rims are centred 0.01 above the fill and are thicker, so their tops stand clear of it
    // and the two surfaces do not flicker where they overlap.
    AddFlat(world, markerTransform, "RimFront", {0.0f, kPadHeight + 0.01f, halfZ}, {look.size.x, 0.03f, kRimWidth}, look.border);
    AddFlat(world, markerTransform, "RimBack", {0.0f, kPadHeight + 0.01f, -halfZ}, {look.size.x, 0.03f, kRimWidth}, look.border);
    AddFlat(world, markerTransform, "RimLeft", {-halfX, kPadHeight + 0.01f, 0.0f}, {kRimWidth, 0.03f, look.size.y}, look.border);
    AddFlat(world, markerTransform, "RimRight", {halfX, kPadHeight + 0.01f, 0.0f}, {kRimWidth, 0.03f, look.size.y}, look.border);
    // The zone goes on the object that holds the trigger, and is given the marker as the thing to
    // swell.
    root.AddComponent<ActiveZone>().Setup(&markerTransform, ActiveZone::Settings{});

    SceneObject& heapObject = world.CreateObject("Heap", &root.GetTransform());
    heapObject.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    auto& heap = heapObject.AddComponent<Heaps::Heap>();
    Heaps::Heap::Settings heapSettings;
    heapSettings.maxCount = 0;
    heapSettings.jumpHeight = 1.5f;
    heapSettings.jumpDuration = 0.3f;
    heapSettings.punchScale = true;
    heapSettings.resourceSize = Vector3(0.5f);
    // The heap punches the same marker that the zone swells, so both act on one transform's scale.
    // No bubble or id is passed here: the caller gets the bubble in the PayPad and decides what
    // drives it.
    heap.Setup(Heaps::Heap::Parts{.punchTarget = &markerTransform}, heapSettings);
    pad.heap = &heap;

    pad.bubble = &Heaps::Bubble::Build(world, root.GetTransform(), look.bubbleHeight);
    // The bar hangs 0.55 below the bubble: at the default height of 1.4 it sits at 0.85. Without
    // it the pointer stays null, which callers must allow for.
    if (look.progressBar) {
        pad.progressBar = &BuildFloatingBar(world, root.GetTransform(), {0.0f, look.bubbleHeight - 0.55f, 0.0f});
    }
    return pad;
}

// The pad, trigger, heap and optional id share one root, so the returned heap's object is the pile
// itself. The kind may be null, and is passed on as it is.
Heaps::Heap& BuildPile(Engine::World& world, Engine::Transform& parent, std::string name, Vector3 localPosition,
                       const PileOptions& options, const PileLook& look) {
    SceneObject& root = world.CreateObject(std::move(name), &parent);
    root.GetTransform().SetLocalPosition(localPosition);
    AddFlat(world, root.GetTransform(), "Pad", {0.0f, 0.02f, 0.0f}, {look.padSize, 0.04f, look.padSize}, look.padColor);
    if (options.withTrigger) AddTrigger(root, {look.padSize, look.padSize});

    auto& heap = root.AddComponent<Heaps::CubicHeap>();
    Heaps::CubicHeap::Grid grid;
    // Cells per layer. With the default 2 by 2 grid, a capacity of 8 fills two layers.
    grid.heapSize = look.grid;
    grid.padding = Vector3(0.05f);
    heap.SetGrid(grid);
    Heaps::Heap::Settings settings;
    settings.maxCount = options.capacity;
    settings.fillable = options.fillable;
    settings.isHeapSavable = options.savable;
    settings.actionDelay = 0.3f;
    settings.jumpHeight = 1.2f;
    settings.jumpDuration = 0.25f;
    settings.punchScale = true;
    settings.resourceSize = Vector3(look.resourceSize);
    Heaps::Heap::Parts parts;
    parts.bubble = &Heaps::Bubble::Build(world, root.GetTransform(), look.bubbleHeight);
    parts.preferredResource = options.kind;
    // Only a savable pile gets a UniqueID. The owner must still give it an id, reaching it through
    // the returned heap's object.
    if (options.savable) parts.objectID = &root.AddComponent<Infrastructure::UniqueID>();
    heap.Setup(parts, settings);
    return heap;
}

namespace {

// Holds the size until the object has its final place in the level, then writes one box into the
// nav mesh source beside it.
class FootprintSource : public Engine::Component {
public:
    // Must run before Awake: with no source set, Awake returns early and no ground is reserved.
    void Setup(Engine::NavMeshSource& source, Vector3 size) {
        _source = &source;
        _size = size;
    }
    // Baked from where the level put it; a building does not move afterwards.
    void Awake() override {
        Engine::NavMeshSource* source = _source.Get();
        if (!source) return;
        const Engine::Transform& transform = GetTransform();
        Engine::NavMeshGeometry& geometry = source->GetGeometry();
        // Cleared first, so that a second run replaces the box instead of adding another.
        geometry.Clear();
        // The centre is half the height up, since the size stands on its origin, and the scale is
        // applied to both centre and size. A 2 by 3 by 2 footprint at scale 2 gives a 4 by 6 by 4
        // box centred 3 above the origin.
        geometry.AddBox(transform.TransformPoint({0.0f, _size.y * 0.5f, 0.0f}), _size * transform.GetLossyScale(),
                        transform.GetRotation());
    }

private:
    Engine::Ref<Engine::NavMeshSource> _source;
    Vector3 _size{1.0f};
};

} // namespace

// The source sits on a child of its own, so its geometry stays apart from the parent's components
// while still following the parent's place, rotation and scale.
void ReserveFootprint(SceneObject& parent, Vector3 size) {
    SceneObject& footprint = parent.GetWorld().CreateObject("Footprint", &parent.GetTransform());
    auto& source = footprint.AddComponent<Engine::NavMeshSource>();
    footprint.AddComponent<FootprintSource>().Setup(source, size);
}

UI::ProgressBar& BuildFloatingBar(Engine::World& world, Engine::Transform& parent, Vector3 localPosition, float width,
                                  float height) {
    Engine::UI::Canvas& canvas = Gameplay::Objects::FacingCanvas::Build(world, parent, "ProgressBar", localPosition,
                                                                        {width, height}, kCanvasUnit);
    SceneObject& root = canvas.GetSceneObject();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    // The bar is display only: the group and both images are kept out of raycasts so that it does
    // not catch touches meant for what lies behind it.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    const auto& atlas = Engine::UI::SpriteAtlas::Default();

    SceneObject& backObject = world.CreateObject("Back", &root.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&atlas.Get(Engine::UI::SpriteShape::RoundedRectangle));
    // Sliced keeps the rounded corners at their own size while the middle stretches to the bar's
    // long shape.
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kBarBack);
    back.SetRaycastTarget(false);

    SceneObject& fillObject = world.CreateObject("Fill", &root.GetTransform());
    Engine::UI::RectTransform::Of(fillObject).Stretch(kBarInset);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    // Filled shows a share of the image from the left without resizing it: at one half, 72 of the
    // default 144 units are drawn.
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetColor(kBarFill);
    fill.SetRaycastTarget(false);

    auto& bar = root.AddComponent<UI::ProgressBar>();
    UI::ProgressBar::Parts parts;
    parts.back = &back;
    parts.fill = &fill;
    parts.canvasGroup = &group;
    bar.Setup(parts, UI::ProgressBar::Settings{});
    return bar;
}

// The value is written only after the text has parsed. An absent field leaves it alone silently; a
// number, or text that is no colour, reports a failure on the field and does not assign it.
void ReadColor(const Engine::JsonReader& node, std::string_view name, Engine::Color& value) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    // The type is checked first because asking a non-string node for a string is an error in
    // itself; both kinds of bad input end in the same empty result.
    const auto color = field.Node()->is_string() ? Engine::Color::FromHex(field.Node()->get<std::string>()) : std::nullopt;
    if (!color) {
        field.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    value = *color;
}

} // namespace Gameplay::Objects::BuildingParts
