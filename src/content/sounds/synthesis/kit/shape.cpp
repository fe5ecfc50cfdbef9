/*
 * Builds envelopes and sweeps as closures that hold copies of their inputs, so a combined shape
 * outlives the shapes it was made from. Values are worked out when at() asks for a moment, and the
 * question passes down through the nested closures. wander draws its random points once, up front,
 * so asking twice about one moment gives one answer.
 */
#include "content/sounds/synthesis/kit/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace content::synthesis {

Shape operator+(const Shape& a, const Shape& b) {
    return [=](double time) { return a.at(time) + b.at(time); };
}

Shape operator*(const Shape& a, const Shape& b) {
    return [=](double time) { return a.at(time) * b.at(time); };
}

Shape through(std::vector<Point> points) {
    return [points = std::move(points)](double time) {
        // Finds the first point later than `time`, so the points must be sorted and there must be
        // at least one. The neighbours used below then never share a time, and the division is
        // never by zero.
        const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
        if (next == points.begin()) return next->value;
        const Point& last = *std::prev(next);
        if (next == points.end()) return last.value;
        return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
    };
}

Shape glide(double from, double to, double seconds) {
    return [=](double time) { return to + (from - to) * std::exp(-time / seconds); };
}

Shape struck(double decay, double attack) {
    return [=](double time) {
        return time < attack ? time / attack : std::exp((attack - time) / decay);
    };
}

Shape held(double seconds, double attack, double release) {
    // The min keeps the points in order when the attack is longer than the hold.
    return through({{0, 0}, {std::min(attack, seconds), 1}, {seconds, 1}, {seconds + release, 0}});
}

Shape wobble(double hertz, double depth) {
    return [=](double time) { return 1 + depth * std::sin(fullTurn * hertz * time); };
}

Shape wander(double hertz, double period, int seed) {
    engine::Random random(seed);
    // Rounded to whole steps: 24 Hz over 1.8 s is 43.2, so 43 points. It must come to at least
    // one, since front() is read below.
    const long turns = std::lround(hertz * period);
    std::vector<Point> points;
    for (long turn = 0; turn < turns; ++turn)
        points.push_back({period * turn / turns, random.fraction()});
    // Ending on the first value avoids a jump where the shape repeats.
    points.push_back({period, points.front().value});
    return repeating(through(std::move(points)), period);
}

Shape repeating(const Shape& shape, double period) {
    return [=](double time) { return shape.at(std::fmod(time, period)); };
}

}  // namespace content::synthesis
