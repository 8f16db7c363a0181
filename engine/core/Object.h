#pragma once
// The base of scene objects and components: an instance identifier unique in the process and a
// lifetime token that every Ref<T> shares, so a handle reads as gone once the object is destroyed,
// or once it went back to a pool (its generation moved on).
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

using InstanceId = std::int64_t;

// Shared between an object and every handle to it; outlives the object.
struct LifeToken {
    bool alive = true;
    std::uint32_t generation = 0;   // raised each time the object goes back to a pool
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return _instanceId; }
    // False from the moment the object is destroyed (also during its own destroy calls).
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& GetLifeToken() const { return _life; }

    // For pools: the object is parked to be lent out later as a new one, so every Ref taken so far
    // reads as gone from now on, while Refs taken afterwards work. Destruction needs no bump.
    void BumpGeneration() { ++_life->generation; }
    std::uint32_t GetGeneration() const { return _life->generation; }

protected:
    void MarkDestroyed() { _life->alive = false; }

private:
    InstanceId _instanceId;
    std::shared_ptr<LifeToken> _life;
};

} // namespace Engine
