/*
 * Links nested routines into one chain that shares a single record. Awaiting a child passes it the
 * caller's record and makes it current; when it ends, control goes back to the caller. A wait at
 * any depth is therefore stored on that one record, and only the end of the outermost routine
 * marks it finished.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        // Must precede the transfer, so the record no longer points at the finished child.
        if (promise.record) promise.record->current = promise.continuation;
        return promise.continuation;
    }
    if (promise.record) promise.record->finished = true;
    // Nobody awaits this routine, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = _handle.promise();
    child.record = caller.promise().record;
    child.continuation = caller;
    if (child.record) child.record->current = _handle;
    // Returning the handle starts the child at once, without nesting another resume call on the
    // stack.
    return _handle;
}

void Routine::await_resume() {
    // An exception stored by the child surfaces at the caller's co_await.
    if (_handle && _handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    // A record that has already been freed counts as not running.
    auto record = _record.lock();
    return record && !record->finished && !record->stopRequested;
}

namespace Detail {

void SetWait(Routine::Handle handle, RoutineWaitKind kind, float seconds, std::function<bool()> predicate,
             std::weak_ptr<RoutineRecord> awaited) {
    RoutineRecord* record = handle.promise().record;
    if (!record) return;
    const Time& time = record->world->GetTime();
    record->current = handle;
    record->wait = kind;
    record->suspendFrame = time.frameCount;
    record->predicate = std::move(predicate);
    record->awaited = std::move(awaited);
    // At game time 12.5 a wait of 0.5 gives a wake time of 13.0; the realtime case counts on the
    // unscaled clock.
    if (kind == RoutineWaitKind::Seconds) record->wakeTime = time.time + static_cast<double>(seconds);
    if (kind == RoutineWaitKind::SecondsRealtime) record->wakeTime = time.unscaledTime + static_cast<double>(seconds);
}

} // namespace Detail
} // namespace Engine
