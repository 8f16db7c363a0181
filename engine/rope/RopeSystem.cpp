/*
 * Advances ropes in fixed steps and turns their links into draw items. OnAnimation collects frame
 * time and spends it through StepOnce, while AppendDrawItems reads the resulting positions. The
 * lists hold plain pointers, which ropes and attachments add on enable and remove on disable.
 */
#include "engine/rope/RopeSystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"

namespace Engine {

RopeSystem::RopeSystem(World& world) : WorldSystem(world) { world.System<RenderSystem>().Register(*this); }

RopeSystem::~RopeSystem() {
    if (auto* rendering = GetWorld().FindSystem<RenderSystem>()) rendering->Unregister(*this);
}

void RopeSystem::Add(Rope& rope) { AddOnce(_ropes, rope); }
void RopeSystem::Remove(Rope& rope) { RemoveFrom(_ropes, rope); }
void RopeSystem::Add(RopeAttachment& attachment) { AddOnce(_attachments, attachment); }
void RopeSystem::Remove(RopeAttachment& attachment) { RemoveFrom(_attachments, attachment); }

void RopeSystem::OnAnimation(float deltaTime) {
    // The cap limits catching up after a slow frame: half a second is cut to four steps' worth and
    // the rest is dropped. Time below one step carries over to the next frame.
    _accumulator = std::min(_accumulator + deltaTime, kStep * static_cast<float>(kMaxStepsPerFrame));
    while (_accumulator >= kStep) {
        _accumulator -= kStep;
        StepOnce();
    }
}

void RopeSystem::StepOnce() {
    // Attachments go first in every sub-step, because Simulate clears the pins when it finishes.
    for (RopeAttachment* attachment : _attachments) attachment->Apply();
    for (Rope* rope : _ropes) rope->Simulate(kStep);
}

void RopeSystem::AppendDrawItems(RenderSystem& rendering, std::vector<DrawItem>& items) {
    // The cylinder primitive stands on Y with radius 0.5 and height 2.
    const MeshId cylinder = rendering.Primitive(PrimitiveShape::Cylinder);
    for (const Rope* rope : _ropes) {
        const auto& points = rope->Positions();
        const float diameter = 2.0f * rope->Blueprint().thickness;
        const Color color = rope->Blueprint().path.empty() ? Color::White : rope->Blueprint().path.front().color;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 span = points[i + 1] - points[i];
            const float length = glm::length(span);
            // A link this short has no reliable direction to normalise.
            if (length < 1e-5f) continue;
            const Quaternion turn = FromToRotation(Vectors::Up, span / length);
            Matrix4 world = glm::translate(Matrix4(1.0f), (points[i] + points[i + 1]) * 0.5f) * glm::mat4_cast(turn);
            // Scaling applies first, then the turn, then the move to the link's midpoint. A
            // thickness of 0.05 gives width 0.1, and halving the length fits the primitive's
            // height of 2.
            world = glm::scale(world, Vector3(diameter, length * 0.5f, diameter));
            items.push_back({cylinder, world, color, Color::Clear, false});
        }
    }
}

} // namespace Engine
