#pragma once
// The component every pooled template carries on its root (resources, aliens, effects, pop-ups):
// it remembers which template it came from and hands itself back to the pool when released.
// Derived items override Restart, Retain and Release and call the base.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/infrastructure/IPoolable.h"

namespace Common::ObjectPool {

class PoolItem : public Engine::Component, public IPoolable {
public:
    int ID() const override { return _id; }
    const std::string& ContainerName() const override { return _containerName; }
    Engine::Transform& MyTransform() override { return GetTransform(); }

    // Raises OnRestart.
    void Restart() override;
    void Retain(int id, const std::string& containerName) override;
    // Raises OnRelease, then parks the item in the pool.
    void Release(bool disableObject) override;
    void SetParent(Engine::Transform* parent) override;
    void SetActive(bool active) override;
    const std::shared_ptr<Engine::LifeToken>& PoolLifeToken() const override { return GetLifeToken(); }

private:
    int _id = -1;   // -1 until the pool made it
    std::string _containerName;
};

} // namespace Common::ObjectPool
