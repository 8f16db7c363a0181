/*
 * Drives coroutines for components by keeping one shared record per started routine and resuming
 * it when its recorded wait is over. Start runs the routine up to its first wait; after that,
 * ResumeDue and ResumeEndOfFrame walk the records in start order, each handling its own kinds of
 * wait. Ending or stopping a routine only marks its record finished, and Compact drops it after a
 * walk, so indices and record pointers hold while routine code runs.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!owner.IsAlive() || !owner.GetSceneObject().IsActiveInHierarchy()) {
        Log::Warning(Format("[Routine] Cannot start a routine on '{0}': its object is inactive.", owner.GetName()));
        return {};
    }
    // The vector and this local share the record, while the coroutine's promise gets only a raw
    // pointer to it. That pointer must be set before the first Resume, since a wait is stored
    // through it.
    auto record = std::allocate_shared<RoutineRecord>(RecycledBlocks::Allocator<RoutineRecord>());
    record->world = &_world;
    record->owner = &owner;
    record->ownerLife = owner.GetLifeToken();
    record->root = std::move(routine);
    Routine::Handle handle = record->root.GetHandle();
    handle.promise().record = record.get();
    record->current = handle;
    _records.push_back(record);
    Resume(*record);
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    auto record = routine.Record().lock();
    if (!record || record->finished) return;
    // A routine may stop itself, directly or through code it calls. Its frame cannot be destroyed
    // while executing, so the request is noted and Resume finishes the record once control
    // returns.
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    Finish(*record);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Finish can run destructors of the routine's locals, and those may start routines and grow
    // the vector. Hence the index loop, the size read on each pass and the copied shared_ptr.
    for (size_t i = 0; i < _records.size(); ++i) {
        auto record = _records[i];
        if (record->owner != &owner || record->finished) continue;
        if (record->running) {
            record->stopRequested = true;
        } else {
            Finish(*record);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& record : _records) {
        if (!record->running) Finish(*record);
    }
    _records.clear();
}

bool RoutineScheduler::IsDue(const RoutineRecord& record) const {
    const Time& time = _world.GetTime();
    // With suspendFrame 10, this is false throughout frame 10 and true from frame 11, which makes
    // even a zero-second wait give way for a frame. It also guards the predicates below, which are
    // not called in the frame of the wait.
    const bool laterFrame = time.frameCount > record.suspendFrame;
    switch (record.wait) {
        case RoutineWaitKind::NextFrame: return laterFrame;
        case RoutineWaitKind::Seconds: return laterFrame && time.time + kTimeTolerance >= record.wakeTime;
        case RoutineWaitKind::SecondsRealtime: return laterFrame && time.unscaledTime + kTimeTolerance >= record.wakeTime;
        case RoutineWaitKind::Until: return laterFrame && record.predicate();
        case RoutineWaitKind::While: return laterFrame && !record.predicate();
        // There is no frame check here: if the awaited routine finishes earlier in the same walk,
        // the waiting one resumes in that walk. An expired record counts as finished.
        case RoutineWaitKind::Routine: {
            auto awaited = record.awaited.lock();
            return !awaited || awaited->finished;
        }
        case RoutineWaitKind::EndOfFrame:
        case RoutineWaitKind::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Records are only erased by Compact after the walk, so plain pointers stay valid through it
    // (new routines started meanwhile only append).
    const size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord* record = _records[i].get();
        if (record->finished) continue;
        // The token outlives the owner, so it is checked before anything below dereferences the
        // owner pointer.
        if (!record->ownerLife->alive) {
            Finish(*record);
            continue;
        }
        // A predicate is game code and may throw; due is assigned only when IsDue returns, so
        // otherwise the routine keeps waiting.
        bool due = false;
        _world.SafeCall(*record->owner, "routine wait", [&] { due = IsDue(*record); });
        if (due) Resume(*record);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord* record = _records[i].get();
        if (record->finished || record->wait != RoutineWaitKind::EndOfFrame) continue;
        if (!record->ownerLife->alive) {
            Finish(*record);
            continue;
        }
        Resume(*record);
    }
    Compact();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(),
                                             [](const auto& record) { return !record->finished; }));
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    record.running = true;
    // The old wait is cleared before resuming because the body records its next one during
    // resume(); clearing afterwards would erase it.
    record.wait = RoutineWaitKind::None;
    record.predicate = nullptr;
    record.current.resume();
    record.running = false;

    // The exception lives in the promise, inside the frame that Finish gives up, so it has to be
    // reported first.
    if (record.finished) ReportException(record);
    if (record.finished || record.stopRequested) Finish(record);
}

void RoutineScheduler::ReportException(const RoutineRecord& record) const {
    const std::exception_ptr exception = record.root.GetHandle().promise().exception;
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const AuthoringError& error) {
        _world.ReportAuthoringFault(error.what());
    } catch (const std::exception& error) {
        Log::Error(Format("[Engine] Exception in a routine of '{0}': {1}", record.owner->GetName(), error.what()));
    } catch (...) {
        Log::Error(Format("[Engine] Exception in a routine of '{0}'", record.owner->GetName()));
    }
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    record.finished = true;
    record.predicate = nullptr;
    record.root = Routine();
    record.current = {};
    _needsCompaction = true;
}

void RoutineScheduler::Compact() {
    if (!_needsCompaction) return;
    _needsCompaction = false;
    _records.erase(std::remove_if(_records.begin(), _records.end(), [](const auto& record) { return record->finished; }),
                   _records.end());
}

} // namespace Engine
