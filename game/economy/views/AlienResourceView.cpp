/*
 * Builds a floating label with an icon and a number and keeps both in step with one stored payout
 * entry. Build creates the widgets and links them through Setup; SetCost stores the entry, and
 * Refresh alone writes it to the widgets. Drawing begins with Start, so a cost set earlier waits
 * until then, and a later one shows at once.
 */
#include "game/economy/views/AlienResourceView.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/widgets/FacingCanvas.h"

namespace Gameplay::Resources {

namespace {

constexpr float kCanvasUnit = 0.01f;
constexpr Engine::Vector2 kSize{120.0f, 50.0f};   // canvas units

} // namespace

AlienResourceView& AlienResourceView::Build(Engine::World& world, Engine::Transform& parent, float height) {
    Engine::UI::Canvas& canvas =
        Objects::FacingCanvas::Build(world, parent, kObjectName, Engine::Vector3(0.0f, height, 0.0f), kSize, kCanvasUnit);
    Engine::SceneObject& root = canvas.GetSceneObject();

    Engine::SceneObject& iconObject = world.CreateObject("Icon", &root.GetTransform());
    Engine::UI::RectTransform& iconRect = Engine::UI::RectTransform::Of(iconObject);
    // The icon is a square of 45 units (0.9 of the height 50) placed 25 from the left edge. The
    // text's left margin of 52.5 keeps the number clear of it.
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetAnchoredPosition({kSize.y * 0.5f, 0.0f});
    iconRect.SetSizeDelta({kSize.y * 0.9f, kSize.y * 0.9f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    Engine::SceneObject& textObject = world.CreateObject("Amount", &root.GetTransform());
    Engine::UI::RectTransform::Of(textObject).Stretch(kSize.y * 1.05f, 0.0f, 0.0f, 0.0f);
    auto& text = textObject.AddComponent<Engine::UI::Text>();
    text.SetFontSize(static_cast<int>(kSize.y * 0.7f));
    text.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // A long amount runs past its rectangle instead of wrapping onto a second line.
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);

    auto& view = root.AddComponent<AlienResourceView>();
    // The view sits on the same object it receives as resourceParent, which is the case Refresh
    // must not deactivate.
    view.Setup({.resourceParent = &root, .resourceIcon = &icon, .resourceLabel = &text});
    return view;
}

void AlienResourceView::Setup(const Parts& parts) {
    _resourceParent = parts.resourceParent;
    _resourceIcon = parts.resourceIcon;
    _resourceLabel = parts.resourceLabel;
}

// Copies the first entry, so the span need not outlive the call. An empty span clears the stored
// entry.
void AlienResourceView::SetCost(std::span<const ResourceCost> cost) {
    _cost = cost.empty() ? std::nullopt : std::optional<ResourceCost>(cost.front());
    if (_started) Refresh();
}

// Refreshes even if no cost was ever set, which hides the icon and the text.
void AlienResourceView::Start() {
    _started = true;
    Refresh();
}

void AlienResourceView::Refresh() {
    Engine::SceneObject* parent = _resourceParent.Get();
    // The label's root may be this very object: its components stay, only what it draws goes.
    if (parent && parent != &GetSceneObject()) parent->SetActive(_cost.has_value());
    if (Engine::UI::Image* icon = _resourceIcon.Get()) {
        // With a label made by Build, these enabled flags do the hiding, since its root stays
        // active.
        icon->SetEnabled(_cost.has_value());
        if (_cost) {
            icon->SetSprite(&UI::ResourcesView::ResourceIconOf(_cost->ResourceType()));
            icon->SetColor(UI::ResourcesView::ResourceIconColorOf(_cost->ResourceType()));
        }
    }
    if (Engine::UI::Text* label = _resourceLabel.Get()) {
        label->SetEnabled(_cost.has_value());
        label->SetText(_cost ? std::to_string(_cost->ResourceCount()) : std::string());
    }
}

} // namespace Gameplay::Resources
