// References that know when their target is gone. Each object and component holds a numbered slot
// whose generation changes when it dies; a Ref remembers the generation it saw. A Ref to something
// destroyed tests as empty, and using an empty Ref raises a Fault. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/fault.h"

namespace engine {

class Referable {
public:
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Referable();
    ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Handle handle() const { return handle_; }
    static bool isAlive(Handle handle) { return generations_[handle.slot] == handle.generation; }

private:
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;

    Handle handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), handle_(target.handle()) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    template <class Other>
    requires(!std::same_as<Other, T> && std::convertible_to<Other*, T*>)
        Ref(const Ref<Other>& other)
        : Ref(other.get()) {}

    T* get() const { return target_ && Referable::isAlive(handle_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        require(target != nullptr, "an empty reference was used", __PRETTY_FUNCTION__);
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Referable::Handle handle_;
};

}  // namespace engine
