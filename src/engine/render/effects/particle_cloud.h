// The living particles of one emitter. Only their births are stored; where one is follows from its
// age, so a cloud costs nothing while nobody looks at it.
#pragma once

#include "engine/geometry/mesh.h"
#include "engine/math/random.h"
#include "engine/render/effects/particle_effect.h"
#include "engine/render/view.h"

namespace engine {

class ParticleCloud {
public:
    void add(const ParticleEffect& effect, const Pose& emitter, double birthTime, Random& random);
    void removeDead(double now);
    void clear() { particles_.clear(); }
    std::size_t size() const { return particles_.size(); }

    // Adds those in view, the farthest first. They are moved by `shift`.
    void write(Mesh& mesh, const ParticleEffect& effect, const View& view, double now,
               Vec3 shift) const;

private:
    struct Particle {
        double birthTime;
        Vec3 birthPlace;
        Vec3 velocity;
        float life;
        float size;
        float angle;
        float spin;
    };

    std::vector<Particle> particles_;
};

}  // namespace engine
