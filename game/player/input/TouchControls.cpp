/*
 * Builds the on-screen touch controls as scene objects and makes them available as a named
 * template. Build goes through the world's construction call to BuildHeld, which sets up a canvas,
 * hangs a floating joystick under it and hands that joystick to the touch input. The joystick
 * itself comes from the header's AddJoystick: CreateArea makes the touch surface, the joystick
 * component is added to it, and AddParts then draws the ring and knob and wires them in.
 */
#include "game/player/input/TouchControls.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/player/input/FloatingJoystick.h"
#include "game/player/input/TouchInput.h"

namespace Infrastructure {

namespace {

Engine::UI::Image& AddImage(Engine::World& world, std::string name, Engine::Transform& parent,
                            Engine::UI::SpriteShape shape, Engine::Color color) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(shape));
    image.SetColor(color);
    // Only the touch area catches touches, so every drag reaches the joystick.
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

// Objects made through the template get the default look, because the factory calls Build without
// one; a different look needs a direct Build call.
void TouchControls::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

// The look is captured by reference, which holds because the finished root is returned from the
// same call.
Engine::SceneObject& TouchControls::Build(Engine::World& world, const JoystickLook& look) {
    return world.Construct([&look](Engine::World& w) -> Engine::SceneObject& { return BuildHeld(w, look); });
}

Engine::SceneObject& TouchControls::BuildHeld(Engine::World& world, const JoystickLook& look) {
    Engine::SceneObject& root = world.CreateObject(std::string(kTemplateName));
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    auto& scaler = root.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    // Sizes in the look are in units of this resolution. On a 540 by 960 screen the scale is one
    // half, so the 300 unit ring covers 150 pixels.
    scaler.SetReferenceResolution(kReferenceResolution);
    auto& joystick = AddJoystick<FloatingJoystick>(world, root.GetTransform(), look);
    root.AddComponent<TouchInput>().SetJoystick(&joystick);
    return root;
}

Engine::SceneObject& TouchControls::CreateArea(Engine::World& world, Engine::Transform& parent) {
    Engine::SceneObject& area = world.CreateObject("Joystick", &parent);
    Engine::UI::RectTransform::Of(area).Stretch();
    // Invisible, but it is what a touch hits anywhere on the screen.
    area.AddComponent<Engine::UI::Image>().SetColor(Engine::Color::Clear);
    return area;
}

// The outline and knob are children of the disc, so moving the disc's rectangle carries the whole
// drawing along; the joystick therefore gets the disc as its ring.
void TouchControls::AddParts(Engine::World& world, Joystick& joystick, const JoystickLook& look) {
    Engine::SceneObject& area = joystick.GetSceneObject();
    auto& group = area.AddComponent<Engine::UI::CanvasGroup>();

    Engine::UI::Image& disc = AddImage(world, "Background", area.GetTransform(), Engine::UI::SpriteShape::Circle,
                                       look.discColor);
    Engine::UI::RectTransform& ring = disc.GetRectTransform();
    // Both anchors sit in the area's bottom-left corner, so the ring's position is an offset from
    // there. The default (540, 380) puts the centre midway across a 1080 unit wide area.
    ring.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    ring.SetSizeDelta(Engine::Vector2(look.ringSize));
    ring.SetAnchoredPosition(look.ringPosition);
    Engine::UI::Image& outline = AddImage(world, "Ring", disc.GetTransform(), Engine::UI::SpriteShape::Ring,
                                          look.ringColor);
    outline.GetRectTransform().Stretch();

    Engine::UI::Image& knob = AddImage(world, "Handle", disc.GetTransform(), Engine::UI::SpriteShape::Circle,
                                       look.knobColor);
    knob.GetRectTransform().SetSizeDelta(Engine::Vector2(look.knobSize));
    // Wiring comes last because it needs the rectangles of objects that were created just above.
    joystick.SetParts(ring, knob.GetRectTransform(), &group);
}

} // namespace Infrastructure
