/*
 * Turns a screen size into pixels per canvas unit, from a constant or from the screen's ratios to
 * the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::UI {

void CanvasScaler::SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Clamp01(match); }

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float widthFactor = screenSize.x / _referenceResolution.x;
    const float heightFactor = screenSize.y / _referenceResolution.y;
    switch (_screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(widthFactor, heightFactor);
        case ScreenMatchMode::Shrink: return std::max(widthFactor, heightFactor);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending exponents gives a geometric mean: factors 1 and 4 at 0.5 make 2, not 2.5.
    const float logFactor = LerpUnclamped(std::log2(widthFactor), std::log2(heightFactor), _matchWidthOrHeight);
    return std::exp2(logFactor);
}

} // namespace Engine::UI
