// Routines: C++20 coroutines that wait across frames.
//
//   Routine Blink(Image& img) {
//       for (;;) { img.color.a = 0; co_await WaitForSeconds(0.5f); img.color.a = 1; co_await NextFrame(); }
//   }
//   component.StartRoutine(Blink(image));
//
// A routine runs synchronously up to its first wait when started; the scene resumes it once per
// frame when its wait is over. It stops when it returns, when stopped by id, when its owner's
// object is disabled or destroyed, and when an exception escapes it (logged; the game goes on).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace engine {

struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, While, Until };
    Kind kind = Kind::None;
    float remaining = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;  // what escaped the routine; the scene stops it and logs
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each stores what the routine waits for in its promise.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
// Scaled game time.
inline RoutineAwait WaitForSeconds(float s) { return {{RoutineWait::Kind::Seconds, s, {}}}; }
// Unscaled (real) time.
inline RoutineAwait WaitForSecondsRealtime(float s) { return {{RoutineWait::Kind::RealSeconds, s, {}}}; }
// Checked once per frame; the routine goes on in the first frame the predicate says false.
inline RoutineAwait WaitWhile(std::function<bool()> p) { return {{RoutineWait::Kind::While, 0, std::move(p)}}; }
inline RoutineAwait WaitUntil(std::function<bool()> p) { return {{RoutineWait::Kind::Until, 0, std::move(p)}}; }

}  // namespace engine
