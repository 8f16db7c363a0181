#pragma once
// Keeps the running routines of a world in start order and resumes each when its wait is over.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Component;
class World;

struct RoutineRecord {
    World* world = nullptr;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    Routine root;
    Routine::Handle current;

    RoutineWaitKind wait = RoutineWaitKind::None;
    double wakeTime = 0.0;
    int suspendFrame = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineRecord> awaited;

    bool running = false;         // inside a resume right now
    bool finished = false;        // ended or stopped
    bool stopRequested = false;   // stopped while running: destroyed once it suspends
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(const Component& owner);
    void StopAll();

    // The routine phase: every routine whose wait (other than end of frame) is over.
    void ResumeDue();
    // The end-of-frame phase: routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    size_t RunningCount() const;

private:
    bool IsDue(const RoutineRecord& record) const;
    void Resume(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void ReportException(const RoutineRecord& record) const;
    void Compact();

    World& _world;
    std::vector<std::shared_ptr<RoutineRecord>> _records;
    bool _needsCompaction = false;
};

} // namespace Engine
