#pragma once
// What the pool lends out: anything made from a template that can be parked and reused instead of
// destroyed. PoolItem is the component that implements it; the pool keeps its bookkeeping here.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Common::ObjectPool {

struct PoolAccess;

class IPoolable {
public:
    Engine::Event<> OnRestart;   // taken from the pool again
    Engine::Event<> OnRelease;   // about to be parked

    virtual ~IPoolable() = default;

    // The identity of the template it was made from (Pool::IdOf of the template's name).
    virtual int ID() const = 0;
    virtual const std::string& ContainerName() const = 0;
    virtual Engine::Transform& MyTransform() = 0;
    virtual void Restart() = 0;
    virtual void Retain(int id, const std::string& containerName) = 0;
    virtual void Release(bool disableObject) = 0;
    // Keeps the world position.
    virtual void SetParent(Engine::Transform* parent) = 0;
    virtual void SetActive(bool active) = 0;
    // The pool never touches an item whose token reads as dead (its level was destroyed with it).
    virtual const std::shared_ptr<Engine::LifeToken>& PoolLifeToken() const = 0;

private:
    friend struct PoolAccess;
    int _usedIndex = -1;    // its place among the handed-out items; -1 when not handed out
    bool _parked = false;   // waiting in its template's queue
};

} // namespace Common::ObjectPool
