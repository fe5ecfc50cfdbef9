// Gives off particles from its object, in game time. It only works while it is drawn: after a time
// unseen it catches up, as if it had stood where it is now. Switching it off removes its particles.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_cloud.h"

namespace engine {

class ParticleEmitter : public Drawable {
public:
    using Definition = ParticleEffect;

    explicit ParticleEmitter(ParticleEffect effect);

    // May be changed at any time.
    ParticleEffect effect;

    // Stops the stream and lets the living particles live on.
    bool emitting = true;

    void burst(int count);

    // Starts again, with the effect's burst and duration.
    void restart();

    std::size_t particleCount();

    void onEnable() override { restart(); }
    void onDisable() override { cloud_.clear(); }
    void queue(DrawQueue& queue, const View& view, float reach) override;
    void listSamples(std::vector<Draw>& samples) const override;

private:
    bool isInView(const Camera& camera, const View& view, float reach) const override;
    void catchUp();
    void emitSince(double start, Vec3 startPlace);
    Pose birthPose() const;

    ParticleCloud cloud_;
    double startTime_ = 0;
    double caughtUpTo_ = 0;
    Vec3 lastPlace_{0};
    double owed_ = 0;  // the fraction of a particle that is due
};

}  // namespace engine
