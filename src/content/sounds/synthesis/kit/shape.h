// A value that changes with time, in seconds: a loudness, a pitch, a filter's frequency. A plain
// number is a shape too, so anything that can be fixed can also be swept.
#pragma once

#include <concepts>
#include <functional>
#include <numbers>
#include <vector>

namespace content::synthesis {

inline constexpr double fullTurn = 2 * std::numbers::pi;

class Shape {
public:
    Shape(double constant) : Shape([constant](double) { return constant; }) {}
    Shape(std::invocable<double> auto function) : function_(function) {}

    double at(double time) const { return function_(time); }

private:
    std::function<double(double)> function_;
};

Shape operator+(const Shape& a, const Shape& b);
Shape operator*(const Shape& a, const Shape& b);

struct Point {
    double time;
    double value;
};

// Straight lines through the points, level before the first and after the last.
Shape through(std::vector<Point> points);

// Starts at `from` and closes in on `to`, by two thirds of the way in each `seconds`.
Shape glide(double from, double to, double seconds);

// Rises from 0 to 1, then dies away like something struck.
Shape struck(double decay, double attack = 0.002);

// Rises from 0 to 1, stays until `seconds`, then falls to 0.
Shape held(double seconds, double attack, double release);

// Swings about 1, by `depth` either way.
Shape wobble(double hertz, double depth);

// Wanders between 0 and 1, changing course `hertz` times a second, and repeats after `period`.
Shape wander(double hertz, double period, int seed);

Shape repeating(const Shape& shape, double period);

}  // namespace content::synthesis
