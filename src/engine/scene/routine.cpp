/*
 * Drives coroutines by polling: awaiting a Wait stores its condition in the promise, and advance()
 * asks that condition before it resumes.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"

namespace engine {

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

void Routine::advance() {
    const std::function<bool()>& mayGoOn = coroutine_.promise().mayGoOn;
    // Resuming a coroutine that is done is undefined behaviour, so that is tested first. The
    // condition is empty only until the first Wait is awaited.
    if (!finished() && (!mayGoOn || mayGoOn())) coroutine_.resume();
}

void Wait::await_suspend(Routine::Coroutine routine) {
    // The frame number is taken here, so a condition that already holds still costs one frame.
    routine.promise().mayGoOn = [frame = gameClock().frameCount(), isOver = std::move(isOver_)] {
        return gameClock().frameCount() > frame && isOver();
    };
}

Wait nextFrame() {
    return Wait([] { return true; });
}

Wait seconds(float gameSeconds) {
    return Wait([end = gameClock().time() + gameSeconds] { return gameClock().time() >= end; });
}

Wait realSeconds(float duration) {
    return Wait(
        [end = gameClock().realTime() + duration] { return gameClock().realTime() >= end; });
}

Wait until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

}  // namespace engine
