// Keeps a list of all the living instances of a class, oldest first. Main thread only.
#pragma once

#include <list>
#include <ranges>

namespace engine {

template <class Derived>
class Enrolled {
public:
    Enrolled(const Enrolled&) = delete;
    Enrolled& operator=(const Enrolled&) = delete;

    static auto all() {
        return roll_ | std::views::transform(
                           [](Enrolled* one) -> Derived& { return static_cast<Derived&>(*one); });
    }

protected:
    Enrolled() : entry_(roll_.insert(roll_.end(), this)) {}
    ~Enrolled() { roll_.erase(entry_); }

private:
    static inline std::list<Enrolled*> roll_;

    typename std::list<Enrolled*>::iterator entry_;
};

}  // namespace engine
