/*
 * Wires an animator and a recording listener onto an object and collects what the handlers hear in
 * one vector per scene. Add creates the pair, Listen registers a handler that appends to the log,
 * Steps runs the world, and FramesOf filters the log by event name. The listeners hold the address
 * of the scene's vector, so the scene must stay in place while they can still fire.
 */
#pragma once
// A world with one animated object, stepped with a fixed frame, and a component that records
// which animation events reached it at which frame.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace EngineTests {

inline constexpr float kStep = 1.0f / 64.0f;   // exact in binary, so frame boundaries are exact

struct FiredEvent {
    std::string name;
    int frame = 0;
    std::string object;
    friend bool operator==(const FiredEvent&, const FiredEvent&) = default;
};

class EventListener : public Engine::Component {
public:
    // Not owned, and used without a null check when an event fires, so it has to be set before the
    // first step that reaches one.
    std::vector<FiredEvent>* log = nullptr;

    void Listen(Engine::Animator& animator, std::string_view eventName) {
        // The name is copied because the view may be gone by the time the event fires. Passing the
        // listener as receiver ties the handler to its lifetime.
        animator.OnEvent(eventName, *this, [this, name = std::string(eventName)] {
            log->push_back({name, GetWorld().GetTime().frameCount, GetName()});
        });
    }
};

// Plain pointers to things the world owns; they dangle once the object is destroyed.
struct AnimatedObject {
    Engine::SceneObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    EventListener* listener = nullptr;
};

class AnimationTestScene {
public:
    Engine::World world;
    std::vector<FiredEvent> events;

    AnimatedObject Add(std::string name, std::shared_ptr<const Engine::AnimatorController> controller) {
        AnimatedObject added;
        added.object = &world.CreateObject(std::move(name));
        added.animator = &added.object->AddComponent<Engine::Animator>();
        added.animator->SetController(std::move(controller));
        added.listener = &added.object->AddComponent<EventListener>();
        added.listener->log = &events;
        return added;
    }

    void Steps(int frames, float step = kStep) {
        for (int i = 0; i < frames; ++i) world.Step(step);
    }

    // A frame appears as often as the event fired in it, in firing order.
    std::vector<int> FramesOf(std::string_view eventName) const {
        std::vector<int> frames;
        for (const FiredEvent& event : events) {
            if (event.name == eventName) frames.push_back(event.frame);
        }
        return frames;
    }
};

inline int Hash(std::string_view name) { return Engine::Animator::StringToHash(name); }

} // namespace EngineTests
