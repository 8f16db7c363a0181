/*
 * Mirrors the resource balance on screen. ResourceHandler's set, add and subtract events arrive
 * while the component is enabled, and each finds its counter through TryGetElement, which builds
 * it on the first request. Setting and subtracting change the number at once, while adding starts
 * a routine that divides the amount over flying icons and counts each share as its icon arrives.
 * The icons come from a pool that is refilled as they finish.
 */
#include "game/economy/views/ResourceView.h"

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FlyInSplit.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/economy/views/ResourceViewElement.h"

namespace UI::ResourcesView {

using Gameplay::Resources::ResourceHandler;

void ResourceView::Setup(const Parts& parts, Settings settings) {
    _parts = parts;
    _settings = std::move(settings);
}

void ResourceView::Awake() {
    // The authored panel may hold sample counters; the live ones are made on first use.
    if (_parts.resourceViewElementParent) {
        // The children are gathered first, so destroying them cannot shift the indexes of the
        // walk.
        std::vector<Engine::SceneObject*> samples;
        for (int index = 0; index < _parts.resourceViewElementParent->GetChildCount(); ++index) {
            samples.push_back(&_parts.resourceViewElementParent->GetChild(index).GetSceneObject());
        }
        for (Engine::SceneObject* sample : samples) GetWorld().Destroy(*sample);
    }
    _resourceViewElements.clear();
}

void ResourceView::OnEnable() {
    _balanceConnections += ResourceHandler::OnValueAdded.Connect(
        [this](ResourceType type, int value, Engine::Vector3 position, bool fly) {
            AddResourceCount(type, value, position, fly);
        });
    _balanceConnections += ResourceHandler::OnValueSet.Connect([this](ResourceType type, int value) { SetResourceCount(type, value); });
    _balanceConnections += ResourceHandler::OnValueSubtracted.Connect(
        [this](ResourceType type, int value) { SubtractResource(type, value); });
}

// Runs after OnEnable, so the handlers are already connected if loading raises balance events.
void ResourceView::Start() { ResourceHandler::LoadAllData(); }

void ResourceView::OnDisable() {
    _balanceConnections.DisconnectAll();
}

// A kind that is not in showResourceData gives null before anything is built, and so does a
// missing element parent. Callers treat null as nothing to show.
ResourceViewElement* ResourceView::TryGetElement(ResourceType type) {
    const Gameplay::Resources::ResourceData* data = nullptr;
    for (const auto& shown : _settings.showResourceData) {
        if (shown.Type() == type) {
            data = &shown;
            break;
        }
    }
    if (!data) return nullptr;
    for (auto& [kind, element] : _resourceViewElements) {
        if (kind == type) return element;
    }
    if (!_parts.resourceViewElementParent) return nullptr;
    ResourceViewElement& element = ResourceViewElement::Build(GetWorld(), *_parts.resourceViewElementParent, _settings.elementSize);
    element.GetSceneObject().SetName(std::string(Infrastructure::ToString(type)) + " View Element");
    element.Init(*data, _settings.autoHide, _settings.shrink);
    _resourceViewElements.emplace_back(type, &element);
    return &element;
}

void ResourceView::Show() {
    if (_parts.myCanvasGroup) _parts.myCanvasGroup->SetAlpha(1.0f);
}

// Only the alpha changes: a hidden panel stays enabled and goes on counting, so Show needs no
// refresh.
void ResourceView::Hide() {
    if (_parts.myCanvasGroup) _parts.myCanvasGroup->SetAlpha(0.0f);
}

void ResourceView::SetResourceCount(ResourceType type, int value) {
    ResourceViewElement* element = TryGetElement(type);
    if (!element) return;
    element->SetCount(value);
    element->RefreshText();
}

void ResourceView::SubtractResource(ResourceType type, int value) {
    ResourceViewElement* element = TryGetElement(type);
    if (!element) return;
    element->AddCount(-value);
    element->ScaleIcon();
    element->RefreshText();
}

void ResourceView::AddResourceCount(ResourceType type, int value, Engine::Vector3 screenPosition, bool fly) {
    // Nothing to count up: a zero or negative amount would only flash an auto-hidden counter.
    if (value <= 0) return;
    ResourceViewElement* element = TryGetElement(type);
    if (!element) return;
    StartRoutine(AddResourceCountCor(element, value, screenPosition, fly));
}

Engine::Routine ResourceView::AddResourceCountCor(ResourceViewElement* element, int value,
                                                  Engine::Vector3 screenPosition, bool fly) {
    // Each BeginForcedShow needs one EndForcedShow. The direct path below calls it itself; the
    // flying path leaves it to the icon with the last index.
    element->BeginForcedShow();
    // A counter built just now gets a frame to take its place in the row before its icon position
    // is read as the target of the flight.
    co_await Engine::NextFrame{};
    const FlyInSplit split = FlyInSplit::Of(value, _settings.minAddedValueAtOneTime, _settings.maxSpawnCount);
    if (!(_settings.resourceFly && fly) || split.icons == 0 || !_parts.resourceParent) {
        // The amount goes in before the forced show ends; the other way round, an auto-hidden
        // counter at 0 could be hidden although it now has something to show.
        element->AddCount(value);
        element->ScaleIcon();
        element->EndForcedShow();
        co_return;
    }
    const Engine::UI::Sprite& sprite = ResourceIconOf(element->Type());
    // A zero vector means that no start was given: below a length of 0.00001 the icons scatter
    // around resourceParent in local space, otherwise around the given position.
    const bool aroundPanel = Engine::SqrMagnitude(screenPosition) < 1e-10f;
    const Engine::Vector3 target = element->ResourceIconPosition();
    for (int index = 0; index < split.icons; ++index) {
        Engine::UI::Image& icon = TakeFlyIcon();
        icon.SetSprite(&sprite);
        icon.SetColor(ResourceIconColorOf(element->Type()));
        Engine::Transform& transform = icon.GetTransform();
        transform.SetLocalScale(Engine::Vector3(0.0f));
        const Engine::Vector2 offset = Engine::Random::Effects().InsideUnitCircle() * _settings.randomRadius;
        if (aroundPanel) {
            transform.SetLocalPosition({offset.x, offset.y, 0.0f});
        } else {
            transform.SetPosition({screenPosition.x + offset.x, screenPosition.y + offset.y, screenPosition.z});
        }
        icon.GetSceneObject().SetActive(true);
        const float delay = index == 0 ? 0.0f : Engine::Random::Effects().Range(0.1f, 0.25f);
        const int amount = split.AmountOf(index);
        const bool isLast = index == split.icons - 1;
        // Growing and flying run together, so an icon lands 0.6 seconds after its delay: the first
        // at 0.6, the others somewhere between 0.7 and 0.85 and in no set order. The link ends the
        // sequence with the element, whose pointer the callback uses.
        Engine::Tweens::CreateSequence()
            .Append(Engine::Tweens::Scale(transform, 1.0f, 0.2f).SetEase(Engine::Ease::OutCirc))
            .Join(Engine::Tweens::Move(transform, target, 0.6f).SetEase(Engine::Ease::InBack))
            .SetDelay(delay)
            .SetLink(*element)
            .OnComplete([this, element, &icon, amount, isLast] {
                // The icon goes back to the pool only when it has shrunk away, so a new fly-in
                // cannot take one that is still visible.
                Engine::Tweens::Scale(icon.GetTransform(), 0.0f, 0.2f)
                    .SetEase(Engine::Ease::InCirc)
                    .OnComplete([this, &icon] { ReturnFlyIcon(icon); });
                element->AddCount(amount);
                element->ScaleIcon();
                if (isLast) {
                    element->EndForcedShow();
                } else {
                    element->RefreshText();
                }
            });
    }
}

// Hands out an inactive icon: the last one returned, or a new one when the pool is empty. Its
// sprite and colour may be left from an earlier flight, so the caller sets them before switching
// it on.
Engine::UI::Image& ResourceView::TakeFlyIcon() {
    if (!_flyResources.empty()) {
        Engine::UI::Image* icon = _flyResources.back();
        _flyResources.pop_back();
        return *icon;
    }
    Engine::SceneObject& object = GetWorld().CreateObject("FlyResource", _parts.resourceParent);
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(object);
    rect.SetSizeDelta({_settings.flyIconSize, _settings.flyIconSize});
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    object.SetActive(false);
    object.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    return image;
}

void ResourceView::ReturnFlyIcon(Engine::UI::Image& icon) {
    icon.GetSceneObject().SetActive(false);
    icon.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    // An icon must come back once per take; a second push would hand the same icon to two flights.
    _flyResources.push_back(&icon);
}

} // namespace UI::ResourcesView
