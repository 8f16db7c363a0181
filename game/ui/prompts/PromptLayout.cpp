/*
 * Builds the scene objects that prompts are made of, setting up canvases, images, labels and
 * buttons in one consistent way. A caller starts with AddOverlayCanvas, hangs objects under it,
 * and uses Place for rectangles of a fixed size, while backdrops and labels stretch over their
 * parent. AddButton combines the others' work into a small tree of root, face and label.
 */
#include "game/ui/prompts/PromptLayout.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"

namespace UI::Prompts {

namespace {

// Callers pass the address of this sprite to their images, so it has to be the atlas's own lasting
// object and not a copy.
const Engine::UI::Sprite& Rounded() {
    return Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle);
}

} // namespace

Engine::SceneObject& AddOverlayCanvas(Engine::World& world, std::string name, Engine::Transform* parent, int order,
                                      bool hidden) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), parent);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(order);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kReferenceResolution);
    // Halfway between fitting the width and fitting the height, so screens of another shape than
    // the reference weigh both sides equally.
    scaler.SetMatchWidthOrHeight(0.5f);
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    // Zero alpha only makes the group invisible; the other two settings keep it from taking
    // touches meant for what lies below. Whoever shows the canvas has to turn all three back on.
    if (hidden) {
        group.SetAlpha(0.0f);
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
    }
    return object;
}

Engine::UI::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 position,
                                 Engine::Vector2 size) {
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(object);
    // Both anchors are the same point, so the size delta is the rectangle's full size and does not
    // depend on the parent's. With the pivot there too, anchor (0.5, 0), position (0, 40) and size
    // (900, 300) give a centred box from 40 to 340 units above the parent's bottom edge.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::UI::Image& AddBackdrop(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Color color,
                               bool catchesTouches) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Engine::UI::RectTransform::Of(object).Stretch();
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

Engine::UI::Image& AddPanel(Engine::SceneObject& object, Engine::Color color) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Rounded());
    // Slicing keeps the rounded corners in shape when the panel is much wider or taller than the
    // sprite.
    image.SetType(Engine::UI::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

Engine::UI::Text& AddText(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                          int fontSize, Engine::Color color) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Engine::UI::RectTransform::Of(object).Stretch();
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // A label covers its whole parent, so it would otherwise take the touches meant for the button
    // or panel under it.
    label.SetRaycastTarget(false);
    return label;
}

// The root carries the touchable white image and both button components, and the coloured face and
// its label are children that ignore touches, so a tap anywhere on the button lands on the root.
Buttons::MyButton& AddButton(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                             Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                             Engine::Color face, int fontSize) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Place(object, anchor, position, size);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Rounded());
    image.SetType(Engine::UI::ImageType::Sliced);
    object.AddComponent<Engine::UI::Button>();
    auto& button = object.AddComponent<Buttons::MyButton>();
    image.SetColor(Engine::Color::White);
    Engine::SceneObject& faceObject = world.CreateObject("Face", &object.GetTransform());
    // The margin of 6 units leaves the white root visible as a rim: a 300 by 120 button gets a 288
    // by 108 face.
    Engine::UI::RectTransform::Of(faceObject).Stretch(6.0f);
    auto& faceImage = faceObject.AddComponent<Engine::UI::Image>();
    faceImage.SetSprite(&Rounded());
    faceImage.SetType(Engine::UI::ImageType::Sliced);
    faceImage.SetColor(face);
    faceImage.SetRaycastTarget(false);
    // Parented to the face, so the text stays within the rim and moves with the face.
    AddText(world, "Label", faceObject.GetTransform(), text, fontSize, kButtonTextColor);
    return button;
}

} // namespace UI::Prompts
