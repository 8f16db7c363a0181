/*
 * Numbers objects from 1 upwards and marks the shared life token dead on destruction, so remaining
 * handles read null.
 */
#include "engine/core/Object.h"

namespace Engine {

namespace {
InstanceId NextInstanceId() {
    static InstanceId next = 0;
    return ++next;
}
} // namespace

Object::Object() : _instanceId(NextInstanceId()), _life(std::make_shared<LifeToken>()) {}

Object::~Object() { _life->alive = false; }

} // namespace Engine
