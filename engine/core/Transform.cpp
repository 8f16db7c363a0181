/*
 * Stores local poses and derives world poses on demand through the chain of parents. Local setters
 * write their value and call MarkDirty; world setters first convert their input into the parent's
 * space. A world read passes through RefreshWorld, which rebuilds the cached matrix, rotation and
 * scale and cleans the parents on the way. So a clean transform has clean parents and everything
 * below a dirty one is dirty, which is what lets MarkDirty stop early. Parent and child links are
 * plain pointers, kept in step on both sides when a transform moves.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Kept at unit length because mat4_cast expects it and repeated Rotate calls would otherwise
    // let rounding errors build up.
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

// Matrices are column-major, so column 3 holds the world translation.
Vector3 Transform::GetPosition() const { return Vector3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? Vector3(_parent->WorldToLocalMatrix() * Vector4(position, 1.0f)) : position);
}

Quaternion Transform::GetRotation() const {
    RefreshWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Under a
    // parent turned 90 degrees, asking for 120 about the same axis stores 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (!_parent) {
        SetLocalPositionAndRotation(position, rotation);
        return;
    }
    SetLocalPositionAndRotation(Vector3(_parent->WorldToLocalMatrix() * Vector4(position, 1.0f)),
                                glm::inverse(_parent->GetRotation()) * rotation);
}

Vector3 Transform::GetLossyScale() const {
    RefreshWorld();
    return _lossyScale;
}

Vector3 Transform::Forward() const { return GetRotation() * Vectors::Forward; }
Vector3 Transform::Right() const { return GetRotation() * Vectors::Right; }
Vector3 Transform::Up() const { return GetRotation() * Vectors::Up; }

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return Vector3(LocalToWorldMatrix() * Vector4(localPoint, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return Vector3(WorldToLocalMatrix() * Vector4(worldPoint, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const { return GetRotation() * localDirection; }

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return glm::inverse(GetRotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // A w of 0 drops the translation that points get with w of 1. Unrotated, at x = 5 with scale
    // 2, the vector (1,0,0) becomes (2,0,0), while the point (1,0,0) becomes (7,0,0).
    return Vector3(LocalToWorldMatrix() * Vector4(localVector, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return Vector3(WorldToLocalMatrix() * Vector4(worldVector, 0.0f));
}

// Multiplying on the right turns about the transform's own axes, not the parent's.
void Transform::Rotate(Vector3 localEulerDegrees) { SetLocalRotation(_localRotation * Euler(localEulerDegrees)); }

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - GetPosition();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (Normalized(direction) == Vector3(0.0f)) return;
    SetRotation(LookRotation(direction, worldUp));
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    RefreshWorld();
    return _localToWorld;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

void Transform::RefreshWorld() const {
    if (!_worldDirty) return;
    // Read right to left: a point is scaled, then rotated, then moved.
    Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
    local = glm::scale(local, _localScale);
    if (_parent) {
        _localToWorld = _parent->LocalToWorldMatrix() * local;
        _worldRotation = glm::normalize(_parent->GetRotation() * _localRotation);
        _lossyScale = _parent->GetLossyScale() * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _worldDirty = false;
}

void Transform::MarkDirty() {
    ++_changeCount;
    // A dirty transform has counted a change since anyone last read it, and so has everything below it:
    // reading a count or a pose cleans the transform and its parents. A body posed every step, or a pose
    // set joint by joint, walks each subtree once between reads instead of once per write.
    if (_worldDirty) return;
    _worldDirty = true;
    for (Transform* child : _children) child->MarkDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    // The world pose must be read before the links change; afterwards it would be derived from the
    // new parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 lossyScale = GetLossyScale();

    DetachFromParent();
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    ++_hierarchyVersion;
    MarkDirty();

    if (worldPositionStays) {
        const Vector3 parentScale = _parent ? _parent->GetLossyScale() : Vector3(1.0f);
        SetPositionAndRotation(position, rotation);
        // Divides out the new parent's scale: a world scale of 6 under a parent scaled 2 is stored
        // as 3. If any axis of the parent is 0, the division is skipped and the old world scale
        // becomes the local one.
        SetLocalScale(glm::all(glm::notEqual(parentScale, Vector3(0.0f))) ? lossyScale / parentScale : lossyScale);
    }
    _owner.OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Transform& Transform::GetRoot() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return *node;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : _children) {
        if (child->_owner.GetName() == childName) return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    // A root has no parent list to search, so its owner supplies the index.
    if (!_parent) return _owner.GetRootIndex();
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped against the size after removal, so with three siblings the highest index is 2.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    // Order among siblings does not affect poses, so the count grows without marking anything
    // dirty.
    ++_changeCount;
}

void Transform::SetAsLastSibling() {
    // Passes one past the last index and relies on the clamp in SetSiblingIndex.
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

} // namespace Engine
