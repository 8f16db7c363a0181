#pragma once
// Makes instances of one pooled template at a spawn point: the pool's next T of the template, at the
// point's position and without a parent. Factories that place or limit what they make build on it.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/infrastructure/Pool.h"

namespace Gameplay::Characters {

template <typename T>
class GenericFactory {
public:
    GenericFactory(std::string_view prefab, Engine::SceneObject& spawnPoint)
        : _prefab(Common::ObjectPool::Pool::IdOf(prefab)), _spawnPoint(spawnPoint) {}
    virtual ~GenericFactory() = default;
    GenericFactory(const GenericFactory&) = delete;
    GenericFactory& operator=(const GenericFactory&) = delete;

    // False only when the pool cannot give a T of the template (it logs why) or the point is gone.
    virtual bool TryGetInstance(T*& instance) { return TryGetInstanceAt(SpawnPosition(), instance); }

    const std::string& Prefab() const { return Common::ObjectPool::Pool::TemplateName(_prefab); }

protected:
    Engine::Vector3 SpawnPosition() const {
        const Engine::SceneObject* point = _spawnPoint.Get();
        return point ? point->GetTransform().GetPosition() : Engine::Vector3(0.0f);
    }
    bool TryGetInstanceAt(Engine::Vector3 position, T*& instance) {
        instance = _spawnPoint ? Common::ObjectPool::Pool::Get<T>(_prefab, position, nullptr) : nullptr;
        return instance != nullptr;
    }

private:
    int _prefab;
    Engine::Ref<Engine::SceneObject> _spawnPoint;
};

} // namespace Gameplay::Characters
