#include "engine/rope/RopeSystem.h"

#include <algorithm>

#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"

namespace Engine {

namespace {
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
} // namespace

void RopeSystem::Add(Rope& rope) { AddOnce(_ropes, rope); }
void RopeSystem::Remove(Rope& rope) { RemoveFrom(_ropes, rope); }
void RopeSystem::Add(RopeAttachment& attachment) { AddOnce(_attachments, attachment); }
void RopeSystem::Remove(RopeAttachment& attachment) { RemoveFrom(_attachments, attachment); }

void RopeSystem::OnAnimation(float deltaTime) {
    _accumulator = std::min(_accumulator + deltaTime, kStep * static_cast<float>(kMaxStepsPerFrame));
    while (_accumulator >= kStep) {
        _accumulator -= kStep;
        StepOnce();
    }
}

void RopeSystem::StepOnce() {
    for (RopeAttachment* attachment : _attachments) attachment->Apply();
    for (Rope* rope : _ropes) rope->Simulate(kStep);
}

} // namespace Engine
