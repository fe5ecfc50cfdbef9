// State that outlives scenes, declared as
//
//     static inline int& visits = processWide(0);
//
// It is an ordinary variable, except that the end of an Engine puts it back to its first value.
// That is what lets a test launch the game again without starting another process.
#pragma once

#include <functional>
#include <memory>

namespace engine {

void onEngineEnd(std::function<void()> reset);
void resetProcessWideState();

template <class T>
T& processWide(T first = {}) {
    const auto variable = std::make_shared<T>(first);
    onEngineEnd([variable, first] { *variable = first; });
    return *variable;
}

}  // namespace engine
