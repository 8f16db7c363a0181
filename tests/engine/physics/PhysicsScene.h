#pragma once
// Small physics scenes for the physics tests: a world stepped at exactly one fixed step per frame,
// a ground box, balls and zones, and a component that writes every contact it hears into a log.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine::PhysicsTesting {

inline constexpr float kStep = 0.02f;   // one frame = one fixed step

inline void StepFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
}

// Writes "Enter Other", "Exit Other", "CollisionEnter Other", "CollisionExit Other" for what its
// object hears; hooks let a test act inside the report.
class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    std::function<void(Collider&)> onTriggerEnter;
    std::vector<std::string>* survivingLines = nullptr;   // also written, for objects a test destroys

    void OnTriggerEnter(Collider& other) override {
        Write("Enter " + other.GetSceneObject().GetName());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Write("Exit " + other.GetSceneObject().GetName()); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("CollisionEnter " + collision.collider->GetSceneObject().GetName());
        collisions.push_back(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        Write("CollisionExit " + collision.collider->GetSceneObject().GetName());
        collisions.push_back(collision);
    }

    int Count(const std::string& line) const {
        int count = 0;
        for (const std::string& written : lines) count += written == line ? 1 : 0;
        return count;
    }

private:
    void Write(std::string line) {
        if (survivingLines) survivingLines->push_back(line);
        lines.push_back(std::move(line));
    }
};

// A 20 × 1 × 20 box whose top face is at y = 0.
inline SceneObject& MakeGround(World& world, Vector3 size = Vector3(20.0f, 1.0f, 20.0f)) {
    SceneObject& ground = world.CreateObject("Ground");
    ground.GetTransform().SetPosition(Vector3(0.0f, -size.y * 0.5f, 0.0f));
    ground.AddComponent<BoxCollider>().SetSize(size);
    return ground;
}

inline SceneObject& MakeBall(World& world, std::string name, Vector3 position, float radius = 0.5f) {
    SceneObject& ball = world.CreateObject(std::move(name));
    ball.GetTransform().SetPosition(position);
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>().SetRadius(radius);
    return ball;
}

// A static sphere trigger.
inline SceneObject& MakeZone(World& world, std::string name, Vector3 position, float radius) {
    SceneObject& zone = world.CreateObject(std::move(name));
    zone.GetTransform().SetPosition(position);
    auto& sphere = zone.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetTrigger(true);
    return zone;
}

} // namespace Engine::PhysicsTesting
