/*
 * Births and deaths are worked out only when someone asks, by queueing or counting, and then for
 * the whole time since the last such call. Restarting sets the times and the place from which that
 * catching up goes on. Bursts skip it and are born at once.
 */
#include "engine/render/effects/particle_emitter.h"

#include "engine/render/stock_textures.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// Births are spread along the way since the last frame, unless that was long ago or a jump away.
constexpr double longestTrackedGap = 0.25;
constexpr float longestTrackedMove = 30;

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleEffect definition) : effect(std::move(definition)) {
    // Picking a particle's colour indexes this list, which therefore must not be empty.
    require(!effect.colors.empty(), "particles have no colour");
    if (effect.material) return;
    effect.material = makeMaterial(
        {.shading = Shading::unlit, .blending = Blending::alpha, .texture = stock::softDot()});
}

void ParticleEmitter::burst(int count) {
    const double now = gameClock().time();
    // Bursts do not go through catchUp, so the dead are cleared here too, or repeated bursts would
    // pile up unseen.
    cloud_.removeDead(now);
    for (int born = 0; born < count; ++born) cloud_.add(effect, birthPose(), now, effectsRandom());
}

void ParticleEmitter::restart() {
    startTime_ = gameClock().time();
    // Set back by the longest life, the next catchUp fills the cloud: at 10 a second and a life of
    // 4, with some 40 births.
    caughtUpTo_ = startTime_ - (effect.alreadyRunning ? effect.life.high : 0);
    lastPlace_ = birthPose().position;
    burst(effect.burst);
}

std::size_t ParticleEmitter::particleCount() {
    if (isRunning()) catchUp();
    return cloud_.size();
}

void ParticleEmitter::queue(DrawQueue& queue, const View& view, float) {
    catchUp();
    const Vec3 place = object().drawnPose().position;
    const Draw draw{.material = effect.material.get(), .distance = distance(place, view.eye())};
    queue.addWritten(draw, [&](Mesh& mesh) {
        cloud_.write(mesh, effect, view, caughtUpTo_, effect.followsEmitter ? place : Vec3(0));
    });
}

void ParticleEmitter::listSamples(std::vector<Draw>& samples) const {
    samples.push_back({.material = effect.material.get()});
}

// Its particles may have drifted anywhere, so they are culled one by one.
bool ParticleEmitter::isInView(const Camera&, const View& view, float reach) const {
    return distance(object().position(), view.eye()) <= std::min(reach, effect.visibleDistance);
}

void ParticleEmitter::catchUp() {
    const double now = gameClock().time();
    const Vec3 place = birthPose().position;
    const bool tracked =
        now - caughtUpTo_ <= longestTrackedGap && distance(place, lastPlace_) <= longestTrackedMove;
    // Anything born longer ago than the longest life would be dead by now, so a long absence costs
    // no more than one life's births.
    if (emitting)
        emitSince(std::max(caughtUpTo_, now - effect.life.high), tracked ? lastPlace_ : place);
    cloud_.removeDead(now);
    // Moves on even while not emitting, so that the pause is not made up for later.
    caughtUpTo_ = now;
    lastPlace_ = place;
}

void ParticleEmitter::emitSince(double start, Vec3 startPlace) {
    const double now = gameClock().time(), end = std::min(now, startTime_ + effect.duration);
    if (end <= start || effect.rate <= 0) return;
    const Pose present = birthPose();
    // The fraction left in owed_ carries over to the next call. At 10 a second and frames of 0.016
    // s, the seventh brings it to 1.12: one birth, dated 0.12 / 10 = 0.012 s before the end.
    for (owed_ += (end - start) * effect.rate; owed_ >= 1; --owed_) {
        const double birthTime = end - (owed_ - 1) / effect.rate;
        // Measured against now, not the end, because the present pose belongs to now even if the
        // stream ended earlier.
        const auto along = static_cast<float>((birthTime - start) / (now - start));
        cloud_.add(effect, {lerp(startPlace, present.position, along), present.rotation}, birthTime,
                   effectsRandom());
    }
}

// Followers are born around zero and get the emitter's place as a shift when written. The rotation
// is applied at birth either way.
Pose ParticleEmitter::birthPose() const {
    const Pose pose = object().drawnPose();
    return {effect.followsEmitter ? Vec3(0) : pose.position, pose.rotation};
}

}  // namespace engine
