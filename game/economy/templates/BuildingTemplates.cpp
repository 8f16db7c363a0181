/*
 * Registers and builds three placeable economy objects: an area the player pays into for an
 * upgrade, a bin and a cold store. Registration only ties a name to a builder; the objects are
 * made when a builder runs. Each builder works inside World::Construct, creating a root, its
 * visible parts and colliders, then a heap, and last the component that acts on that heap, which
 * needs the heap to exist first. The upgrade area and the larder take their pads and heaps from
 * BuildingParts, while the bin sets up its own.
 */
#include "game/economy/templates/BuildingTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitivePart.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/buildings/UpgradeArea.h"
#include "game/economy/buildings/UpgradeBubble.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/machines/DepositPoint.h"
#include "game/economy/machines/Trash.h"
#include "game/economy/templates/BuildingParts.h"
#include "game/infrastructure/UniqueID.h"
#include "game/widgets/FacingCanvas.h"

namespace Gameplay::Objects {

namespace {

using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Vector3;

// At the 0.01 scale passed to the canvas, the sign is 2.6 wide and 1.5 high in the world.
constexpr Engine::Vector2 kSignSize{260.0f, 150.0f};   // canvas units, a hundred a metre
constexpr Engine::Color kSignBack{0.1f, 0.1f, 0.12f, 0.8f};
constexpr Engine::Color kUpgradeBorder{0.62f, 1.0f, 0.45f, 1.0f};

// Text is centred and may overflow sideways, so a long name or number runs past its rectangle
// instead of wrapping onto a second line.
Engine::UI::Text& AddText(Engine::World& world, Engine::Transform& parent, std::string name, int size) {
    SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& text = object.AddComponent<Engine::UI::Text>();
    text.SetFontSize(size);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);
    return text;
}

// Lays out a header above a row with an icon and a count. The texts and the icon image start
// without content; the UpgradeBubble is handed pointers to them to fill in. The returned reference
// belongs to the sign's own object under the parent.
UpgradeBubble& BuildSign(Engine::World& world, Engine::Transform& parent, float height) {
    Engine::UI::Canvas& canvas = FacingCanvas::Build(world, parent, "Sign", {0.0f, height, 0.0f}, kSignSize, 0.01f);
    SceneObject& root = canvas.GetSceneObject();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    // The sign only shows things, so neither the group nor its graphics take part in raycasts.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    const auto& atlas = Engine::UI::SpriteAtlas::Default();

    SceneObject& backObject = world.CreateObject("Back", &root.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&atlas.Get(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kSignBack);
    back.SetRaycastTarget(false);

    Engine::UI::Text& header = AddText(world, root.GetTransform(), "Header", 34);
    // The header leaves 0.55 of the height, 82.5 of 150 units, to the icon and count below it.
    // Change this share together with their positions and sizes.
    Engine::UI::RectTransform::Of(header.GetSceneObject()).Stretch(8.0f, kSignSize.y * 0.55f, 8.0f, 6.0f);

    SceneObject& iconObject = world.CreateObject("Icon", &root.GetTransform());
    Engine::UI::RectTransform& iconRect = Engine::UI::RectTransform::Of(iconObject);
    // Icon and count are both anchored to the middle of the bottom edge, so their offsets are
    // measured from there: the icon's goes 50 to the left, the count's 30 to the right, and both
    // go 42 up to share one line.
    iconRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    iconRect.SetAnchoredPosition({-50.0f, 42.0f});
    iconRect.SetSizeDelta({60.0f, 60.0f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    // Icons of any proportions fit in the 60 by 60 square without being stretched.
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    Engine::UI::Text& count = AddText(world, root.GetTransform(), "Count", 48);
    Engine::UI::RectTransform& countRect = Engine::UI::RectTransform::Of(count.GetSceneObject());
    countRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    countRect.SetAnchoredPosition({30.0f, 42.0f});
    countRect.SetSizeDelta({120.0f, 70.0f});

    auto& sign = root.AddComponent<UpgradeBubble>();
    // The backing is not handed over, so the image part stays null; the canvas group covers the
    // sign as a whole, backing included.
    sign.Setup({.image = nullptr, .header = &header, .icon = &icon, .text = &count, .canvasGroup = &group});
    return sign;
}

} // namespace

// The lambdas capture nothing, so a builder may run long after this call and as often as needed.
// The names are copied into strings for the registry.
void BuildingTemplates::RegisterTemplates() {
    Engine::Templates::Register(std::string(kUpgradeAreaName), [](Engine::World& world) -> SceneObject& {
        return BuildUpgradeArea(world);
    });
    Engine::Templates::Register(std::string(kTrashName), [](Engine::World& world) -> SceneObject& {
        return BuildTrash(world);
    });
    Engine::Templates::Register(std::string(kLarderName), [](Engine::World& world) -> SceneObject& {
        return BuildLarder(world);
    });
}

// The root carries the id, the trigger and the upgrade logic together, and the heap, bar and sign
// hang under it. The id is added first because the area is given a pointer to it.
SceneObject& BuildingTemplates::BuildUpgradeArea(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(kUpgradeAreaName));
        auto& identity = root.AddComponent<Infrastructure::UniqueID>();
        BuildingParts::PadLook look;
        // Larger than the default pad of 2.2; the trigger and the rims follow from this size, with
        // the rim centres at 1.25 from the middle.
        look.size = {2.6f, 2.6f};
        look.border = kUpgradeBorder;
        look.bubbleHeight = 1.9f;
        // The pad is the root itself: the area takes the level's parameters, and its id names the save key.
        BuildingParts::PayPad pad = BuildingParts::BuildPayPadOn(root, look);
        // The sign takes the place of the pad's counter bubble at the same height, so the bubble
        // is switched off and the area gets null for it. Showing both would draw one over the
        // other.
        pad.bubble->GetSceneObject().SetActive(false);
        auto& area = pad.root->AddComponent<UpgradeArea>();
        // The bar pointer is set because PadLook asks for a bar by default; turning it off in the
        // look would pass null here.
        area.SetParts({.heap = pad.heap, .bubble = nullptr, .progressBar = pad.progressBar, .objectID = &identity});
        area.SetSettings({.actionDelay = 0.5f, .actionDelayRestart = 0.5f, .isAreaHeapSavable = true});
        // Built under the pad's root, not its marker, so the sign does not swell with the pad.
        area.SetUpgradeParts({.upgradeBubble = &BuildSign(w, pad.root->GetTransform(), look.bubbleHeight)});
        area.SetNavigationTarget(&pad.root->GetTransform());
        return root;
    });
}

// The solid box and the trigger are on different objects: the root blocks the player, and the Zone
// child, which also holds the Trash component, notices them. The heap is a third object, at the
// bin's mouth.
SceneObject& BuildingTemplates::BuildTrash(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(kTrashName));
        Engine::Transform& transform = root.GetTransform();
        Engine::CreatePrimitivePart(w, transform, "Bin", PrimitiveShape::Cylinder, {0.0f, 0.45f, 0.0f},
                                    {0.9f, 0.45f, 0.9f}, {0.28f, 0.45f, 0.32f, 1.0f});
        Engine::CreatePrimitivePart(w, transform, "Rim", PrimitiveShape::Cylinder, {0.0f, 0.92f, 0.0f},
                                    {1.0f, 0.04f, 1.0f}, {0.15f, 0.22f, 0.17f, 1.0f});
        auto& solid = root.AddComponent<Engine::BoxCollider>();
        // Centred at half its height, the box stands on the ground and ends at 0.9, which is also
        // where the heap is placed.
        solid.SetSize({0.8f, 0.9f, 0.8f});
        solid.SetCenter({0.0f, 0.45f, 0.0f});
        // The player stands beside the bin: the trigger reaches round it.
        SceneObject& zone = w.CreateObject("Zone", &transform);
        auto& trigger = zone.AddComponent<Engine::SphereCollider>();
        trigger.SetTrigger(true);
        // The solid box reaches 0.4 from the middle, so at its centre height the sphere extends
        // 0.9 past each face. At ground level, 0.5 below the centre, its radius is still 1.2. A
        // radius close to the box's own size would leave no room to stand in it.
        trigger.SetRadius(1.3f);
        trigger.SetCenter({0.0f, 0.5f, 0.0f});
        SceneObject& heapObject = w.CreateObject("Heap", &transform);
        heapObject.GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
        auto& heap = heapObject.AddComponent<Heaps::Heap>();
        Heaps::Heap::Settings settings;
        settings.maxCount = 100;
        settings.jumpHeight = 1.0f;
        settings.jumpDuration = 0.25f;
        settings.resourceSize = Vector3(0.5f);
        // No parts are given: this heap has no bubble, no punch target and no id to save under.
        heap.Setup({}, settings);
        zone.AddComponent<Trash>().Setup(&heap);
        return root;
    });
}

// The pile is a child with its own trigger and heap; the DepositPoint sits on the root and reaches
// the heap through the pointer it is given.
SceneObject& BuildingTemplates::BuildLarder(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(kLarderName));
        Engine::Transform& transform = root.GetTransform();
        // A cold store: a white chest with a blue lid, and the pile's pad in front of it.
        Engine::CreatePrimitivePart(w, transform, "Chest", PrimitiveShape::Box, {0.0f, 0.45f, -1.1f},
                                    {1.6f, 0.9f, 0.8f}, {0.9f, 0.93f, 0.96f, 1.0f});
        // The lid runs from 0.89 to 1.01, sinking 0.01 into the chest's top at 0.9 so that no gap
        // shows, and stands 0.05 out on each side.
        Engine::CreatePrimitivePart(w, transform, "Lid", PrimitiveShape::Box, {0.0f, 0.95f, -1.1f},
                                    {1.7f, 0.12f, 0.9f}, {0.35f, 0.6f, 0.85f, 1.0f});
        auto& solid = root.AddComponent<Engine::BoxCollider>();
        solid.SetSize({1.6f, 0.9f, 0.8f});
        // Matches the chest, which spans -1.5 to -0.7 in z. The pile's pad spans -0.8 to 0.8, so
        // nearly all of it stays open to stand on.
        solid.SetCenter({0.0f, 0.45f, -1.1f});
        // The meat data is looked up each time a larder is built, not at registration, so the
        // catalogue has to hold it by then for the pile to have a kind. Six items on the default 2
        // by 2 grid make a full layer of four and two on top. Not being savable, the pile gets no
        // UniqueID.
        const BuildingParts::PileOptions pile{.kind = Resources::ResourceCatalogue::TryGet(Infrastructure::Enums::ResourceType::Meat),
                                              .capacity = 6, .fillable = true, .withTrigger = true, .savable = false};
        BuildingParts::PileLook look;
        look.padColor = {0.35f, 0.6f, 0.85f, 1.0f};
        Heaps::Heap& heap = BuildingParts::BuildPile(w, transform, "Pile", Vector3(0.0f), pile, look);
        // Comes last because it needs the heap that BuildPile returns.
        root.AddComponent<DepositPoint>().Setup(&heap);
        return root;
    });
}

} // namespace Gameplay::Objects
