/*
 * Particles draw their random values once, at birth, and are never moved afterwards. Writing works
 * out place, speed, size, colour and angle from the age alone, then culls, sorts and adds one card
 * for each particle left. It changes nothing in the cloud, so several views may write the same
 * one. The effect is passed in anew each time, so changes to its drag, growth or colours also
 * reach particles already born.
 */
#include "engine/render/effects/particle_cloud.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

// A particle that would fill the view fades out first: it would blind the player, and is slow.
constexpr float fadesAtViewShare = 0.6f, goneAtViewShare = 1.2f;

struct Flight {
    Vec3 offset;
    Vec3 velocity;
};

float drawFrom(Between range, Random& random) {
    return random.between(range.low, range.high);
}

// The cosine is drawn evenly, not the angle, which spreads directions evenly over the cap instead
// of crowding them at the axis. A spread of 180 gives cosines from -1 to 1, the whole sphere. The
// cone is built around the world's up and then turned.
Vec3 directionInCone(Vec3 axis, float spread, Random& random) {
    const float along = random.between(std::cos(toRadians(spread)), 1.0f);
    const Vec3 aside = directionOfHeading(random.between(0.0f, 360.0f));
    return turnBetween(worldUp, axis) * (worldUp * along + aside * std::sqrt(1 - square(along)));
}

// Solves the motion exactly for an age, so the result does not depend on the frame rate. Without
// drag the other formula would divide by zero. Launched at 10 with drag 2 and no acceleration,
// after half a second a particle has gone 10 * (1 - 0.37) / 2 = 3.2 and still flies at 3.7.
Flight flightAfter(float age, Vec3 launch, const ParticleEffect& effect) {
    if (effect.drag <= 0)
        return {(launch + effect.acceleration * age / 2.0f) * age,
                launch + effect.acceleration * age};
    const Vec3 terminal = effect.acceleration / effect.drag;
    const float left = std::exp(-effect.drag * age);
    return {terminal * age + (launch - terminal) * (1 - left) / effect.drag,
            terminal + (launch - terminal) * left};
}

// Needs at least one colour. Of three, a share of 0.75 gives place 1.5, halfway from the second to
// the third; at a share of 1 the min keeps the index inside the list.
Color colorAt(float shareOfLife, const std::vector<Color>& colors) {
    const float place = shareOfLife * static_cast<float>(colors.size() - 1);
    const auto first = static_cast<std::size_t>(place);
    return lerp(colors[first], colors[std::min(first + 1, colors.size() - 1)],
                place - static_cast<float>(first));
}

void turnInPlane(Card& card, Vec3 right, Vec3 up, float degrees) {
    const float cosine = std::cos(toRadians(degrees)), sine = std::sin(toRadians(degrees));
    card.right = right * cosine + up * sine;
    card.up = up * cosine - right * sine;
}

// No thinner than a pixel, or it would flicker; it pales instead.
void drawOut(Card& card, Vec3 stroke, float radius, const View& view) {
    const Vec3 sight = card.centre - view.eye();
    // A radius of 0.01 where a pixel covers 0.02 is shown as 0.02 at half the alpha.
    const float shown = std::max(radius, view.heightAt(length(sight)) / view.sizeInPixels().y);
    card.up = stroke / 2.0f + unit(stroke) * radius;
    card.right = unit(cross(stroke, sight)) * shown;
    card.color.a *= radius / shown;
}

}  // namespace

void ParticleCloud::add(const ParticleEffect& effect, const Pose& emitter, double birthTime,
                        Random& random) {
    // One heading serves both the place on the ring and the outward speed, so particles leave
    // straight from the centre.
    const Vec3 outward = directionOfHeading(random.between(0.0f, 360.0f));
    Vec3 place = effect.box * Vec3{random.around(0.5f), random.around(0.5f), random.around(0.5f)};
    place += outward * drawFrom(effect.ringRadius, random);
    Vec3 velocity = directionInCone(effect.direction, effect.spread, random);
    velocity *= drawFrom(effect.speed, random);
    velocity += outward * drawFrom(effect.outwardSpeed, random);
    particles_.push_back({.birthTime = birthTime,
                          .birthPlace = emitter.position + emitter.rotation * place,
                          .velocity = emitter.rotation * velocity,
                          .life = drawFrom(effect.life, random),
                          .size = drawFrom(effect.size, random),
                          .angle = effect.spin == 0 ? 0 : random.around(180),
                          .spin = random.around(effect.spin)});
}

void ParticleCloud::removeDead(double now) {
    std::erase_if(particles_,
                  [now](const Particle& one) { return now - one.birthTime >= one.life; });
}

void ParticleCloud::write(Mesh& mesh, const ParticleEffect& effect, const View& view, double now,
                          Vec3 shift) const {
    std::vector<Card> cards;
    for (const Particle& particle : particles_) {
        // Subtracted as doubles and only then narrowed: a float clock would be too coarse after
        // hours of play.
        const auto age = static_cast<float>(now - particle.birthTime);
        const float shareOfLife = clamp01(age / particle.life);
        const Flight flight = flightAfter(age, particle.velocity, effect);
        // The size is a diameter. With size 1 and growth 3, halfway through life it is 2 and the
        // radius 1.
        const float radius = particle.size * lerp(1, effect.growth, shareOfLife) / 2;
        const Vec3 stroke = flight.velocity * effect.streakSeconds;
        Card card{.centre = particle.birthPlace + shift + flight.offset,
                  .color = colorAt(shareOfLife, effect.colors)};
        // At 0.9 of the view's height a particle keeps half its alpha.
        const float viewShare = 2 * radius / view.heightAt(distance(card.centre, view.eye()));
        card.color.a *= fractionBetween(goneAtViewShare, fadesAtViewShare, viewShare);
        // A streak reaches beyond its radius along its flight, so the stroke widens the sphere
        // that is tested.
        if (card.color.a <= 0 || !view.sees(card.centre, radius + length(stroke))) continue;

        const float angle = particle.angle + particle.spin * age;
        if (effect.shape == ParticleShape::streak)
            drawOut(card, stroke, radius, view);
        else if (effect.shape == ParticleShape::level)
            turnInPlane(card, worldRight * radius, worldForward * radius, angle);
        else
            turnInPlane(card, view.right() * radius, view.up() * radius, angle);
        cards.push_back(card);
    }
    // Blended cards must be laid over each other from back to front, and the mesh keeps the order
    // in which they are added.
    std::ranges::sort(cards, std::greater(),
                      [&](const Card& card) { return lengthSquared(card.centre - view.eye()); });
    for (const Card& card : cards) addCard(mesh, card);
}

}  // namespace engine
