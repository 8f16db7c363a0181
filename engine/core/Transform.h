#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Every scene object has exactly one, embedded in it; world values are derived from the parents.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return _owner; }

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 GetLocalEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return EulerAngles(GetRotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale as far as a scale can express it (shear is ignored).
    Vector3 GetLossyScale() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(Vector3 forward) { SetRotation(LookRotation(forward)); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 worldOffset) { SetPosition(GetPosition() + worldOffset); }
    void Rotate(Vector3 localEulerDegrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vectors::Up);

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;

    Transform* GetParent() const { return _parent; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Grows whenever any transform of any world moves to another parent: what is cached about a chain of
    // parents is current while this has not changed.
    static std::uint64_t HierarchyVersion() { return _hierarchyVersion; }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& GetRoot();

    int GetChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    Transform* Find(std::string_view childName) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Counts changes of this transform or any parent; systems compare it to what they last saw.
    std::uint64_t GetChangeCount() const {
        // A read leaves the transform clean, so the next move marks it anew (see MarkDirty).
        if (_worldDirty) RefreshWorld();
        return _changeCount;
    }

private:
    friend class World;
    void MarkDirty();
    void RefreshWorld() const;
    void DetachFromParent();

    inline static std::uint64_t _hierarchyVersion = 0;

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};

    mutable bool _worldDirty = true;
    mutable Matrix4 _localToWorld{1.0f};
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 _lossyScale{1.0f};
    std::uint64_t _changeCount = 0;
};

} // namespace Engine
