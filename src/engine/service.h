// A part of the engine of which one exists at a time, such as the clock. Whoever creates it owns it
// (the Engine, or a test that needs only that part), and while it lives a function of its name
// reaches it from anywhere on the main thread.
#pragma once

#include "engine/fault.h"

namespace engine {

template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return instance_ != nullptr; }

    static Derived& current() {
        require(exists(), "a service was used while it did not exist");
        return static_cast<Derived&>(*instance_);
    }

protected:
    Service() {
        require(!exists(), "a service was created twice");
        instance_ = this;
    }
    ~Service() { instance_ = nullptr; }

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace engine
