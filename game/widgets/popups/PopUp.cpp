/*
 * Plays a pooled label's short life: Init sets the text and full opacity, Animate lifts and fades
 * it in one tween sequence, and the end of that sequence hands the object back through Release.
 * RegisterPopUpTemplates says how each kind of object is built, with AddLabelledPopUp making the
 * shared part and calling Setup on it. Setup has to come before Init, because Init and Animate
 * work from the references and settings it stores.
 */
#include "game/widgets/popups/PopUp.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/widgets/LookAtCamera.h"

namespace UI::PopUps {

void PopUp::Setup(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Text* text, const Settings& settings) {
    _canvasGroup = canvasGroup;
    _text = text;
    _settings = settings;
}

// The start height is read anew on each call, so a reused object must be placed before Init. Alpha
// goes back to 1 because the previous fade took it down to 0.
void PopUp::Init(std::string_view text) {
    _startPosition = GetTransform().GetLocalPosition();
    if (Engine::UI::Text* label = _text.Get()) label->SetText(text);
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    Animate();
}

void PopUp::Animate() {
    // Init may come again while the label is still rising; without this, two sequences would move
    // the same transform.
    _sequence.Kill();
    Engine::Transform& transform = GetTransform();
    _sequence = Engine::Tweens::CreateSequence();
    // The target is an absolute height: starting at y 2.0 with localY 0.5, the label ends at 2.5.
    _sequence.Append(Engine::Tweens::LocalMoveY(transform, _startPosition.y + _settings.localY, _settings.moveTime));
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        // Joined, not appended, so the fade runs alongside the rise and the whole lasts moveTime
        // once. With no group the label still rises and is released.
        _sequence.Join(Engine::Tweens::Fade(*group, 0.0f, _settings.moveTime).SetEase(_settings.fadeEase));
    }
    // The callback holds a bare this, so the sequence must not outlive the object; the link and
    // the kill in OnDestroy both tie it down.
    _sequence.SetLink(GetSceneObject()).OnComplete([this] { Release(true); });
}

// A release from outside can come in mid-rise, and the sequence must not go on moving an object
// that is already back in the pool.
void PopUp::Release(bool disableObject) {
    _sequence.Kill();
    PoolItem::Release(disableObject);
}

void PopUp::OnDestroy() { _sequence.Kill(); }

// This Init hides the base one instead of overriding it, hence the qualified call. An exp of 12
// shows as "+12exp".
void ExpPopUp::Init(int exp) { PopUp::Init(Engine::Format(kText, exp)); }

void UpgradeStatPopUp::Init(int stat) { PopUp::Init(Engine::Format(kText, stat)); }

namespace {

// Gold on a dark plate: the gain reads over the light-green ground and over the aliens alike.
const Engine::Color kExpColor{1.0f, 0.86f, 0.30f, 1.0f};
const Engine::Color kExpPlateColor{0.06f, 0.08f, 0.14f, 0.78f};
const Engine::Color kStatColor{0.71f, 1.0f, 0.0f, 1.0f};

// The group sits on the root and the text on a child, so fading the group fades everything below
// the root.
template <typename T>
T& AddLabelledPopUp(Engine::SceneObject& root, Engine::World& world, Engine::Vector2 size, int fontSize,
                    Engine::Color color, const PopUp::Settings& settings) {
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    Engine::SceneObject& label = world.CreateObject("Text", &root.GetTransform());
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(label);
    rect.SetSizeDelta(size);
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // A number too long for the given size runs past its edges and is not wrapped onto a second
    // line.
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    auto& popUp = root.AddComponent<T>();
    popUp.Setup(&group, &text, settings);
    return popUp;
}

} // namespace

void RegisterPopUpTemplates() {
    Engine::Templates::Register(std::string(ExpPopUp::kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
            // A world-space label a metre and a half wide, turned to the camera.
            Engine::UI::Canvas& canvas = LookAtCamera::BuildCanvas(w, nullptr, std::string(ExpPopUp::kTemplateName),
                                                                   Engine::Vector3(0.0f), {300.0f, 100.0f}, 0.01f);
            Engine::SceneObject& root = canvas.GetSceneObject();
            // The plate is created before the label, which makes it the earlier child; the text
            // has to appear over it. It fades along with the text under the root's group.
            Engine::SceneObject& plate = w.CreateObject("Plate", &root.GetTransform());
            Engine::UI::RectTransform::Of(plate).SetSizeDelta({270.0f, 90.0f});
            auto& plateImage = plate.AddComponent<Engine::UI::Image>();
            plateImage.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
            plateImage.SetType(Engine::UI::ImageType::Sliced);
            plateImage.SetColor(kExpPlateColor);
            plateImage.SetRaycastTarget(false);
            AddLabelledPopUp<ExpPopUp>(root, w, {300.0f, 100.0f}, 64, kExpColor, {0.5f, 2.0f, Engine::Ease::InCubic});
            return root;
        });
    });
    Engine::Templates::Register(std::string(UpgradeStatPopUp::kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject(std::string(UpgradeStatPopUp::kTemplateName));
            Engine::UI::RectTransform::Of(root).SetSizeDelta({200.0f, 80.0f});
            // The rise is 90 here against 0.5 above because it is measured in the units of the
            // label's parent, which for this one is interface layout and not the world.
            AddLabelledPopUp<UpgradeStatPopUp>(root, w, {200.0f, 80.0f}, 56, kStatColor, {90.0f, 1.2f, Engine::Ease::InCubic});
            return root;
        });
    });
}

} // namespace UI::PopUps
