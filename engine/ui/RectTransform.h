#pragma once
// The rectangle of an interface element, kept beside its object's Transform: anchors in the
// parent's rectangle, a pivot, an anchored position and a size delta. It writes the Transform's
// local x and y; moving the Transform directly (a tween, a world position in screen pixels) is
// folded back into the anchored position, so both ways of placing an element agree.
// Children follow a parent's new size at the canvas's next layout pass.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    // The object's rect transform, added when it has none.
    static RectTransform& Of(SceneObject& object);

    // Anchors are fractions of the parent's rectangle, (0, 0) its bottom-left, (1, 1) its top-right.
    Vector2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // A fraction of the element's own rectangle: the point it is placed, rotated and scaled about.
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    // The pivot's offset from the anchors' reference point, in the parent's local units.
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The size beyond the anchors' span: the plain size when both anchors meet.
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // The bottom-left corner from the bottom-left anchor, and the top-right corner from the top-right one.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Anchors on the parent's corners with each edge that far inside the parent's (outside when negative).
    void Stretch(float margin = 0.0f) { Stretch(margin, margin, margin, margin); }
    void Stretch(float left, float bottom, float right, float top);
    // Makes the rectangle `size` long on one axis whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local units, relative to the pivot.
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Takes the anchors, pivot, anchored position and size delta of `other`.
    void CopyFrom(const RectTransform& other);

    RectTransform* GetParentRect() const;

    // The interface components on this object and the rect transforms of its children (null
    // where a child has none), in sibling order: what the canvas passes walk. They are looked
    // up again only when interface components are made or go, or the children change.
    struct Parts {
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        CanvasGroup* group = nullptr;
        LayoutGroup* layout = nullptr;
        LayoutElement* element = nullptr;
        Canvas* canvas = nullptr;
        std::vector<RectTransform*> children;
    };
    const Parts& GetParts();

    // ---- for the canvas's layout pass and layout groups, which know the parent's rectangle
    Rect ComputeRect(Vector2 parentSize) const;
    void ApplyLayout(const Rect& parentRect);
    void SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

    void Awake() override;

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;
    Vector2 LocalPlanePosition() const;
    // Folds a direct move of the Transform into the anchored position.
    void Adopt();
    void Place(const Rect& parentRect);
    void Place() { Place(ParentRect()); }
    bool PartsAreCurrent() const;
    void RefreshParts();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    // The local x, y last written to the Transform and the anchor reference it was measured from.
    Vector2 _placedLocal{0.0f, 0.0f};
    Vector2 _placedReference{0.0f, 0.0f};
    bool _adopted = false;

    Parts _parts;
    std::vector<const Transform*> _partsChildren;   // the children the parts were found for
    std::uint64_t _partsVersion = 0;
    UiPartVersion _partVersion;
};

} // namespace Engine::UI
