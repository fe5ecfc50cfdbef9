// The benchmark's printed lines: each figure beside its goal.
#pragma once

#include <string>
#include <string_view>

namespace tools {

class Report {
public:
    // Only measurements with the filter in their names are made.
    explicit Report(std::string filter) : filter_(std::move(filter)) {}

    bool wants(std::string_view name) const { return name.find(filter_) != name.npos; }

    void add(std::string_view name, double figure, double most, std::string_view unit);
    void note(std::string_view line) const;

    // Prints the totals, and tells whether there were figures and all met their goals.
    bool close() const;

private:
    std::string filter_;
    int figures_ = 0;
    int misses_ = 0;
};

}  // namespace tools
