#pragma once
// Queries over transforms that gameplay code shares: a parent's direct children, and the nearest
// of a list of components to a point.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Extensions {

class TransformExtension {
public:
    // The direct children of `parent`, in sibling order (a copy: safe to destroy them while walking it).
    static std::vector<Engine::Transform*> GetChilds(const Engine::Transform& parent) { return parent.Children(); }

    // The component closest to `point` (the first of equally close ones); null for an empty list.
    // Null entries are skipped.
    template <typename T>
    static T* GetNearest(const std::vector<T*>& components, Engine::Vector3 point) {
        T* nearest = nullptr;
        float nearestDistance = 0.0f;
        for (T* component : components) {
            if (!component) continue;
            const float distance = Engine::SqrMagnitude(component->GetTransform().GetPosition() - point);
            if (!nearest || distance < nearestDistance) {
                nearest = component;
                nearestDistance = distance;
            }
        }
        return nearest;
    }
};

} // namespace Extensions
