/*
 * Builds the play HUD's canvas in code. Registration stores a factory under the template name, and
 * each run of the factory makes the whole object tree: Build creates the root and its canvas, then
 * the two panel builders add their children, hand the finished pieces to ResourceView and
 * BackpackView through Setup, and return the views for the root component to keep. Once built, the
 * HUD is driven by those views, not by this code.
 */
#include "game/economy/views/ResourceHud.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/economy/ResourceData.h"
#include "game/economy/views/BackpackView.h"
#include "game/economy/views/ResourceView.h"

namespace UI::ResourcesView {

namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using ResourceType = Infrastructure::Enums::ResourceType;

// The sizes and offsets below are units of this portrait canvas. At its own width the two panels
// fit side by side: 24 + 540 + 470 + 24 leaves 22 of 1080 between them.
constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};
// The HUD's second row starts this far under the top edge (canvas units), below the restart and settings.
constexpr float kRowTop = 164.0f;
// Dark enough under white text to keep it readable over the lightest ground.
const Engine::Color kPanelColor{0.04f, 0.06f, 0.12f, 0.72f};
const Engine::Color kAlertPlateColor{0.10f, 0.02f, 0.02f, 0.85f};
const Engine::Color kFullTextColor{0.20f, 0.12f, 0.05f, 1.0f};
const Engine::Color kBarBackColor{0.0f, 0.0f, 0.0f, 0.35f};
const Engine::Color kBarFillColor{0.98f, 0.74f, 0.18f, 1.0f};
const Engine::Color kAlertColor{1.0f, 0.35f, 0.30f, 1.0f};

// AddPanel passes on the address of this result, so it has to stay a reference into the shared
// atlas; a sprite returned by value would leave the image pointing at a dead temporary.
const Engine::UI::Sprite& SpriteOf(Engine::UI::SpriteShape shape) { return Engine::UI::SpriteAtlas::Default().Get(shape); }

// One point serves as both anchors and as the pivot, so the position is the offset from that point
// of the parent to the same point of the object, with y upwards. Anchor {1, 1} with {-24, -164}
// puts the top right corner 24 units left of the parent's and 164 below it. As the anchors
// coincide, the size delta is the plain size.
RectTransform& Place(Engine::SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::UI::Image& AddPanel(Engine::SceneObject& object, Engine::Color color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&SpriteOf(Engine::UI::SpriteShape::RoundedRectangle));
    image.SetType(Engine::UI::ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The label gets an object of its own that fills the parent, so a caller first makes and places a
// sized parent. Overflow keeps a long number on one line instead of wrapping it inside the box.
Engine::UI::Text& AddText(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                          int fontSize, Engine::UI::TextAnchor alignment, Engine::Color color) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    RectTransform::Of(object).Stretch();
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

ResourceView& BuildCounters(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& panel = world.CreateObject("ResourceView", &parent);
    // One row under the restart button: the HUD keeps to a thin band at the top of the screen.
    Place(panel, {0.0f, 1.0f}, {24.0f, -kRowTop}, {540.0f, 110.0f});
    auto& group = panel.AddComponent<Engine::UI::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    AddPanel(panel, kPanelColor);

    // Only counters belong under this object: ResourceView destroys whatever children it finds
    // here when it awakes.
    Engine::SceneObject& elements = world.CreateObject("Elements", &panel.GetTransform());
    RectTransform::Of(elements).Stretch();
    auto& layout = elements.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(8.0f);
    layout.SetPadding({12.0f, 12.0f, 0.0f, 0.0f});
    layout.SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // The layout only positions its children; with size control and forced expansion off, each
    // counter keeps the elementSize given below.
    layout.SetControlChildWidth(false);
    layout.SetControlChildHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);

    // The icons burst out around the middle of the screen when nobody says where they were earned.
    Engine::SceneObject& flying = world.CreateObject("FlyingResources", &parent);
    Place(flying, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});

    // The list of kinds below is also a filter: the view ignores an event for a kind that is not
    // in it.
    ResourceView::Settings settings;
    settings.elementSize = {174.0f, 64.0f};
    // Caught aliens are what the hunt banks at home, so their count is shown beside the money.
    settings.showResourceData = {Gameplay::Resources::ResourceData::Load(ResourceType::Money),
                                 Gameplay::Resources::ResourceData::Load(ResourceType::Alien),
                                 Gameplay::Resources::ResourceData::Load(ResourceType::Meat)};
    auto& view = panel.AddComponent<ResourceView>();
    // Awake has not run yet at this point, because Build calls this function inside Construct.
    view.Setup({&elements.GetTransform(), &flying.GetTransform(), &group}, std::move(settings));
    return view;
}

BackpackView& BuildBackpack(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& panel = world.CreateObject("BackpackView", &parent);
    Place(panel, {1.0f, 1.0f}, {-24.0f, -kRowTop}, {470.0f, 110.0f});
    auto& group = panel.AddComponent<Engine::UI::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    AddPanel(panel, kPanelColor);

    Engine::SceneObject& title = world.CreateObject("Counter", &panel.GetTransform());
    Place(title, {0.0f, 1.0f}, {16.0f, -6.0f}, {300.0f, 50.0f});
    Engine::UI::Text& counter = AddText(world, "Text", title.GetTransform(), "BACKPACK (0 / 0)", 32,
                                        Engine::UI::TextAnchor::MiddleLeft, Engine::Color::White);

    Engine::SceneObject& bar = world.CreateObject("ProgressBar", &panel.GetTransform());
    // The bar keeps 16 units free on both sides ((470 - 438) / 2), in line with the title's left
    // inset. Its top lies 52 units above the panel's bottom, 2 under the title, which spans 54 to
    // 104.
    Place(bar, {0.5f, 0.0f}, {0.0f, 12.0f}, {438.0f, 40.0f});
    AddPanel(bar, kBarBackColor);
    Engine::SceneObject& fillObject = world.CreateObject("Fill", &bar.GetTransform());
    // The inset of 4 leaves the dark back visible as a frame around a fill of 430 by 32.
    RectTransform::Of(fillObject).Stretch(4.0f);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    fill.SetColor(kBarFillColor);
    fill.SetRaycastTarget(false);
    Engine::SceneObject& full = world.CreateObject("Full", &bar.GetTransform());
    RectTransform::Of(full).Stretch();
    AddText(world, "Text", full.GetTransform(), "FULL", 32, Engine::UI::TextAnchor::MiddleCenter, kFullTextColor);
    full.SetActive(false);

    // The pending payout, in the title's row at the right: the first kind in the backpack and its amount.
    Engine::SceneObject& payout = world.CreateObject("Resources", &panel.GetTransform());
    // With 8 units free on the right, the box starts at 322 (470 - 8 - 140), just past the title's
    // right edge at 316.
    Place(payout, {1.0f, 1.0f}, {-8.0f, -6.0f}, {140.0f, 50.0f});
    AddPanel(payout, kPanelColor);
    Engine::SceneObject& iconObject = world.CreateObject("Icon", &payout.GetTransform());
    Place(iconObject, {0.0f, 0.5f}, {6.0f, 0.0f}, {44.0f, 44.0f}).SetPivot({0.0f, 0.5f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    Engine::SceneObject& amountObject = world.CreateObject("Amount", &payout.GetTransform());
    // The left inset of 58 clears the icon: 6 of margin, 44 of icon and a gap of 8. With 6 free on
    // the right, 76 units remain for the number.
    RectTransform::Of(amountObject).Stretch(58.0f, 0.0f, 6.0f, 0.0f);
    Engine::UI::Text& amount = AddText(world, "Text", amountObject.GetTransform(), "0", 36,
                                       Engine::UI::TextAnchor::MiddleLeft, Engine::Color::White);
    RectTransform::Of(amount.GetSceneObject()).Stretch();
    payout.SetActive(false);

    // The plate is 60 tall and its bottom edge lies 66 under the panel's, which leaves a gap of 6.
    Engine::SceneObject& alert = world.CreateObject("NoSpaceLabel", &panel.GetTransform());
    // Under the panel on a dark plate of its own, so the red reads over the light ground.
    Place(alert, {0.5f, 0.0f}, {0.0f, -66.0f}, {470.0f, 60.0f});
    auto& alertGroup = alert.AddComponent<Engine::UI::CanvasGroup>();
    // Unlike the full label and the payout, the alert is hidden by its alpha while its object
    // stays active, so it can be faded in.
    alertGroup.SetAlpha(0.0f);
    AddPanel(alert, kAlertPlateColor);
    AddText(world, "Text", alert.GetTransform(), "NO SPACE IN BACKPACK", 34, Engine::UI::TextAnchor::MiddleCenter,
            kAlertColor);

    BackpackView::Parts parts;
    parts.canvasGroup = &group;
    parts.progressBarParent = &bar.GetTransform();
    parts.fillImage = &fill;
    parts.counter = &counter;
    parts.backpackFullObject = &full;
    parts.resourcesParent = &payout;
    parts.resourceIcon = &icon;
    parts.resourceCounterText = &amount;
    parts.noSpaceLabelCG = &alertGroup;
    auto& view = panel.AddComponent<BackpackView>();
    view.Setup(parts, {});
    return view;
}

} // namespace

void ResourceHud::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

Engine::SceneObject& ResourceHud::Build(Engine::World& world) {
    // The counter panel's creation clears its element parent, so its parts must be wired first.
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& canvas = root.AddComponent<Engine::UI::Canvas>();
        canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
        canvas.SetSortingOrder(kSortingOrder);
        auto& scaler = root.AddComponent<Engine::UI::CanvasScaler>();
        scaler.SetScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution(kReferenceResolution);
        scaler.SetMatchWidthOrHeight(0.5f);
        auto& hud = root.AddComponent<ResourceHud>();
        // The getters dereference these two pointers unchecked, so a ResourceHud is usable only
        // when Build has made it.
        hud._counters = &BuildCounters(w, root.GetTransform());
        hud._backpack = &BuildBackpack(w, root.GetTransform());
        return root;
    });
}

} // namespace UI::ResourcesView
