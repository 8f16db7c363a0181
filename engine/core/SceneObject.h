/*
 * Component lookups scan one object's list in attachment order, and the hierarchy versions repeat
 * that scan along the Transform links. Matching uses dynamic_cast, so asking for a base class also
 * finds derived components. Destroyed components can still be in the list and are skipped by the
 * lookups. AddComponent works out at compile time which per-frame hooks a type overrides and
 * passes them to AttachComponent, which hands the component to the World.
 */
#pragma once
// A named object in a scene: active flag, layer, tag, one Transform, and an ordered list of
// components. Created and destroyed through the World, which owns it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class World;

namespace Detail {
// One bit per hook, combined with OR: a type overriding Update and LateUpdate gets 1 | 4 = 5.
enum ComponentHook : unsigned { HookUpdate = 1u, HookFixedUpdate = 2u, HookLateUpdate = 4u };

// Which per-frame hooks T overrides; a hook inherited from Component is never scheduled.
template <typename T>
constexpr unsigned HooksOf() {
    unsigned hooks = 0;
    // The address of an inherited member function has the type of the class that declares it. So
    // &T::Update is a pointer to a member of Component unless T or a class between them declares
    // Update. This needs each hook to be accessible in T and not overloaded.
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
    return hooks;
}
} // namespace Detail

class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return _world; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool IsActiveSelf() const { return _activeSelf; }
    // Reads a stored flag without walking the parents. SetActive and parent changes ask the World
    // to refresh it.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // True once Destroy was asked for, even before the end of the frame.
    bool IsDestroying() const { return _destroyQueued || !IsAlive(); }
    // Index of the scene this object's root belongs to (see SceneManager).
    int GetSceneHandle() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move. It stays valid because only the owning pointer moves, not the
        // component.
        T& reference = *component;
        AttachComponent(std::move(component), Detail::HooksOf<T>());
        return reference;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            // The component attached first wins when several match.
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    bool TryGetComponent(T*& result) const {
        // The output is overwritten with null when nothing matches, so an earlier value is not
        // kept.
        result = GetComponent<T>();
        return result != nullptr;
    }

    template <typename T>
    void GetComponents(std::vector<T*>& results) const {
        // Matches are appended and results is not cleared; GetComponentsInChildren relies on this
        // to gather a whole subtree in one vector.
        for (const auto& component : _components) {
            if (component->_destroyed) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) results.push_back(match);
        }
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> results;
        GetComponents(results);
        return results;
    }

    // This object first, then its parents outwards.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* node = &_transform; node; node = node->GetParent()) {
            const SceneObject& object = node->GetSceneObject();
            // An inactive object is skipped but the climb goes on: from a switched-off child, a
            // component on its active parent is still found.
            if (!includeInactive && !object.IsActiveInHierarchy()) continue;
            if (T* match = object.GetComponent<T>()) return match;
        }
        return nullptr;
    }

    // Depth first, parents before children, siblings in order.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& results, bool includeInactive = false) const {
        // Cuts off the whole subtree, as nothing below an inactive object is active in the
        // hierarchy.
        if (!includeInactive && !IsActiveInHierarchy()) return;
        GetComponents(results);
        // For A with children B and D, where B has child C, the results come in the order A, B, C,
        // D.
        for (const Transform* child : _transform.Children()) {
            child->GetSceneObject().GetComponentsInChildren(results, includeInactive);
        }
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> results;
        GetComponentsInChildren(results, includeInactive);
        return results;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* match = GetComponent<T>()) return match;
        // Each child's subtree is searched completely before the next child, so a deep match under
        // the first child beats a direct match on the second.
        for (const Transform* child : _transform.Children()) {
            if (T* match = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    // May include destroyed components, which the lookups above leave out.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Adds a component built elsewhere; every per-frame hook is scheduled for it.
    Component& AttachComponent(std::unique_ptr<Component> component, unsigned hooks = ~0u);

private:
    friend class World;
    // Transform calls OnParentChanged after relinking and GetRootIndex for objects without a
    // parent.
    friend class Transform;
    void OnParentChanged();
    int GetRootIndex() const;

    World& _world;
    std::string _name;
    // Constructed with a reference back to this object, so the object must keep its address.
    Transform _transform;
    std::string _tag = "Untagged";
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    // Decisive only on a root; GetSceneHandle ignores the copy held by a child.
    int _sceneHandle = 0;
    bool _activeSelf = true;
    // Starts false although _activeSelf starts true: an object does not count as active until the
    // World has refreshed it.
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    std::uint64_t _order = 0;
};

// Defined here because it needs the complete SceneObject, which the Component header comes before.
template <typename T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

} // namespace Engine
