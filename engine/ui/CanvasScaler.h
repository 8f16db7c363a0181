#pragma once
// Sits beside a screen-space Canvas and gives it its scale factor: constant, or following the
// screen's size against the reference resolution the interface was authored for.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine::UI {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// Which screen side the factor follows in ScaleWithScreenSize: a blend of width and height,
// the smaller factor (everything fits) or the larger one (the canvas covers the screen).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    // Used by ConstantPixelSize: screen pixels per canvas unit.
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    // Canvas units of the screen the layout was authored for.
    Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    // 0 follows the width, 1 the height; between them the factors blend on a log scale, so a
    // screen twice as wide and half as high as the reference keeps a factor of 1 at 0.5.
    float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit on a screen of `screenSize` pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
};

} // namespace Engine::UI
