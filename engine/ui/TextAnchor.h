#pragma once
// Where content sits in a rectangle: text alignment and the alignment of layout groups' children.
namespace Engine::UI {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// 0 at the left, 0.5 in the centre, 1 at the right.
constexpr float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 at the top, 0.5 in the middle, 1 at the bottom.
constexpr float VerticalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

} // namespace Engine::UI
