#pragma once
// Draws a sprite tinted with the graphic's colour: stretched over the rectangle, sliced (the
// sprite's borders keep their size, so a rounded panel stays round at any size), or filled to
// a fraction (progress bars, cooldown dials). Without a sprite it is a plain coloured rectangle.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts, by method: horizontal from the left or right edge, vertical from the
// bottom or top edge, radial from the bottom, right, top or left of the centre.
namespace FillOrigin {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
inline constexpr int Bottom = 0;
inline constexpr int Top = 1;
inline constexpr int RadialBottom = 0;
inline constexpr int RadialRight = 1;
inline constexpr int RadialTop = 2;
inline constexpr int RadialLeft = 3;
} // namespace FillOrigin

class Image : public Graphic {
public:
    // Null shows the atlas's white, so the image is its colour alone. Sprites must outlive the image.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    ImageType GetType() const { return _type; }
    void SetType(ImageType type) { _type = type; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    // Radial fills only: which way round the fill grows from its origin.
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);   // clamped to [0, 1]

    // Simple and filled images: keep the sprite's proportions, shrunk towards the pivot.
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sliced images: sprite pixels per local unit of border; larger makes the borders thinner.
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Populate(UiGeometry& geometry, const Rect& rect) override;
    Vector2 GetPreferredSize() override;

private:
    const Sprite& ShownSprite() const;
    Rect AspectRect(const Rect& rect) const;
    void AddSliced(UiGeometry& geometry, const Rect& rect, const Sprite& sprite) const;
    void AddFilled(UiGeometry& geometry, const Rect& rect, const Sprite& sprite) const;
    void AddRadial(UiGeometry& geometry, const Rect& rect, const Sprite& sprite) const;

    const Sprite* _sprite = nullptr;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace Engine::UI
