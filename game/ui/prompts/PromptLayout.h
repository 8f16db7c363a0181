#pragma once
// The few pieces the service prompts (alerts, the advertisement placeholder, the rating and policies
// pop-ups) are built of, in canvas units of the 1080 × 1920 portrait screen: overlay canvases,
// placed rectangles, rounded panels, labels and buttons with a coloured face.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
namespace UI {
class Image;
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

namespace UI::Buttons {
class MyButton;
}

namespace UI::Prompts {

inline constexpr Engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
inline constexpr Engine::Color kPanelColor{0.16f, 0.20f, 0.32f, 0.97f};
inline constexpr Engine::Color kDimmerColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::Color kButtonColor{0.98f, 0.74f, 0.18f, 1.0f};
inline constexpr Engine::Color kLinkColor{0.30f, 0.62f, 0.95f, 1.0f};
inline constexpr Engine::Color kButtonTextColor{0.20f, 0.12f, 0.05f, 1.0f};

// A screen-space overlay canvas scaled from the reference resolution, drawn at `order`, with a
// canvas group; it starts hidden (clear, letting touches through) when `hidden`.
Engine::SceneObject& AddOverlayCanvas(Engine::World& world, std::string name, Engine::Transform* parent, int order,
                                      bool hidden);
// A rectangle anchored at `anchor` of its parent, `size` units, its pivot on the anchor.
Engine::UI::RectTransform& Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 position,
                                 Engine::Vector2 size);
// A full-size image over its parent; with `catchesTouches` it keeps touches from what lies below.
Engine::UI::Image& AddBackdrop(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Color color,
                               bool catchesTouches);
// A rounded, sliced panel on the object; it catches touches, so a tap on it reaches nothing below.
Engine::UI::Image& AddPanel(Engine::SceneObject& object, Engine::Color color);
// A label filling its parent; it never catches touches.
Engine::UI::Text& AddText(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                          int fontSize, Engine::Color color);
Buttons::MyButton& AddButton(Engine::World& world, std::string name, Engine::Transform& parent, std::string_view text,
                             Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                             Engine::Color face = kButtonColor, int fontSize = 44);

} // namespace UI::Prompts
