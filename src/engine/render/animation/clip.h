// A key-framed movement of the parts of an object tree. Values are relative to the pose that a part
// has at rest, and pass smoothly through their keys.
#pragma once

#include <array>
#include <string>

#include "engine/math/curve.h"

namespace engine {

enum class Channel {
    position,   // added to the rest position
    angles,     // pitch, heading and roll, about the part's own axes at rest
    scale,      // multiplies the rest scale
    opacity,    // x sets that of the part's MeshView
    intensity,  // x sets that of the part's Light
};

struct Keyframe {
    Keyframe(float time, Vec3 value) : time(time), value(value) {}
    Keyframe(float time, float value) : Keyframe(time, Vec3(value)) {}

    float time;
    Vec3 value;
};

class Track {
public:
    // `part` names an object anywhere below the animated one; empty means that object itself.
    Track(std::string part, Channel channel, const std::vector<Keyframe>& keys);

    const std::string& part() const { return part_; }
    Channel channel() const { return channel_; }
    Vec3 valueAt(float time) const {
        return {curves_[0](time), curves_[1](time), curves_[2](time)};
    }

private:
    std::string part_;
    Channel channel_;
    std::array<Curve, 3> curves_;
};

struct Clip {
    std::string name;
    float duration = 1;
    bool loops = true;  // otherwise its last pose is held
    float speed = 1;
    std::vector<Track> tracks;
};

}  // namespace engine
