/*
 * Puts the arrow together from two primitive shapes and a small label canvas, then fades them as
 * one. Build makes the whole object tree first and hands its pieces to Setup last; the registered
 * template and PlayerGPS's fallback both go through it. Setup records the colour of each shape,
 * and SetAlpha computes from those records, so Setup has to run before any fade. The pieces are
 * held as references that are checked for null when used.
 */
#include "game/player/navigation/GpsArrow.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/widgets/LookAtCamera.h"

namespace Gameplay::Characters {

namespace {

using Engine::Vector3;

constexpr Engine::Color kArrowColor{1.0f, 0.78f, 0.1f, 1.0f};
constexpr Engine::Color kLabelBackColor{0.08f, 0.1f, 0.16f, 0.85f};
constexpr float kGroundLift = 0.04f;   // over the ground, so the arrow never flickers into it
constexpr float kCanvasUnit = 0.01f;
constexpr Engine::Vector2 kLabelSize{150.0f, 56.0f};

// Both shapes get the same colour, which Setup later reads back as their look at full alpha.
// Shadows are off because the arrow is a marker lying just over the ground, not a body standing on
// it.
Engine::MeshRenderer& AddShape(Engine::World& world, Engine::Transform& parent, std::string name,
                               Engine::PrimitiveShape shape, Vector3 position, Vector3 scale, Vector3 euler) {
    Engine::SceneObject& part = Engine::CreatePrimitivePart(world, parent, std::move(name), shape, position, scale,
                                                            kArrowColor, euler);
    auto* renderer = part.GetComponent<Engine::MeshRenderer>();
    renderer->SetCastsShadow(false);
    renderer->SetEmission(Engine::Color(0.35f, 0.25f, 0.0f, 1.0f));
    return *renderer;
}

// The canvas hangs under the inner arrow, so the label slides along with it and still lies below
// the root's CanvasGroup, which fades it. Only the text is returned, since it is the one piece
// that changes later.
Engine::UI::Text& AddLabel(Engine::World& world, Engine::Transform& parent) {
    Engine::UI::Canvas& canvas = ::UI::LookAtCamera::BuildCanvas(world, &parent, "Label", Vector3(0.0f, 0.55f, 0.0f),
                                                                        kLabelSize, kCanvasUnit);
    Engine::SceneObject& root = canvas.GetSceneObject();
    Engine::SceneObject& backObject = world.CreateObject("Back", &root.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
    // Sliced drawing keeps the rounded corners in shape while the plate is stretched to the wide,
    // low label.
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kLabelBackColor);
    back.SetRaycastTarget(false);

    Engine::SceneObject& textObject = world.CreateObject("Text", &root.GetTransform());
    Engine::UI::RectTransform::Of(textObject).Stretch();
    auto& text = textObject.AddComponent<Engine::UI::Text>();
    text.SetFontSize(40);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

void GpsArrow::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        return Build(world);
    });
}

Engine::SceneObject& GpsArrow::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
        // The label is only to be read: with both switches off, a touch that lands on it goes
        // through to what lies behind.
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);

        // The arrow lies flat and points along its root's forward; its tip is a flattened cone.
        Engine::SceneObject& arrow = w.CreateObject("Arrow", &root.GetTransform());
        // PlayerGPS slides this inner object and keeps the height set here, while the root above
        // it is only turned. Moving the lift to the root would mix the two.
        arrow.GetTransform().SetLocalPosition(Vector3(0.0f, kGroundLift, 0.0f));
        Parts parts;
        parts.arrow = &arrow.GetTransform();
        // The quarter turn about x lays the cone's y axis along z. The scale's y of 0.6 therefore
        // becomes the tip's length on the ground, and its z of 0.06 becomes its height.
        parts.shapes.push_back(&AddShape(w, arrow.GetTransform(), "Head", Engine::PrimitiveShape::Cone,
                                         Vector3(0.0f, 0.0f, 0.2f), Vector3(0.75f, 0.6f, 0.06f), Vector3(90.0f, 0.0f, 0.0f)));
        parts.shapes.push_back(&AddShape(w, arrow.GetTransform(), "Shaft", Engine::PrimitiveShape::Box,
                                         Vector3(0.0f, 0.0f, -0.3f), Vector3(0.24f, 0.04f, 0.5f), Vector3(0.0f)));
        parts.text = &AddLabel(w, arrow.GetTransform());
        parts.canvasGroup = &group;
        root.AddComponent<GpsArrow>().Setup(parts);
        return root;
    });
}

// Call it while the shapes are at full alpha: the colours found now become the base of later
// fades. Null shapes are skipped, and a second call replaces the shape list instead of adding to
// it.
void GpsArrow::Setup(const Parts& parts) {
    if (parts.arrow) _arrow = &parts.arrow->GetSceneObject();
    _text = parts.text;
    _canvasGroup = parts.canvasGroup;
    _shapes.clear();
    for (Engine::MeshRenderer* renderer : parts.shapes) {
        if (renderer) _shapes.push_back({renderer, renderer->GetColor()});
    }
}

Engine::Transform* GpsArrow::Arrow() const {
    Engine::SceneObject* arrow = _arrow.Get();
    return arrow ? &arrow->GetTransform() : nullptr;
}

// The canvas group reaches only the label, so the mesh colours are set one by one. Each starts
// from its recorded colour, not from the renderer's present one: two calls with 0.5 leave an
// opaque shape at 0.5, not at 0.25.
void GpsArrow::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_alpha);
    for (Shape& shape : _shapes) {
        Engine::MeshRenderer* renderer = shape.renderer.Get();
        if (!renderer) continue;
        Engine::Color color = shape.color;
        color.a *= _alpha;
        renderer->SetColor(color);
    }
}

} // namespace Gameplay::Characters
