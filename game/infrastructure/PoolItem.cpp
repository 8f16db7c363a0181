/*
 * Ties a scene object to the pool: Retain stores the template id, and Release passes that id back
 * with the item once the OnRelease listeners have run.
 */
#include "game/infrastructure/PoolItem.h"

#include "engine/core/SceneObject.h"
#include "game/infrastructure/Pool.h"

namespace Common::ObjectPool {

void PoolItem::Restart() { OnRestart.Raise(); }

void PoolItem::Retain(int id, const std::string& containerName) {
    _id = id;
    _containerName = containerName;
}

void PoolItem::Release(bool disableObject) {
    OnRelease.Raise();
    Pool::Release(ID(), *this, disableObject);
}

void PoolItem::SetParent(Engine::Transform* parent) { GetTransform().SetParent(parent, true); }

void PoolItem::SetActive(bool active) { GetSceneObject().SetActive(active); }

} // namespace Common::ObjectPool
