/*
 * Assembles UI objects from a few repeated steps: create an object under its parent, set its
 * rectangle, add the drawing component, then configure it. Place serves the pieces with a fixed
 * size, while captions, fills and button faces stretch over their parent instead. A button is
 * built from the outside in: a white image and engine button on the object, a coloured child named
 * "Face", and a label or cross inside that, with the MyButton component added last so it can find
 * those parts.
 */
#include "game/ui/UiBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"
#include "game/ui/icons/GameIcons.h"

namespace UI::Build {

using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {

const Engine::UI::Sprite& Rounded() { return Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle); }

} // namespace

// With both anchors on one point the size delta is the whole size, and with the pivot there too
// the position runs from the parent's anchor point to the same point of the rectangle. Anchor
// {0.5, 0.5} with position {0, 0} therefore centres it.
RectTransform& Place(Engine::SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::SceneObject& AddGroup(Engine::World& world, std::string name, Engine::Transform& parent, Vector2 anchor,
                              Vector2 position, Vector2 size) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Place(object, anchor, position, size);
    return object;
}

Engine::UI::Text& AddText(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                          int fontSize, Engine::Color color, Engine::UI::TextAnchor alignment) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    RectTransform::Of(object).Stretch();
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Captions lie over button faces, so one that caught touches would stand between the finger
    // and the button.
    label.SetRaycastTarget(false);
    return label;
}

Engine::UI::Text& AddLabel(Engine::World& world, std::string name, Engine::Transform& parent, Vector2 anchor,
                           Vector2 position, Vector2 size, std::string_view text, int fontSize, Engine::Color color,
                           Engine::UI::TextAnchor alignment) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Place(object, anchor, position, size);
    auto& label = object.AddComponent<Engine::UI::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

Engine::UI::Image& AddPicture(Engine::World& world, std::string name, Engine::Transform& parent, Vector2 anchor,
                              Vector2 position, Vector2 size, const Engine::UI::Sprite* sprite, Engine::Color color) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Place(object, anchor, position, size);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Creates and places nothing: the object given must already have the rectangle the panel should
// cover.
Engine::UI::Image& AddPanel(Engine::SceneObject& object, Engine::Color color, bool catchesTouches) {
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Rounded());
    // Slicing keeps the rounded corners undistorted while the middle stretches, so one sprite
    // serves panels of different sizes.
    image.SetType(Engine::UI::ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

// The fill object covers the bar less the inset on each edge, and the fill amount then reveals it
// from the left. With the default inset of 4, a bar of 300 by 40 gives a fill area of 292 by 32.
Engine::UI::Image& AddFill(Engine::World& world, Engine::Transform& bar, Engine::Color color, float inset) {
    Engine::SceneObject& object = world.CreateObject("Fill", &bar);
    RectTransform::Of(object).Stretch(inset);
    auto& fill = object.AddComponent<Engine::UI::Image>();
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    fill.SetColor(color);
    fill.SetRaycastTarget(false);
    return fill;
}

// The template AddButton calls this first and then adds its own button type, which keeps
// everything that doesn't depend on that type out of the header.
Engine::SceneObject& AddButtonObject(Engine::World& world, std::string name, Engine::Transform& parent,
                                     std::string_view text, Vector2 anchor, Vector2 position, Vector2 size,
                                     Engine::Color face, int fontSize) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    Place(object, anchor, position, size);
    // The button's own image carries its state's tint over the whole face.
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Rounded());
    image.SetType(Engine::UI::ImageType::Sliced);
    image.SetColor(Engine::Color::White);
    // MyButton's Awake looks for an image and an engine button before adding its own, so it takes
    // up these two, with the sprite already set.
    object.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& faceObject = world.CreateObject("Face", &object.GetTransform());
    // The inset leaves a 6-unit rim of the white image showing around the coloured face.
    RectTransform::Of(faceObject).Stretch(6.0f);
    // The panel's touch flag stays at its default of false, so the face doesn't take taps meant
    // for the button under it.
    AddPanel(faceObject, face);
    if (!text.empty()) AddText(world, "Label", faceObject.GetTransform(), text, fontSize, Colors::ButtonText);
    return object;
}

// The lookup goes by the child name given in AddButtonObject, so the two must change together; a
// button without such a child is left as it is. Call it after the face has its colour, because
// SetFace remembers the colour it finds at that moment.
void TieFace(Buttons::MyButton& button) {
    if (Engine::Transform* face = button.GetTransform().Find("Face")) {
        button.SetFace(face->GetSceneObject().GetComponent<Engine::UI::Image>());
    }
}

// Instantiates the template where MyButton is a complete type. The header only declares the class,
// so code that just creates a plain button needn't include its definition.
Buttons::MyButton& AddMyButton(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                               Vector2 anchor, Vector2 position, Vector2 size, Engine::Color face, int fontSize) {
    return AddButton<Buttons::MyButton>(world, std::move(name), parent, text, anchor, position, size, face, fontSize);
}

Buttons::MyButton& AddCloseButton(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& object = world.CreateObject("CloseButton", &parent);
    // The pivot is the button's own top-right corner, so it sticks out 30 units past the parent's
    // corner both ways, and its centre lies 65 - 30 = 35 units inside.
    Place(object, {1.0f, 1.0f}, {30.0f, 30.0f}, {130.0f, 130.0f});
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
    image.SetColor(Engine::Color::White);
    object.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& face = world.CreateObject("Face", &object.GetTransform());
    // An inset of 7 turns the 130-unit circle into a 116-unit red one, which leaves 20 units on
    // each side of the 76-unit cross.
    RectTransform::Of(face).Stretch(7.0f);
    auto& faceImage = face.AddComponent<Engine::UI::Image>();
    faceImage.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
    faceImage.SetColor(Colors::RedButton);
    faceImage.SetRaycastTarget(false);
    AddPicture(world, "Cross", face.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {76.0f, 76.0f},
               &Icons::GameIcons::Default().Get(Icons::GameIcon::Close));
    return object.AddComponent<Buttons::MyButton>();
}

Engine::SceneObject& AddOverlayCanvas(Engine::World& world, std::string name, Engine::Transform* parent, int order) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), parent);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(order);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kReferenceResolution);
    // Width and height count equally when the screen's shape differs from the reference. At 2160
    // by 3840 both are doubled, so one canvas unit covers two pixels.
    scaler.SetMatchWidthOrHeight(0.5f);
    // The group lets the whole canvas be faded or closed to touches in one place.
    object.AddComponent<Engine::UI::CanvasGroup>();
    return object;
}

} // namespace UI::Build
