// A function that can wait: a coroutine that a component starts and owns.
//
//     Routine Door::swing() {
//         open();
//         co_await seconds(2);
//         close();
//     }
//
// It runs at once up to its first wait, then after the frame callbacks of each frame in which its
// wait is over. It ends when its component is destroyed or its object is switched off.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        std::function<bool()> mayGoOn;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine();

    bool finished() const { return coroutine_.done(); }

    // Runs it to its next wait, if the present one is over.
    void advance();

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// What a routine awaits. Every wait lasts at least until the next frame.
class Wait : public std::suspend_always {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}
    void await_suspend(Routine::Coroutine routine);

private:
    std::function<bool()> isOver_;
};

Wait nextFrame();
Wait seconds(float gameSeconds);
Wait realSeconds(float duration);
Wait until(std::function<bool()> condition);

}  // namespace engine
