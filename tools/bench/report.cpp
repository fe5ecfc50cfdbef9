/*
 * Prints each figure as soon as it is added and counts the misses for the closing line.
 */
#include "bench/report.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

namespace tools {

void Report::add(std::string_view name, double figure, double most, std::string_view unit) {
    // A figure that equals its goal has met it.
    const bool missed = figure > most;
    const int decimals = most < 20 ? 2 : 0;
    fmt::print("{:<44}{:>9.{}f} {:<5} at most {:g}{}\n", name, figure, decimals, unit, most,
               missed ? "  MISSED" : "");
    std::fflush(stdout);
    ++figures_;
    if (missed) ++misses_;
}

void Report::note(std::string_view line) const {
    fmt::print("{}\n", line);
}

bool Report::close() const {
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} of {} figures missed their goals; the machine's load is {:.1f}\n", misses_,
               figures_, load);
    // A filter that matches nothing leaves no figures, and that counts as a failure.
    return figures_ > 0 && misses_ == 0;
}

}  // namespace tools
