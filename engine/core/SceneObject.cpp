/*
 * Connects an object to its World, which is told about changes of the active flag, the parent and
 * the components. Scene membership is decided by the root of the hierarchy, so queries climb to it
 * first.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive()) return;
    _activeSelf = active;
    _world.RefreshActivation(*this);
}

int SceneObject::GetSceneHandle() const {
    const Transform* node = &_transform;
    while (node->GetParent()) node = node->GetParent();
    // The root's value is used because moving an ancestor updates only that ancestor's own
    // _sceneHandle, not those of its descendants.
    return node->GetSceneObject()._sceneHandle;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, unsigned hooks) {
    Component& attached = *component;
    // Owner and hooks are filled in before registration, so the World receives a complete
    // component.
    attached._owner = this;
    attached._hooks = hooks;
    _components.push_back(std::move(component));
    _world.RegisterComponent(attached);
    return attached;
}

void SceneObject::OnParentChanged() {
    if (const Transform* parent = _transform.GetParent()) _sceneHandle = parent->GetSceneObject().GetSceneHandle();
    _world.RefreshActivation(*this);
}

int SceneObject::GetRootIndex() const {
    int index = 0;
    const int scene = GetSceneHandle();
    for (const auto& object : _world._objects) {
        if (object.get() == this) return index;
        // Counts living roots of the same scene that come earlier in the World's list. With roots
        // A, B and C, C gets 2, or 1 once B is no longer alive.
        if (object && object->IsAlive() && !object->_transform.GetParent() && object->_sceneHandle == scene) ++index;
    }
    return index;
}

} // namespace Engine
