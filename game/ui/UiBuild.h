#pragma once
// The small pieces every built window and HUD view is made of, laid out in canvas units of the
// 1080 × 1920 portrait screen: placed rectangles, labels, pictures, rounded panels, buttons with a
// coloured face and a label, and overlay canvases. Builders use them; nothing keeps state here.
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Canvas;
class Image;
class RectTransform;
class Text;
struct Sprite;
} // namespace UI
} // namespace Engine

namespace UI::Buttons {
class MyButton;
}

namespace UI::Build {

inline constexpr Engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};

namespace Colors {
inline constexpr Engine::Color Panel{0.16f, 0.20f, 0.32f, 0.97f};
inline constexpr Engine::Color PanelInner{0.24f, 0.29f, 0.44f, 1.0f};
inline constexpr Engine::Color Dimmer{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::Color Button{0.98f, 0.74f, 0.18f, 1.0f};
inline constexpr Engine::Color ButtonText{0.20f, 0.12f, 0.05f, 1.0f};
inline constexpr Engine::Color GreenButton{0.38f, 0.80f, 0.30f, 1.0f};
inline constexpr Engine::Color BlueButton{0.30f, 0.62f, 0.95f, 1.0f};
inline constexpr Engine::Color RedButton{0.90f, 0.30f, 0.28f, 1.0f};
inline constexpr Engine::Color Title{1.0f, 0.92f, 0.55f, 1.0f};
inline constexpr Engine::Color Muted{0.75f, 0.80f, 0.92f, 1.0f};
inline constexpr Engine::Color BarBack{0.0f, 0.0f, 0.0f, 0.40f};
inline constexpr Engine::Color Cover{0.08f, 0.10f, 0.16f, 0.9f};
} // namespace Colors

// A rectangle anchored at `anchor` of its parent, `size` units, its pivot on the anchor.
Engine::UI::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 position,
                                 Engine::Vector2 size);
// An empty placed object, a parent for parts.
Engine::SceneObject& AddGroup(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Vector2 anchor,
                              Engine::Vector2 position, Engine::Vector2 size);

// A label filling its parent (or placed); it never catches touches.
Engine::UI::Text& AddText(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                          int fontSize, Engine::Color color,
                          Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);
Engine::UI::Text& AddLabel(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Vector2 anchor,
                           Engine::Vector2 position, Engine::Vector2 size, std::string_view text, int fontSize,
                           Engine::Color color, Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);

// A picture keeping its proportions; it never catches touches.
Engine::UI::Image& AddPicture(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Vector2 anchor,
                              Engine::Vector2 position, Engine::Vector2 size, const Engine::UI::Sprite* sprite,
                              Engine::Color color = Engine::Color::White);
// A rounded, sliced panel on the object.
Engine::UI::Image& AddPanel(Engine::SceneObject& object, Engine::Color color, bool catchesTouches = false);
// A filled horizontal bar inside `bar` (its back), `inset` units in; the fill starts empty.
Engine::UI::Image& AddFill(Engine::World& world, Engine::Transform& bar, Engine::Color color, float inset = 4.0f);

// A button with a rounded face of `face` colour and a label; `T` is MyButton or a kind of it.
template <typename T>
T& AddButton(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
             Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size, Engine::Color face = Colors::Button,
             int fontSize = 44);
Buttons::MyButton& AddMyButton(Engine::World& world, std::string name, Engine::Transform& parent,
                               std::string_view text, Engine::Vector2 anchor, Engine::Vector2 position,
                               Engine::Vector2 size, Engine::Color face = Colors::Button, int fontSize = 44);
// The button object's parts without the button component: the caller adds its kind.
Engine::SceneObject& AddButtonObject(Engine::World& world, std::string name, Engine::Transform& parent,
                                     std::string_view text, Engine::Vector2 anchor, Engine::Vector2 position,
                                     Engine::Vector2 size, Engine::Color face, int fontSize);
// A round close button with a cross, at the top-right corner of `parent`.
Buttons::MyButton& AddCloseButton(Engine::World& world, Engine::Transform& parent);

// An overlay canvas scaled from the reference resolution, with a canvas group, drawn at `order`.
Engine::SceneObject& AddOverlayCanvas(Engine::World& world, std::string name, Engine::Transform* parent, int order);

// The button's coloured face greys with it while it is blocked.
void TieFace(Buttons::MyButton& button);

template <typename T>
T& AddButton(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
             Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size, Engine::Color face, int fontSize) {
    Engine::SceneObject& object = AddButtonObject(world, std::move(name), parent, text, anchor, position, size, face, fontSize);
    T& button = object.AddComponent<T>();
    TieFace(button);
    return button;
}

} // namespace UI::Build
