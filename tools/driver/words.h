// The words of one command, taken from left to right. What is missing or malformed is a
// DriverError.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "driver/driver.h"

namespace tools {

class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }

    std::string_view word();
    // All that is left, as one: a name or a path may hold blanks.
    std::string rest();
    float number();
    int integer();
    // A duration, from 0 to a day.
    float seconds();

    template <class Value>
    Value oneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) {
        const std::string_view name = word();
        std::string known;
        for (const auto& [choice, value] : choices) {
            if (choice == name) return value;
            known.append(" ").append(choice);
        }
        throw DriverError(std::string(name) + " is not one of:" + known);
    }

    // For a command to call before it acts, so that a malformed one does nothing.
    void end() const;

private:
    void expectMore() const;

    std::string_view rest_;
};

}  // namespace tools
