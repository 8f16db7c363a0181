/*
 * Builds and drives a single counter: a stored number, its text and its icon. SetCount and
 * AddCount change only the stored number; RefreshText then writes it out and decides whether the
 * object is active, so a caller changing the number must follow with it or with a forced-show
 * call, which refreshes too. Visibility depends on the number, the auto-hide setting and the count
 * of running forced shows.
 */
#include "game/economy/views/ResourceViewElement.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/infrastructure/ShortNumber.h"

namespace UI::ResourcesView {

// All measures derive from the height. At the default 300 by 100 the icon is 90 units square and
// centred 50 from the left edge, the number starts at 110, and the font size is 60.
ResourceViewElement& ResourceViewElement::Build(Engine::World& world, Engine::Transform& parent,
                                                Engine::Vector2 size) {
    Engine::SceneObject& root = world.CreateObject("ResourceViewElement", &parent);
    Engine::UI::RectTransform::Of(root).SetSizeDelta(size);

    Engine::SceneObject& iconObject = world.CreateObject("Icon", &root.GetTransform());
    Engine::UI::RectTransform& iconRect = Engine::UI::RectTransform::Of(iconObject);
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetPivot({0.5f, 0.5f});
    iconRect.SetAnchoredPosition({size.y * 0.5f, 0.0f});
    iconRect.SetSizeDelta({size.y * 0.9f, size.y * 0.9f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    Engine::SceneObject& textObject = world.CreateObject("Count", &root.GetTransform());
    Engine::UI::RectTransform::Of(textObject).Stretch(size.y * 1.1f, 0.0f, 0.0f, 0.0f);
    auto& text = textObject.AddComponent<Engine::UI::Text>();
    text.SetFontSize(static_cast<int>(size.y * 0.6f));
    text.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);

    auto& element = root.AddComponent<ResourceViewElement>();
    element.Setup(&text, &icon);
    return element;
}

void ResourceViewElement::Setup(Engine::UI::Text* resourceCountText, Engine::UI::Image* resourceIcon) {
    _resourceCountText = resourceCountText;
    _resourceIcon = resourceIcon;
}

// The number must be read before the refresh: with auto-hide on and a balance of 0, the refresh
// deactivates the new counter straight away.
void ResourceViewElement::Init(const Gameplay::Resources::ResourceData& data, bool autoHide, bool shrink) {
    _resourceData = data;
    _autoHide = autoHide;
    _shrink = shrink;
    if (_resourceIcon) {
        _resourceIcon->SetSprite(&ResourceIconOf(data));
        _resourceIcon->SetColor(ResourceIconColorOf(data.Type()));
    }
    _currentResourceCount = Gameplay::Resources::ResourceHandler::GetResourceCount(data.Type());
    RefreshText();
}

void ResourceViewElement::SetCount(int count) { _currentResourceCount = count; }

void ResourceViewElement::AddCount(int added) {
    // The sum is formed in a wider type because int overflow is undefined; 2147483647 plus 1 is
    // clamped back to 2147483647.
    const long long sum = static_cast<long long>(_currentResourceCount) + added;
    _currentResourceCount = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max()));
}

// The stored number may go below zero and keeps its sign for later sums: at -3 the counter reads
// 0, and adding 5 makes it read 2.
int ResourceViewElement::ShownCount() const { return std::max(_currentResourceCount, 0); }

bool ResourceViewElement::IsShown() const { return _forcedShows > 0 || !_autoHide || _currentResourceCount > 0; }

void ResourceViewElement::RefreshText() {
    const int shown = ShownCount();
    if (_resourceCountText) _resourceCountText->SetText(_shrink ? Utils::ToShortString(shown) : std::to_string(shown));
    GetSceneObject().SetActive(IsShown());
}

void ResourceViewElement::BeginForcedShow() {
    ++_forcedShows;
    RefreshText();
}

// The floor at zero keeps an unmatched call from cancelling a later BeginForcedShow.
void ResourceViewElement::EndForcedShow() {
    _forcedShows = std::max(_forcedShows - 1, 0);
    RefreshText();
}

void ResourceViewElement::ScaleIcon() {
    if (!_resourceIcon) return;
    Engine::Transform& icon = _resourceIcon->GetTransform();
    // Icons can land faster than the 0.4 second punch plays, so the running one is stopped and the
    // scale reset; otherwise the next would start from a half-grown icon.
    Engine::Tweens::Kill(icon);
    icon.SetLocalScale(Engine::Vector3(1.0f));
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::Scale(icon, 1.15f, 0.1f).SetEase(Engine::Ease::OutQuint))
        .Append(Engine::Tweens::Scale(icon, 1.0f, 0.3f))
        .SetLink(*_resourceIcon);
}

// Without an icon the counter's own position serves as the landing point.
Engine::Vector3 ResourceViewElement::ResourceIconPosition() const {
    return _resourceIcon ? _resourceIcon->GetTransform().GetPosition() : GetTransform().GetPosition();
}

} // namespace UI::ResourcesView
