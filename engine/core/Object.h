#pragma once
// The base of scene objects and components: an instance identifier unique in the process and a
// lifetime token that every Ref<T> shares, so a handle reads as gone once the object is destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

using InstanceId = std::int64_t;

// Shared between an object and every handle to it; outlives the object.
struct LifeToken {
    bool alive = true;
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

protected:
    void MarkDestroyed() { _life->alive = false; }

private:
    InstanceId _instanceId;
    std::shared_ptr<LifeToken> _life;
};

} // namespace Engine
