/*
 * Builds and updates a canvas that shows one row per requirement item. Build makes the canvas, its
 * fading group and an empty parent for the rows; SetData fills that parent and lists the rows in
 * _bubbles in item order. Later changes look a row up by kind through ElementOf and pass the
 * number on to it. Until SetData has set _hasData, lookups find nothing and showing has no effect.
 */
#include "game/economy/heaps/Bubble.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceData.h"
#include "game/economy/heaps/BubbleElement.h"
#include "game/widgets/FacingCanvas.h"

namespace Gameplay::Heaps {

namespace {

constexpr float kCanvasUnit = 0.01f;                   // a hundred canvas units a metre
// At the scale above, a row is 2 by 0.7 metres before any scaling by the parent.
constexpr Engine::Vector2 kRowSize{200.0f, 70.0f};     // canvas units
constexpr Engine::Color kBackColor{0.1f, 0.1f, 0.12f, 0.75f};

// The built-in row: a dark rounded back, the kind's icon on the left and the numbers beside it.
BubbleElement& BuildElement(Engine::World& world, Engine::Transform& parent, int row) {
    Engine::SceneObject& root = world.CreateObject("BubbleElement", &parent);
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(root);
    rect.SetSizeDelta(kRowSize);
    // Rows are 78 units apart, the row height plus a gap of 8: row 0 is at 0, row 1 at 78, row 2
    // at 156.
    rect.SetAnchoredPosition({0.0f, row * (kRowSize.y + 8.0f)});

    Engine::SceneObject& backObject = world.CreateObject("Back", &root.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kBackColor);
    back.SetRaycastTarget(false);

    Engine::SceneObject& iconObject = world.CreateObject("Icon", &root.GetTransform());
    Engine::UI::RectTransform& iconRect = Engine::UI::RectTransform::Of(iconObject);
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // With a centred pivot, the 56-unit icon centred at 35 covers 7 to 63 units from the row's
    // left edge.
    iconRect.SetAnchoredPosition({kRowSize.y * 0.5f, 0.0f});
    iconRect.SetSizeDelta({kRowSize.y * 0.8f, kRowSize.y * 0.8f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    Engine::SceneObject& textObject = world.CreateObject("Count", &root.GetTransform());
    // The first inset is 73.5 units, which keeps the numbers clear of the icon.
    Engine::UI::RectTransform::Of(textObject).Stretch(kRowSize.y * 1.05f, 0.0f, 8.0f, 0.0f);
    auto& text = textObject.AddComponent<Engine::UI::Text>();
    text.SetFontSize(static_cast<int>(kRowSize.y * 0.6f));
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // Numbers wider than the space left run past it on one line instead of wrapping.
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);

    auto& element = root.AddComponent<BubbleElement>();
    element.Setup({.image = &icon, .text = &text});
    return element;
}

} // namespace

Bubble& Bubble::Build(Engine::World& world, Engine::Transform& parent, float height) {
    Engine::UI::Canvas& canvas = Objects::FacingCanvas::Build(world, parent, "Bubble", Engine::Vector3(0.0f, height, 0.0f),
                                                              kRowSize, kCanvasUnit);
    Engine::SceneObject& root = canvas.GetSceneObject();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    // The bubble is display only, so the whole group is kept out of pointer input.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    Engine::SceneObject& elements = world.CreateObject("Elements", &root.GetTransform());
    Engine::UI::RectTransform::Of(elements).Stretch();
    auto& bubble = root.AddComponent<Bubble>();
    // No data is set here; the bubble holds no rows until its user calls SetData.
    bubble.Setup({.elementParent = &elements.GetTransform(), .canvasGroup = &group});
    return bubble;
}

void Bubble::Setup(const Parts& parts) {
    _elementParent = parts.elementParent ? &parts.elementParent->GetSceneObject() : nullptr;
    _canvasGroup = parts.canvasGroup;
}

void Bubble::SetData(const Requirement& requirement) {
    Engine::SceneObject* parent = _elementParent.Get();
    if (!parent) parent = &GetSceneObject();
    // Children go at once: new elements are laid out in their place in this same call.
    const std::vector<Engine::Transform*> children = parent->GetTransform().Children();
    // Walks a copy of the child list, because destroying a child changes the parent's own list.
    for (Engine::Transform* child : children) GetWorld().DestroyImmediate(child->GetSceneObject());
    // Must be emptied before the loop below: AddElement uses the list's size as the row number, so
    // old entries would push the new rows out of place.
    _bubbles.clear();
    // Set even for a requirement without items; the bubble then counts as having data but has no
    // rows.
    _hasData = true;
    for (const RequirementItem& item : requirement.Items) AddElement(item);
}

void Bubble::SetData(const Resources::ResourceData& data, int max) {
    SetData(Requirement({RequirementItem{&data, max}}));
}

BubbleElement& Bubble::AddElement(const RequirementItem& item) {
    Engine::SceneObject* parent = _elementParent.Get();
    Engine::Transform& under = parent ? parent->GetTransform() : GetTransform();
    BubbleElement& element = BuildElement(GetWorld(), under, static_cast<int>(_bubbles.size()));
    element.Init(item);
    _bubbles.emplace_back(&element);
    return element;
}

void Bubble::SetMax(const Resources::ResourceData& data, int max) {
    // A kind without a row is ignored, here and in SetCurrent.
    if (BubbleElement* element = ElementOf(data.Type())) element->SetMax(max);
}

void Bubble::SetCurrent(const Resources::ResourceData& data, int current) { SetCurrent(data.Type(), current); }

void Bubble::SetCurrent(ResourceType type, int current) {
    if (BubbleElement* element = ElementOf(type)) element->SetCurrent(current);
}

void Bubble::ApplyToAll(const Resources::ResourceData& data, int max) {
    if (!_hasData) return;
    for (const Engine::Ref<BubbleElement>& element : _bubbles) {
        // Every row now carries the same kind, so a later SetMax or SetCurrent reaches only the
        // first of them.
        if (element) element->Init(RequirementItem{&data, max});
    }
}

void Bubble::Show(bool show) {
    if (!_hasData) return;
    // Only the alpha changes. The object stays active, so its numbers keep updating while it is
    // invisible.
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(show ? 1.0f : 0.0f);
}

bool Bubble::IsShown() const {
    const Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    // Without a group there is nothing to fade, so a bubble with data counts as shown.
    return _hasData && (!group || group->GetAlpha() > 0.0f);
}

BubbleElement* Bubble::ElementOf(ResourceType type) const {
    if (!_hasData) return nullptr;
    for (const Engine::Ref<BubbleElement>& element : _bubbles) {
        BubbleElement* live = element.Get();
        // The first live row of the kind wins; a second item of the same kind would not receive
        // updates.
        if (live && live->Data().Data && live->Data().Data->Type() == type) return live;
    }
    return nullptr;
}

} // namespace Gameplay::Heaps
