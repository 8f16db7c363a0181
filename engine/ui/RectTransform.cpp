/*
 * Works out an element's rectangle from its parent's by anchors, pivot, size delta and anchored
 * position, and keeps the transform's local position in step. Other code may move the transform
 * directly, so setters first call Adopt to take in such a move, then change their fields and call
 * Place to write the position. SetDriven stops short of Place and leaves that to a later
 * ApplyLayout. Separately, GetParts caches the object's interface components and its children's
 * rect transforms until a check finds them out of date.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace Engine::UI {

namespace {

int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

// A component destroyed this frame is still in memory until the frame ends.
bool Gone(const Object* part) { return part != nullptr && !part->IsAlive(); }

} // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() { Adopt(); }

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Adopt();
    _anchorMin = anchor;
    Place();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Adopt();
    _anchorMax = anchor;
    Place();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Adopt();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Adopt();
    _pivot = pivot;
    Place();
}

Vector2 RectTransform::GetAnchoredPosition() const {
    const Vector2 local = LocalPlanePosition();
    if (!_adopted) return local - AnchorReference(ParentRect());
    // The transform is still where Place put it, so the stored value is returned exactly, without
    // the rounding of adding and subtracting the reference.
    if (local == _placedLocal) return _anchoredPosition;
    // The transform was moved directly. Measuring from the reference of the last placement keeps a
    // parent resized since then from counting as movement.
    return local - _placedReference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Adopt();
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Adopt();
    _sizeDelta = sizeDelta;
    Place();
}

Vector2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - _sizeDelta * _pivot; }

void RectTransform::SetOffsetMin(Vector2 offset) {
    Adopt();
    const Vector2 change = offset - GetOffsetMin();
    // Moves the lower-left corner while the upper-right stays. With size 100, a central pivot and
    // position 0, raising the offset from -50 to -30 gives size 80 and position 10, so the far
    // edge remains at 50.
    _sizeDelta -= change;
    _anchoredPosition += change * (Vector2(1.0f) - _pivot);
    Place();
}

Vector2 RectTransform::GetOffsetMax() const { return GetAnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::SetOffsetMax(Vector2 offset) {
    Adopt();
    const Vector2 change = offset - GetOffsetMax();
    _sizeDelta += change;
    // The mirror of SetOffsetMin: the pivot's share of the change keeps the lower-left corner in
    // place.
    _anchoredPosition += change * _pivot;
    Place();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Adopt();
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {-(left + right), -(bottom + top)};
    // Insets of 10 on the left and 30 on the right give a size delta of -40 and, with a central
    // pivot, a position of -10. In a parent 200 wide the element then spans 10 to 170.
    _anchoredPosition = Vector2(left, bottom) + _sizeDelta * _pivot;
    Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Adopt();
    const int i = Index(axis);
    // The anchors already supply part of the size: in a parent 400 wide, anchors at 0.25 and 0.75
    // give 200, so a size of 300 needs a delta of 100.
    _sizeDelta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    Place();
}

Rect RectTransform::ComputeRect(Vector2 parentSize) const {
    const Vector2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the local origin, so a width of 100 with pivot 0.5 starts at -50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const { return ComputeRect(ParentRect().Size()); }

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {Vector3(min.x, min.y, 0.0f), Vector3(min.x, max.y, 0.0f), Vector3(max.x, max.y, 0.0f),
            Vector3(max.x, min.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4& toWorld = GetTransform().LocalToWorldMatrix();
    // A fourth component of 1 makes the matrix's translation apply to the corner.
    for (Vector3& corner : corners) corner = Vector3(toWorld * Vector4(corner, 1.0f));
    return corners;
}

void RectTransform::CopyFrom(const RectTransform& other) {
    Adopt();
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    // Read through the getter so that a direct move of the other transform is copied too.
    _anchoredPosition = other.GetAnchoredPosition();
    Place();
}

RectTransform* RectTransform::GetParentRect() const {
    const Transform* parent = GetTransform().GetParent();
    return parent != nullptr ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    Adopt();
    // Uses the rectangle handed in instead of working it out again through the ancestors.
    Place(parentRect);
}

void RectTransform::SetDriven(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition) {
    Adopt();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The reference lies between the anchors at the pivot's fraction: anchors 0.25 and 0.75 with
    // pivot 0.5 give the parent's middle.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.Min() + parentRect.Size() * anchor;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = GetParentRect();
    // GetRect and this method climb the ancestors in turn until a parent has no rect transform.
    // The empty rectangle there makes the size delta the whole size.
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::LocalPlanePosition() const { return Vector2(GetTransform().GetLocalPosition()); }

void RectTransform::Adopt() {
    if (!_adopted) _placedReference = AnchorReference(ParentRect());
    // Must come before _placedLocal is updated: GetAnchoredPosition detects a direct move by
    // comparing the two, and would otherwise return the old position.
    _anchoredPosition = GetAnchoredPosition();
    _placedLocal = LocalPlanePosition();
    _adopted = true;
}

const RectTransform::Parts& RectTransform::GetParts() {
    if (!PartsAreCurrent()) RefreshParts();
    return _parts;
}

bool RectTransform::PartsAreCurrent() const {
    if (_partsVersion != UiPartVersion::Current()) return false;
    const auto& children = GetTransform().Children();
    // Compares order as well as membership, so reordering the children also refreshes the cache.
    if (!std::equal(children.begin(), children.end(), _partsChildren.begin(), _partsChildren.end())) return false;
    if (Gone(_parts.graphic) || Gone(_parts.mask) || Gone(_parts.group) || Gone(_parts.layout) ||
        Gone(_parts.element) || Gone(_parts.canvas)) {
        return false;
    }
    return std::none_of(_parts.children.begin(), _parts.children.end(), [](const RectTransform* child) { return Gone(child); });
}

void RectTransform::RefreshParts() {
    const SceneObject& object = GetSceneObject();
    _parts.graphic = object.GetComponent<Graphic>();
    _parts.mask = object.GetComponent<Mask>();
    _parts.group = object.GetComponent<CanvasGroup>();
    _parts.layout = object.GetComponent<LayoutGroup>();
    _parts.element = object.GetComponent<LayoutElement>();
    _parts.canvas = object.GetComponent<Canvas>();
    const auto& children = GetTransform().Children();
    _partsChildren.assign(children.begin(), children.end());
    _parts.children.clear();
    // Children without a rect transform are stored as null, which keeps the indices in line with
    // the transform's children; readers must test for it.
    for (const Transform* child : children) _parts.children.push_back(child->GetSceneObject().GetComponent<RectTransform>());
    _partsVersion = UiPartVersion::Current();
}

void RectTransform::Place(const Rect& parentRect) {
    const Vector2 reference = AnchorReference(parentRect);
    const Vector2 target = reference + _anchoredPosition;
    Transform& transform = GetTransform();
    const Vector3 local = transform.GetLocalPosition();
    // Writes only on a real change, and keeps z because layout works in the plane.
    if (local.x != target.x || local.y != target.y) transform.SetLocalPosition({target.x, target.y, local.z});
    // Remembered together so that a later read can tell a direct move from this placement and
    // measure it from the right reference.
    _placedLocal = target;
    _placedReference = reference;
    _adopted = true;
}

} // namespace Engine::UI
