#pragma once
// Routines: C++20 coroutines owned by a component that wait across frames.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   _blink = StartRoutine(Blink());
// A routine runs at once up to its first wait. It dies with its owner's deactivation or
// destruction, or when stopped through its handle. A zero wait still resumes on a later frame.
// Timed wait descriptors hold no state, so one cached WaitForSeconds may be awaited by many routines;
// WaitUntil and WaitWhile hand their predicate to the routine that awaits them, so each is awaited once.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/RecycledBlocks.h"

namespace Engine {

class World;
struct RoutineRecord;

enum class RoutineWaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, While, Routine };

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<promise_type> continuation;   // the routine that awaits this one
        std::exception_ptr exception;

        // Frames are recycled: a routine started on every hit costs no allocation once play has run a while.
        static void* operator new(std::size_t bytes) { return RecycledBlocks::Allocate(bytes); }
        static void operator delete(void* frame) noexcept { RecycledBlocks::Release(frame); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle GetHandle() const { return _handle; }

    // Awaiting a routine runs it inside the awaiting one and resumes the caller when it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume();

private:
    Handle _handle;
};

// A running routine as the scheduler keeps it. The handle refers to it weakly.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { _record.reset(); }
    const std::weak_ptr<RoutineRecord>& Record() const { return _record; }

private:
    std::weak_ptr<RoutineRecord> _record;
};

namespace Detail {
// Records the wait on the awaiting routine's record; the scheduler resumes it when it is over.
void SetWait(Routine::Handle handle, RoutineWaitKind kind, float seconds, std::function<bool()> predicate,
             std::weak_ptr<RoutineRecord> awaited = {});
} // namespace Detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { Detail::SetWait(handle, RoutineWaitKind::NextFrame, 0.0f, {}); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { Detail::SetWait(handle, RoutineWaitKind::EndOfFrame, 0.0f, {}); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled; frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0.0f;
    explicit WaitForSeconds(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { Detail::SetWait(handle, RoutineWaitKind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        Detail::SetWait(handle, RoutineWaitKind::SecondsRealtime, seconds, {});
    }
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on; resumes when the predicate turns true.
struct WaitUntil {
    mutable std::function<bool()> predicate;   // handed to the routine's record when awaited
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        Detail::SetWait(handle, RoutineWaitKind::Until, 0.0f, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on; resumes when the predicate turns false.
struct WaitWhile {
    mutable std::function<bool()> predicate;   // handed to the routine's record when awaited
    explicit WaitWhile(std::function<bool()> condition) : predicate(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const {
        Detail::SetWait(handle, RoutineWaitKind::While, 0.0f, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Waits until another started routine has finished or been stopped.
struct WaitForRoutine {
    RoutineHandle routine;
    explicit WaitForRoutine(RoutineHandle running) : routine(std::move(running)) {}
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle handle) const {
        Detail::SetWait(handle, RoutineWaitKind::Routine, 0.0f, {}, routine.Record());
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
