// A programming error that was caught before it could do harm, such as the use of a destroyed
// object. The world logs it, abandons the callback that raised it, and goes on; tests fail on it.
#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void raiseFault(std::string_view what, std::string_view detail = {});

inline void require(bool condition, std::string_view what, std::string_view detail = {}) {
    if (!condition) raiseFault(what, detail);
}

}  // namespace engine
